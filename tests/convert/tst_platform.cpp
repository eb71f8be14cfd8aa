// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check.h"
#include "convert.h"
#include "filesystem.h"
#include "testfile.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using Convert::Format;
// Drives whole imports: a fixture in a platform's format goes through Convert::importFile into a
// test file on disk, and that file is read back with TestFile::load and judged by Check::run. The
// imports table supplies format, fixture name, expected questions and expected notes for each row,
// and imports() runs once per row. The broken XML case takes the same entry point but expects an
// error and no output file. All output goes into one temporary directory. The declaration below
// lets Format be a column type of the table.
Q_DECLARE_METATYPE(Convert::Format)

namespace {

// "24 skipped: why", in the order the teacher reads them: down the file.
QStringList described(Notes notes)
{
    std::stable_sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) { return a.origin < b.origin; });
    QStringList out;
    // The note's text is put in last, so a %1 inside it is not taken for a place marker by a later
    // arg().
    for (const Note& n : notes)
        out.append(QStringLiteral("%1 %2: %3")
                       .arg(n.origin)
                       .arg(n.kind == Note::Warning   ? "warning"
                            : n.kind == Note::Skipped ? "skipped"
                                                      : "error")
                       .arg(n.text));
    return out;
}

} // namespace

// Exports as learning platforms write them, imported into test files that the runner loads: every text is the
// plain text a learner should read, and every question left out is named with its line and reason.
class tst_Platform : public QObject
{
    Q_OBJECT
private slots:
    void imports_data();
    void imports();
    void brokenXml();

private:
    // Shared by all tests of the object, so each import needs its own file name; the directory is
    // deleted along with the object.
    QTemporaryDir m_dir;
};

void tst_Platform::imports_data()
{
    // Types count here: a row's values and the QFETCH in imports() must use exactly the column's
    // type.
    QTest::addColumn<Format>("format");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("questions"); // as the runner reads them: question|correct|wrong 1|wrong 2|wrong 3
    QTest::addColumn<QStringList>("notes");

    QTest::newRow("GIFT with HTML and format markers")
        << Format::Gift << "platform.gift"
        << QStringList{"What is 2 & 2 < 5?|four|five|three\u00A0and a half|€4 ½",
                       "Which colour is not in the rainbow?\nPick one.|brown|blue|violet|<i>indigo</i> & co",
                       "Which city is marked on the map?|Berlin|Bonn|Hamburg|Munich",
                       "Which word is stressed here: this one?|this|here|word|one",
                       "Pick the even number.|4|3|5|7",
                       "Read this first.\nWhat is 3 × 3?|9|6|3|33",
                       "Is 2 < 3 and AT&T a company?|yes|no|<maybe>|only 2 < 3"}
        << QStringList{
               "2 warning: a category line is ignored",
               "24 skipped: the question holds nothing but the image 'europe.png'; a test shows only text",
               "33 warning: the image 'city.png' in the question is left out",
               "60 skipped: answers with weights (%n%) do not fit a test",
               "78 skipped: a true/false question does not fit a test",
               "82 skipped: the correct answer holds nothing but the image 'fr.png'; a test shows only text",
           };
    // No-break spaces and line breaks inside a text survive the import, while entities become the
    // characters they stand for.
    QTest::newRow("Moodle XML")
        << Format::MoodleXml << "bank.xml"
        << QStringList{"Which river flows through Paris & Rouen?\nPick\u00A0one.|The Seine|The Loire|The Rhône|The "
                       "Garonne",
                       "Is Mont Blanc < 5000 m & > 4000 m high?|Yes, it is 4806 m|No, it is higher\nthan that|No, it "
                       "is <lower>|I do not know"}
        << QStringList{
               "4 warning: categories are ignored; the test's title comes from --title or the file name",
               "15 warning: the image 'seine.jpg' in the question is left out",
               "15 warning: the embedded file 'seine.jpg' is left out",
               "72 skipped: a true/false question (type \"truefalse\") does not fit a test",
               "88 skipped: a multiple-response question (<single>false</single>) does not fit a test",
               "111 skipped: an embedded-answers question (type \"cloze\") does not fit a test",
               "121 skipped: the question holds nothing but the image 'outline.png'; a test shows only text",
               "145 warning: answer feedback is left out",
               "172 skipped: a short-answer question (type \"shortanswer\") does not fit a test",
               "192 skipped: 2 answers at fraction 100; a test question has one right answer and three at 0",
           };
    // Here tags and entities stay as typed, so "&amp;" is still "&amp;" in the test file, unlike
    // in the Moodle XML row.
    QTest::newRow("Aiken as platforms write it")
        << Format::Aiken << "platform.aiken.txt"
        << QStringList{"What is the capital of France?|Paris|Lyon|Nice|Marseille",
                       "Which planet is the largest?|Jupiter|Saturn|Mars|Venus",
                       "Who wrote <i>Hamlet</i>?|Shakespeare|Marlowe|Milton|Chaucer &amp; co",
                       "Is 2 < 3?|yes|no|only on Sundays|AT&T knows"}
        << QStringList{"13 skipped: no ANSWER: line before the next question"};
}

// A failed check returns from the function at once, so each step may rely on the ones before it.
void tst_Platform::imports()
{
    QFETCH(Format, format);
    QFETCH(QString, fixture);
    QFETCH(QStringList, questions);
    QFETCH(QStringList, notes);

    // Built from the fixture name, as in platform.gift.test, so that no row meets the output of
    // another.
    const QString testFile = m_dir.filePath(fixture + ".test");
    const auto result = Convert::importFile(QStringLiteral(QUORREL_TEST_DATA "/convert/") + fixture, format, {},
                                            testFile, systemFileSystem());
    // Skipped questions do not make an import fail: rows with several skips still end in Done.
    QCOMPARE(result.status, Convert::Done);
    QCOMPARE(described(result.notes), notes);

    const auto load = TestFile::load(systemFileSystem(), testFile, CodePage());
    // Has to come before the loop, which dereferences content.
    QVERIFY(load.content);
    QStringList read;
    for (int r = 0; r < load.content->questions.size(); ++r) {
        const QuestionRow q = load.content->questions.row(r);
        read.append(QStringList{q.question, q.answers[0], q.answers[1], q.answers[2], q.answers[3]}.join(u'|'));
    }
    QCOMPARE(read, questions);

    const Check::Report check = Check::run(systemFileSystem(), testFile, CodePage(), m_dir.path(), m_dir.path());
    QVERIFY(check.accepted);
    // Acceptance alone is not enough: the first finding of whatever kind fails the row, with its
    // description as the message.
    for (const Check::Finding& f : check.findings)
        QFAIL(qPrintable(Check::describe(f)));
}

void tst_Platform::brokenXml()
{
    // No import row writes this name, so the last check of this test cannot be upset by their
    // files.
    const QString testFile = m_dir.filePath("broken.test");
    const auto result = Convert::importFile(QStringLiteral(QUORREL_TEST_DATA "/convert/broken.xml"), Format::MoodleXml,
                                            {}, testFile, systemFileSystem());
    QCOMPARE(result.status, Convert::InputFailed);
    // Only the end is compared, because the message starts with a path that depends on where the
    // test data lies.
    QVERIFY2(result.error.endsWith(u"broken.xml: line 9, column 18: Opening and ending tag mismatch (the XML is "
                                   "broken); nothing was written"),
             qPrintable(result.error));
    QVERIFY(result.notes.empty());
    QVERIFY(!QFileInfo::exists(testFile));
}

// Runs on a QCoreApplication, so no display is needed. The .moc include after it is required
// because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_Platform)
#include "tst_platform.moc"
