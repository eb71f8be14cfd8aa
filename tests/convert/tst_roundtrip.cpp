// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check.h"
#include "convert.h"
#include "filesystem.h"
#include "testfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Convert::Format;
// Lets a Format be stored in a QVariant, which is how QTest carries the "format" column from
// addColumn to QFETCH.
Q_DECLARE_METATYPE(Convert::Format)

namespace {

// A file that cannot be opened gives the same empty array as an empty one.
QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class tst_RoundTrip : public QObject
{
    Q_OBJECT
private slots:
    void throughTestFile_data();
    void throughTestFile();

private:
    // Shared by the rows; their fixture names differ, so no row writes over another's converted
    // files.
    QTemporaryDir m_dir;
};

void tst_RoundTrip::throughTestFile_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("second"); // question 2 as the runner reads it: question, answers 1 to 4

    // Shared by the Aiken and CSV rows, so both formats must yield the same five strings.
    const QStringList cafe = {"Which café serves “crème brûlée”?", "Café Œuvre", "Bäckerei Müller", "Señor Ñandú",
                              "Smørrebrød – 10 €"};
    QTest::newRow("gift") << Format::Gift << "roundtrip.gift"
                          << QStringList{"Which café sells the “best” crème brûlée for 5 €?", "Café Œuvre",
                                         "Bäckerei Müller", "Señor Ñandú", "Smørrebrød – 10 € ™"};
    QTest::newRow("aiken") << Format::Aiken << "roundtrip.aiken.txt" << cafe;
    QTest::newRow("csv") << Format::Csv << "roundtrip.csv" << cafe;
}

// Text -> test file -> text gives back the same bytes, and the test file in between is one the runner loads,
// with every character of code page 1252 intact.
void tst_RoundTrip::throughTestFile()
{
    QFETCH(Format, format);
    QFETCH(QString, fixture);
    QFETCH(QStringList, second);

    const QString source = QStringLiteral(QUORREL_TEST_DATA "/convert/") + fixture;
    // The suffix keeps the test file apart from the exported text: roundtrip.csv.test is read
    // while roundtrip.csv is written beside it.
    const QString testFile = m_dir.filePath(fixture + ".test");
    const QString back = m_dir.filePath(fixture);
    Convert::Options options;
    options.title = QStringLiteral("Round trip");

    const auto in = Convert::importFile(source, format, options, testFile, systemFileSystem());
    QCOMPARE(in.status, Convert::Done);
    QCOMPARE(in.questions, 3);
    // Any note at all fails the row, and the first one is reported with its origin.
    for (const Note& n : in.notes)
        QFAIL(qPrintable(QStringLiteral("line %1: %2").arg(n.origin).arg(n.text)));

    const auto load = TestFile::load(systemFileSystem(), testFile, CodePage());
    QVERIFY(load.content);
    // Must exist before Check::run, which is given this folder; closing it writes out the buffered
    // bytes first.
    QFile sound(m_dir.filePath("q1.wav")); // named by the CSV fixture
    QVERIFY(sound.open(QIODevice::WriteOnly) && sound.write(QByteArray(64, 'w')) == 64);
    sound.close();
    const Check::Report check = Check::run(systemFileSystem(), testFile, CodePage(), m_dir.path(), m_dir.path());
    QVERIFY(check.accepted);
    // Being accepted is not enough: a single finding also fails the row.
    for (const Check::Finding& f : check.findings)
        QFAIL(qPrintable(Check::describe(f)));
    QCOMPARE(load.content->title, QStringLiteral("Round trip"));
    QCOMPARE(load.content->questions.size(), 3);
    // Rows count from 0, so row 1 is question 2.
    const QuestionRow row = load.content->questions.row(1);
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE((QStringList{row.question, row.answers[0], row.answers[1], row.answers[2], row.answers[3]}), second);

    const auto out = Convert::exportFile(testFile, format, options, back, systemFileSystem());
    QCOMPARE(out.status, Convert::Done);
    QCOMPARE(out.questions, 3);
    // Compared as raw bytes, so a changed line ending or encoding fails too.
    QCOMPARE(contentOf(back), contentOf(source));
}

QTEST_GUILESS_MAIN(tst_RoundTrip)
#include "tst_roundtrip.moc"
