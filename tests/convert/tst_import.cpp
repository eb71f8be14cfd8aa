// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "convert.h"
#include "convertsummary.h"
#include "filesystem.h"
#include "records.h"
#include "testfile.h"
#include "testfilebuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Convert::Format;

namespace {

// True only if the file opened and every byte was accepted. The file closes on return, so callers
// can import it at once.
bool writeText(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Builds a header line and then the given number of questions, numbered from 1. The answers are
// the same throughout, so only the question text tells one record from another.
QByteArray csvOf(int questions)
{
    QByteArray csv = "Question,Correct,Wrong 1,Wrong 2,Wrong 3\n";
    for (int i = 1; i <= questions; ++i)
        csv += "Question " + QByteArray::number(i) + ",r,a,b,c\n";
    return csv;
}

// Reads one record, counted from 1. Record 1 is the header, so question n is record n + 1. If the
// file can't be opened, a default record comes back and the caller's comparison has to show the
// failure.
TestRecord recordOf(const QString& path, qint64 k)
{
    QFile f(path);
    TestRecord r;
    if (f.open(QIODevice::ReadOnly))
        r.read(f, k);
    return r;
}

} // namespace

class tst_Import : public QObject
{
    Q_OBJECT
private slots:
    void headerAndNumbers();
    void fieldLimitsNoted();
    void answersNoted();
    void tooManyQuestions();
    void nothingFits();
    void badInput_data();
    void badInput();
    void neverOverwritesInputByAccident();
    void exportsWhatTheEditorMade();
    void aikenCannotHoldAnAnswerLine();
    void exportSaysWhatIsEmpty_data();
    void exportSaysWhatIsEmpty();

private:
    // Shared by all slots, which keep apart by using file names of their own.
    QTemporaryDir m_dir;
};

void tst_Import::headerAndNumbers()
{
    const QString csv = m_dir.filePath("numbers.csv");
    QVERIFY(writeText(csv, csvOf(123)));
    const QString out = m_dir.filePath("numbers.txt");

    auto result = Convert::importFile(csv, Format::Csv, {}, out, systemFileSystem());
    QCOMPARE(result.status, Convert::Done);
    // 123 questions and the header make 124 records of fixed length, with nothing after the last.
    QCOMPARE(QFileInfo(out).size(), 124 * TestRecord::RecordLength);
    const TestRecord header = recordOf(out, 1);
    // With no title given, the header takes the base name of the files, which is "numbers" for
    // input and output alike.
    QCOMPARE(header.field(1, CodePage()), QStringLiteral("numbers"));
    QCOMPARE(header.field(2, CodePage()), QStringLiteral("20"));
    QCOMPARE(header.rawField(11), QByteArrayView("1 "));
    // Field 11 keeps two characters of the question number. Question 99, in record 100, is the
    // last to fit; question 100 in record 101 is cut to "10" and question 123 in record 124 to
    // "12". Numbers therefore repeat in a long test, and the full text in field 1 confirms that
    // the last record is the right one.
    QCOMPARE(recordOf(out, 2).field(11, CodePage()), QStringLiteral("1"));
    QCOMPARE(recordOf(out, 100).field(11, CodePage()), QStringLiteral("99"));
    QCOMPARE(recordOf(out, 101).field(11, CodePage()), QStringLiteral("10"));
    QCOMPARE(recordOf(out, 124).field(11, CodePage()), QStringLiteral("12"));
    QCOMPARE(recordOf(out, 124).field(1, CodePage()), QStringLiteral("Question 123"));

    // The second import goes to the same output and replaces it, this time with every text set by
    // options. Reading it back through TestFile::load checks that the header is understood as well
    // as written.
    Convert::Options options;
    options.title = QStringLiteral("Algebra");
    options.fontSize = QStringLiteral("32");
    options.intro = QStringLiteral("Read carefully.");
    options.help = QStringLiteral("Ask the teacher.");
    result = Convert::importFile(csv, Format::Csv, options, out, systemFileSystem());
    QCOMPARE(result.status, Convert::Done);
    const auto load = TestFile::load(systemFileSystem(), out, CodePage());
    QVERIFY(load.content);
    QCOMPARE(load.content->title, QStringLiteral("Algebra"));
    QCOMPARE(int(load.content->fontSize), 32);
    QCOMPARE(load.content->introText, QStringLiteral("Read carefully."));
    QCOMPARE(load.content->helpText, QStringLiteral("Ask the teacher."));
}

void tst_Import::fieldLimitsNoted()
{
    const QString gift = m_dir.filePath("limits.gift");
    const QString long300 = QString(300, u'x');
    QVERIFY(writeText(gift, ("Fine {=a ~b ~c ~d}\n\n" + long300 + " {=Ω ~b ~c ~d 😀}\n").toUtf8()));
    const QString out = m_dir.filePath("limits.txt");

    const auto result = Convert::importFile(gift, Format::Gift, {}, out, systemFileSystem());
    QCOMPARE(result.status, Convert::Done);
    // The import still succeeds: text that doesn't fit costs a warning for each field, in the
    // order question, correct answer, third wrong answer.
    QCOMPARE(summary(result.notes), (QStringList{"3 warning", "3 warning", "3 warning"}));
    QVERIFY2(result.notes[0].text.contains(u"300 characters") && result.notes[0].text.contains(u"256"),
             qPrintable(result.notes[0].text));
    QVERIFY2(result.notes[1].text.contains(u"Correct Ans.") && result.notes[1].text.contains(u"'Ω'"),
             qPrintable(result.notes[1].text));
    QVERIFY2(result.notes[2].text.contains(u"Wrong Ans3.") && result.notes[2].text.contains(u"'😀'"),
             qPrintable(result.notes[2].text));
    // Record 3 is the second question. Its 300 characters are cut to 256, and a character that the
    // code page lacks becomes "?". The emoji is two UTF-16 units in a QString but gives a single
    // "?", so "d 😀" is stored as "d ?".
    const TestRecord r = recordOf(out, 3);
    QCOMPARE(r.field(1, CodePage()), QString(256, u'x'));
    QCOMPARE(r.field(3, CodePage()), QStringLiteral("?"));
    QCOMPARE(r.field(9, CodePage()), QStringLiteral("d ?"));
}

// A wrong answer equal to the correct one and an empty wrong answer are both allowed, with a
// warning each. The same note list goes through reading and record building, so the expected two
// are the total of both steps. Their number is 1, the line of the text, although the question
// would be record 2 of a file.
void tst_Import::answersNoted()
{
    Notes notes;
    const auto questions = Convert::readText(u"Q {=same ~same ~ ~c}", Format::Gift, notes);
    QCOMPARE(questions.size(), std::size_t(1));
    Quiz quiz;
    quiz.questions = questions;
    const auto records = Records::fromQuiz(quiz, CodePage(), notes);
    QVERIFY(records);
    QCOMPARE(summary(notes), (QStringList{"1 warning", "1 warning"}));
    QVERIFY2(notes[0].text.contains(u"Wrong Ans1.") && notes[0].text.contains(u"Correct Ans."),
             qPrintable(notes[0].text));
    QVERIFY2(notes[1].text.contains(u"Wrong Ans2.") && notes[1].text.contains(u"empty"), qPrintable(notes[1].text));
}

void tst_Import::tooManyQuestions()
{
    const QString csv = m_dir.filePath("many.csv");
    const QString out = m_dir.filePath("many.txt");
    // One question above the limit first, then exactly the limit, so that both sides of the
    // boundary are tested. The refusal must come first: the check that no output exists holds only
    // while nothing has been written there.
    QVERIFY(writeText(csv, csvOf(TestFile::MaxQuestions + 1)));
    auto result = Convert::importFile(csv, Format::Csv, {}, out, systemFileSystem());
    QCOMPARE(result.status, Convert::Refused);
    // The note has number 0, as it concerns the whole input and no single line.
    QCOMPARE(summary(result.notes), QStringList{"0 error"});
    QVERIFY(result.notes[0].text.contains(u"32767 questions"));
    QVERIFY(!QFileInfo::exists(out));

    QVERIFY(writeText(csv, csvOf(TestFile::MaxQuestions)));
    result = Convert::importFile(csv, Format::Csv, {}, out, systemFileSystem());
    QCOMPARE(result.status, Convert::Done);
    // A full-size test must also be accepted by the loader, not only by the writer.
    QVERIFY(TestFile::load(systemFileSystem(), out, CodePage()).content);
}

void tst_Import::nothingFits()
{
    const QString gift = m_dir.filePath("nothing.gift");
    const QString out = m_dir.filePath("nothing.txt");
    QVERIFY(writeText(gift, "True? {T}\n"));
    // The output exists beforehand, so the test can show that a refused import leaves it as it
    // was. The only question is a true/false one, which is skipped, and with no question left
    // there is nothing to write.
    QVERIFY(writeText(out, "keep me"));
    const auto result = Convert::importFile(gift, Format::Gift, {}, out, systemFileSystem());
    QCOMPARE(result.status, Convert::Refused);
    QCOMPARE(summary(result.notes), QStringList{"1 skipped"});
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("keep me"));
}

void tst_Import::badInput_data()
{
    // Input and output are names inside the temporary folder, and "." is that folder itself.
    // badInput creates ok.gift and latin1.gift before each row; absent.gift is never made.
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("says");

    QTest::newRow("missing") << "absent.gift"
                             << "out.txt" << int(Convert::InputFailed) << "does not exist";
    QTest::newRow("a folder") << "."
                              << "out.txt" << int(Convert::InputFailed) << "not a regular file";
    QTest::newRow("not UTF-8") << "latin1.gift"
                               << "out.txt" << int(Convert::InputFailed) << "line 2 is not UTF-8";
    // Missing parent folders are not created: the import fails on the output, though the input is
    // good.
    QTest::newRow("output folder missing")
        << "ok.gift"
        << "no/such/folder/out.txt" << int(Convert::OutputFailed) << "cannot be written";
    QTest::newRow("output is a folder") << "ok.gift"
                                        << "." << int(Convert::OutputFailed) << "cannot be written";
}

void tst_Import::badInput()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(int, status);
    QFETCH(QString, says);
    QVERIFY(writeText(m_dir.filePath("latin1.gift"), "Q {=a ~b ~c ~d}\nQ {=caf\xE9 ~b ~c ~d}\n"));
    QVERIFY(writeText(m_dir.filePath("ok.gift"), "Q {=a ~b ~c ~d}\n"));

    const auto result =
        Convert::importFile(m_dir.filePath(input), Format::Gift, {}, m_dir.filePath(output), systemFileSystem());
    QCOMPARE(int(result.status), status);
    // Failures of the files themselves are told in error, not in the notes, and the text must give
    // the cause the row names.
    QVERIFY2(result.error.contains(says), qPrintable(result.error));
}

void tst_Import::neverOverwritesInputByAccident()
{
    const QString gift = m_dir.filePath("self.gift");
    const QByteArray text = "Q {=a ~b ~c ~d}\n";
    QVERIFY(writeText(gift, text));
    Convert::Options options;
    // The output is the input under another spelling, "./self.gift". Comparing the two paths as
    // plain text would miss that, and the import would replace its own source.
    auto result = Convert::importFile(gift, Format::Gift, options, m_dir.filePath("./self.gift"), systemFileSystem());
    QCOMPARE(result.status, Convert::OutputFailed);
    QCOMPARE(QFileInfo(gift).size(), text.size());

    // With force the same import goes through. The input has to be read in full before it is
    // replaced, and what stands there afterwards must load as a test.
    options.force = true;
    result = Convert::importFile(gift, Format::Gift, options, gift, systemFileSystem());
    QCOMPARE(result.status, Convert::Done);
    QVERIFY(TestFile::load(systemFileSystem(), gift, CodePage()).content);

    // Export keeps the same rule. The file is a valid test by now, so the failure can only concern
    // the output, and the test must still load afterwards.
    result = Convert::exportFile(gift, Format::Gift, {}, gift, systemFileSystem());
    QCOMPARE(result.status, Convert::OutputFailed);
    QVERIFY(TestFile::load(systemFileSystem(), gift, CodePage()).content);
}

// The editor leaves blank question numbers and blank records behind; export takes what is there.
void tst_Import::exportsWhatTheEditorMade()
{
    // Index 0 is the header, so records[2] is question 2, which loses its number. The blank record
    // added at the end is the fifth in the file, hence "5 skipped" below.
    auto records = numberedTest(3);
    records[2].setField(11, QString(), CodePage());
    records.push_back(TestRecord());
    const QString path = m_dir.filePath("edited.txt");
    QVERIFY(writeTestFile(path, records, "partial"));
    // The loader gives no content for this file, which shows that the export that follows is the
    // more tolerant of the two.
    QVERIFY(!TestFile::load(systemFileSystem(), path, CodePage()).content);

    // With an empty output path nothing is written to disk, and the exported text is taken from
    // result.text.
    const auto result = Convert::exportFile(path, Format::Aiken, {}, QString(), systemFileSystem());
    QCOMPARE(result.status, Convert::Done);
    QCOMPARE(result.questions, 3);
    QCOMPARE(summary(result.notes), (QStringList{"0 warning", "5 skipped"}));
    // The right answer's place differs between questions: first in question 1, third in question
    // 3. The ANSWER letter must follow it, so question 3 gets C, while the wrong answers keep
    // their order around it.
    QVERIFY(result.text.startsWith("Question 1\nA. Right 1\nB. Wrong 1.1\n"));
    QVERIFY(result.text.contains("Question 3\nA. Wrong 3.1\nB. Wrong 3.2\nC. Right 3\nD. Wrong 3.3\nANSWER: C\n"));
}

// Aiken has no escapes: a question whose text starts like an ANSWER: line is left out, with a word.
void tst_Import::aikenCannotHoldAnAnswerLine()
{
    auto records = numberedTest(2);
    // Written in small letters, to show that the check ignores case.
    records[1].setField(1, QStringLiteral("answer: which letter?"), CodePage());
    const QString path = m_dir.filePath("answerline.txt");
    QVERIFY(writeTestFile(path, records));
    const auto result = Convert::exportFile(path, Format::Aiken, {}, QString(), systemFileSystem());
    QCOMPARE(result.status, Convert::Done);
    QCOMPARE(result.questions, 1);
    QCOMPARE(result.notes.size(), std::size_t(1));
    QCOMPARE(result.notes[0].text, QStringLiteral("an Aiken question cannot start with ANSWER:"));
    Notes notes;
    // The text that was exported must read back as one question with no notes, so leaving the
    // other out did not damage the rest.
    QCOMPARE(summary(Convert::readText(QString::fromUtf8(result.text), Format::Aiken, notes)).size(), 1);
    QVERIFY(notes.empty());
}

void tst_Import::exportSaysWhatIsEmpty_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<QStringList>("notes"); // record kind: text

    // The leading number is the record, counted with the header: 2 is the first question, whose
    // text is emptied, and 3 is the second, which loses a wrong answer.
    const QString wrong2 = QStringLiteral("3 warning: Wrong Ans2. is empty, and is exported so");
    const QString question = QStringLiteral("2 warning: Question is empty, and is exported so");
    QTest::newRow("gift") << Format::Gift << QStringList{question, wrong2};
    QTest::newRow("csv") << Format::Csv << QStringList{question, wrong2};
    QTest::newRow("moodlexml") << Format::MoodleXml << QStringList{question, wrong2};
    // Aiken leaves a question without text out, and says that instead.
    QTest::newRow("aiken") << Format::Aiken
                           << QStringList{wrong2, "2 skipped: an Aiken question cannot be without text"};
}

// An empty text goes to the platform as it is: never without a word.
void tst_Import::exportSaysWhatIsEmpty()
{
    QFETCH(Format, format);
    QFETCH(QStringList, notes);
    auto records = numberedTest(2);
    records[1].setField(1, QString(), CodePage());
    // Field 7 holds the second wrong answer, the one the expected notes call "Wrong Ans2."
    records[2].setField(7, QString(), CodePage());
    const QString path = m_dir.filePath("empty.txt");
    QVERIFY(writeTestFile(path, records));
    const auto result = Convert::exportFile(path, format, {}, QString(), systemFileSystem());
    QCOMPARE(result.status, Convert::Done);
    // Number, kind and text are joined, so one comparison covers all three as well as the count
    // and order of the notes. Any kind other than Warning is spelled "skipped" here.
    QStringList got;
    for (const Note& n : result.notes)
        got << QStringLiteral("%1 %2: %3").arg(n.origin).arg(n.kind == Note::Warning ? "warning" : "skipped", n.text);
    QCOMPARE(got, notes);
}

QTEST_GUILESS_MAIN(tst_Import)
#include "tst_import.moc"
