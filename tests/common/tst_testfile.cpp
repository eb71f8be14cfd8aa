// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cutfile.h"
#include "filesystem.h"
#include "partlyreadfile.h"
#include "testfile.h"
#include "testfilebuilder.h"

#include <QTemporaryDir>
#include <QTest>

// Checks what loading a test file accepts, what it refuses, and which record and field it blames.
// Most tests build records in memory, spoil a value or two, write them to the temporary folder and
// load them back; two use files that give fewer bytes than their length promises. A result holds
// either content or problems, so the tests look at both sides. Problems count records from 1, the
// header being record 1 and question n record n + 1, with 0 for the file as a whole. The largest
// test is built once, and mostQuestions works on copies of it.
class tst_TestFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void accepted();
    void refused_data();
    void refused();
    void mostQuestions_data();
    void mostQuestions();
    void fewerBytesThanItsLength_data();
    void fewerBytesThanItsLength();
    void cutWhileRead();
    void partialRecordIgnored();
    void notARegularFile();
    void allProblemsCollected();

private:
    QTemporaryDir m_dir;
    QString m_most; // a test of as many questions as the runner loads, some 45 MB
};

void tst_TestFile::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_most = m_dir.filePath(QStringLiteral("most.txt"));
    // Built here because it is large: 32767 records of 1382 bytes, the header and 32766 questions.
    // A failure here stops the whole run, since mostQuestions has nothing to copy without it.
    QVERIFY(writeTestFile(m_most, numberedTest(TestFile::MaxQuestions)));
}

void tst_TestFile::accepted()
{
    auto records = numberedTest(2);
    // The title must come back without the spaces around it, and 12.5 must be accepted as a font
    // size of 12.
    records[0] = headerRecord(QStringLiteral("  Algebra  "), QStringLiteral("12.5"), QStringLiteral("Intro"),
                              QStringLiteral("Help"));
    const QString path = m_dir.filePath("ok.txt");
    QVERIFY(writeTestFile(path, records));
    // The header and two questions: 3 * 1382 bytes.
    QCOMPARE(QFileInfo(path).size(), 4146);

    const auto result = TestFile::load(systemFileSystem(), path, CodePage());
    QVERIFY(result.problems.empty());
    QVERIFY(result.content);
    const TestFile::Content& c = *result.content;
    QCOMPARE(c.title, QStringLiteral("Algebra"));
    QCOMPARE(int(c.fontSize), 12);
    QCOMPARE(c.introText, QStringLiteral("Intro"));
    QCOMPARE(c.helpText, QStringLiteral("Help"));
    QCOMPARE(c.questions.size(), 2);
    // Rows count from 0, so row 1 is question 2. Its answer 0 is the right one and answers 1 to 3
    // the wrong ones.
    QCOMPARE(c.questions.row(1).question, QStringLiteral("Question 2"));
    QCOMPARE(c.questions.row(1).answers[0], QStringLiteral("Right 2"));
    QCOMPARE(c.questions.row(1).answers[3], QStringLiteral("Wrong 2.3"));
}

// Each row spoils one thing and leaves the other values good, so exactly one problem is expected.
void tst_TestFile::refused_data()
{
    QTest::addColumn<int>("codePage");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("fontSize");
    QTest::addColumn<QString>("headerMark");
    QTest::addColumn<QString>("secondNumber"); // field 11 of question 2
    QTest::addColumn<int>("record");           // where the problem is
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("message");

    const QString notInt16 = QStringLiteral("'%1' is not a whole number from -32768 to 32767");
    // The problem concerns the file and no single record, hence record 0 and field 0. The number
    // for question 2 goes unused here.
    QTest::newRow("header only") << 1252 << 0 << "20"
                                 << "1"
                                 << "2" << 0 << 0 << "the file holds only the header record, no question records";
    QTest::newRow("blank font size") << 1252 << 2 << ""
                                     << "1"
                                     << "2" << 1 << 2 << "blank, not a number";
    QTest::newRow("font size a word") << 1252 << 2 << "big"
                                      << "1"
                                      << "2" << 1 << 2 << notInt16.arg("big");
    QTest::newRow("font size 40000") << 1252 << 2 << "40000"
                                     << "1"
                                     << "2" << 1 << 2 << notInt16.arg("40000");
    QTest::newRow("blank header mark") << 1252 << 2 << "20"
                                       << ""
                                       << "2" << 1 << 11 << "blank, not a number";
    QTest::newRow("blank question number") << 1252 << 2 << "20"
                                           << "1"
                                           << "" << 3 << 11 << "blank, not a number";
    QTest::newRow("lettered question number") << 1252 << 2 << "20"
                                              << "1"
                                              << "ab" << 3 << 11 << "'ab' is not a number";
    // The text is stored as bytes of code page 1251 and must appear in the message as the same
    // letters, so the loader has to decode it with the code page it was given.
    QTest::newRow("Cyrillic font size") << 1251 << 2 << "два"
                                        << "1"
                                        << "2" << 1 << 2 << notInt16.arg("два");
    // The character takes two bytes in code page 932 and so just fills the two-byte field 11.
    QTest::newRow("kanji question number") << 932 << 2 << "20"
                                           << "1"
                                           << "日" << 3 << 11 << "'日' is not a number";
}

void tst_TestFile::refused()
{
    QFETCH(int, codePage);
    QFETCH(int, questions);
    QFETCH(QString, fontSize);
    QFETCH(QString, headerMark);
    QFETCH(QString, secondNumber);
    QFETCH(int, record);
    QFETCH(int, field);
    QFETCH(QString, message);
    const CodePage cp = *CodePage::fromNumber(codePage);

    auto records = numberedTest(questions);
    records[0].setField(2, fontSize, cp);
    records[0].setField(11, headerMark, cp);
    // With no questions there is only records[0], and index 2 would be out of range.
    if (questions >= 2)
        records[2].setField(11, secondNumber, cp);
    // Named after the row, so that no row loads another's file.
    const QString path = m_dir.filePath(QTest::currentDataTag());
    QVERIFY(writeTestFile(path, records));

    const auto result = TestFile::load(systemFileSystem(), path, cp);
    QVERIFY(!result.content);
    QCOMPARE(result.problems.size(), size_t(1));
    QCOMPARE(result.problems[0].record, record);
    QCOMPARE(result.problems[0].field, field);
    QCOMPARE(result.problems[0].message, message);
}

void tst_TestFile::mostQuestions_data()
{
    QTest::addColumn<QString>("lastNumber"); // field 11 of question 32766
    QTest::addColumn<int>("more");           // question records after it
    QTest::addColumn<int>("record");         // where the problem is; -1: accepted
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("message");

    // Field 11 holds two bytes, so a good number for question 32766 is its first two digits, 32.
    QTest::newRow("32766 questions, all loaded") << "32" << 0 << -1 << 0 << "";
    QTest::newRow("the last of 32766 is checked too") << "x" << 0 << 32767 << 11 << "'x' is not a number";
    QTest::newRow("one question record too many")
        << "32" << 1 << 0 << 0 << "the file holds 32767 question records; the runner loads at most 32766";
}

void tst_TestFile::mostQuestions()
{
    QFETCH(QString, lastNumber);
    QFETCH(int, more);
    QFETCH(int, record);
    QFETCH(int, field);
    QFETCH(QString, message);

    const QString path = m_dir.filePath(QTest::currentDataTag());
    // The change is made in a copy; m_most has to stay good for the rows that follow.
    QVERIFY(QFile::copy(m_most, path));
    {
        // The inner block closes the file before it is loaded, so that what was written has
        // reached the disk.
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        TestRecord last;
        // Records are numbered from 1 with the header first, so the last question is record 32767.
        QVERIFY(last.read(f, TestFile::MaxQuestions + 1));
        last.setField(11, lastNumber, CodePage());
        QVERIFY(last.write(f, TestFile::MaxQuestions + 1));
        // Writing past the end makes the file grow. With more = 1, record 32768 is added and the
        // file then holds 32767 question records, one over the limit.
        for (int k = 1; k <= more; ++k)
            QVERIFY(last.write(f, TestFile::MaxQuestions + 1 + k));
    }

    const auto result = TestFile::load(systemFileSystem(), path, CodePage());
    // Removed before the checks, because a failed check returns at once and would leave some 45 MB
    // behind until the folder goes.
    QFile::remove(path);
    if (record >= 0) {
        QVERIFY(!result.content);
        QCOMPARE(result.problems.size(), size_t(1));
        QCOMPARE(result.problems[0].record, record);
        QCOMPARE(result.problems[0].field, field);
        QCOMPARE(result.problems[0].message, message);
        return;
    }
    QVERIFY(result.problems.empty());
    QVERIFY(result.content);
    const QuestionTable& questions = result.content->questions;
    QCOMPARE(questions.size(), TestFile::MaxQuestions);
    QCOMPARE(questions.row(0).question, QStringLiteral("Question 1"));
    const QuestionRow last = questions.row(TestFile::MaxQuestions - 1);
    QCOMPARE(last.question, QStringLiteral("Question 32766"));
    QCOMPARE(last.answers[0], QStringLiteral("Right 32766"));
    QCOMPARE(last.answers[3], QStringLiteral("Wrong 32766.3"));
}

void tst_TestFile::fewerBytesThanItsLength_data()
{
    QTest::addColumn<qint64>("given"); // of the five records' 6910 bytes
    QTest::addColumn<bool>("fails");   // the reading fails there, rather than ending
    QTest::addColumn<qint64>("chunk"); // most bytes a read gives
    QTest::addColumn<int>("record");   // the first not read whole; 0: all loaded

    // 1382 bytes; the header and four questions make 5 * 1382 = 6910.
    constexpr qint64 R = TestRecord::RecordLength;
    QTest::newRow("all, a record a read") << 5 * R << false << R << 0;
    QTest::newRow("all, 1000 bytes a read") << 5 * R << false << qint64(1000) << 0;
    QTest::newRow("ends inside the header") << qint64(100) << false << 5 * R << 1;
    QTest::newRow("ends after the header") << R << false << 5 * R << 2;
    // 2 * 1382 + 700 = 3464 bytes: the header and question 1 are whole, and record 3 breaks off
    // after 700 bytes.
    QTest::newRow("ends inside question 2") << 2 * R + 700 << false << 5 * R << 3;
    QTest::newRow("one byte short") << 5 * R - 1 << false << 5 * R << 5;
    // The reads don't line up with the records here, so a short read alone must not be taken for
    // the end of the file.
    QTest::newRow("one byte short, 1000 bytes a read") << 5 * R - 1 << false << qint64(1000) << 5;
    QTest::newRow("fails after question 3") << 4 * R << true << 5 * R << 5;
    // 1392 bytes: the second read gets past the header and stops 10 bytes into record 2, which is
    // the one to be named.
    QTest::newRow("fails inside question 1, 1000 bytes a read") << R + 10 << true << qint64(1000) << 2;
}

void tst_TestFile::fewerBytesThanItsLength()
{
    QFETCH(qint64, given);
    QFETCH(bool, fails);
    QFETCH(qint64, chunk);
    QFETCH(int, record);

    const QByteArray bytes = joined(numberedTest(4));
    // Both modes must report a single problem: once the bytes stop, there is nothing further to
    // check, even when all problems are asked for.
    for (const auto problems : {TestFile::Problems::FirstOnly, TestFile::Problems::All}) {
        PartlyReadFile file(bytes, given, fails, chunk);
        const auto result = TestFile::load(file, CodePage(), problems);
        // Goes on to the second mode instead of returning, so that both are checked for the rows
        // that load.
        if (record == 0) {
            QVERIFY(result.problems.empty());
            QVERIFY(result.content);
            QCOMPARE(result.content->questions.size(), 4);
            QCOMPARE(result.content->questions.row(3).answers[3], QStringLiteral("Wrong 4.3"));
            continue;
        }
        QVERIFY(!result.content);
        QCOMPARE(result.problems.size(), size_t(1));
        QCOMPARE(result.problems[0].record, record);
        // The record as a whole is missing or incomplete, so no field is blamed.
        QCOMPARE(result.problems[0].field, 0);
        QCOMPARE(result.problems[0].message,
                 fails ? QStringLiteral("the file could not be read from here on: Input/output error")
                       : QStringLiteral("the file ended after %1 of its 6910 bytes; it may have been changed while "
                                        "it was read")
                             .arg(given));
    }
}

// A real file, cut between the length and the reading.
void tst_TestFile::cutWhileRead()
{
    const QString path = m_dir.filePath(QStringLiteral("cut.txt"));
    QVERIFY(writeTestFile(path, numberedTest(4)));
    // 3 * 1382 + 5 = 4151 bytes: three whole records and five bytes of the fourth, which is
    // question 3.
    CutFile file(path, 3 * TestRecord::RecordLength + 5);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const auto result = TestFile::load(file, CodePage());
    QVERIFY(!result.content);
    QCOMPARE(result.problems.size(), size_t(1));
    QCOMPARE(result.problems[0].record, 4);
    QCOMPARE(result.problems[0].message,
             QStringLiteral("the file ended after 4151 of its 6910 bytes; it may have been changed while it was read"));
}

void tst_TestFile::partialRecordIgnored()
{
    const QString path = m_dir.filePath("partial.txt");
    // The 700 bytes after the four whole records are too few for another one. They don't stop the
    // loading; they are only counted in trailingBytes.
    QVERIFY(writeTestFile(path, numberedTest(3), QByteArray(700, 'z')));
    const auto result = TestFile::load(systemFileSystem(), path, CodePage());
    QVERIFY(result.content);
    QCOMPARE(result.content->questions.size(), 3);
    QCOMPARE(result.content->trailingBytes, 700);
}

void tst_TestFile::notARegularFile()
{
    QVERIFY(!TestFile::load(systemFileSystem(), m_dir.path(), CodePage()).content);                  // a folder
    QVERIFY(!TestFile::load(systemFileSystem(), m_dir.filePath("missing.txt"), CodePage()).content); // absent
    QVERIFY(!TestFile::load(systemFileSystem(), QString(), CodePage()).content);
    // This one exists and can be opened but has no bytes, so not even a header.
    QFile empty(m_dir.filePath("empty.txt"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QVERIFY(!TestFile::load(systemFileSystem(), empty.fileName(), CodePage()).content);
}

void tst_TestFile::allProblemsCollected()
{
    // The x spoils a value in the header, which gives the problem at record 1.
    auto records = numberedTest(3, QStringLiteral("x"));
    // Indexes count from 0 and reported records from 1: records[1] is reported as 2 and records[3]
    // as 4. Question 2 between them stays good, so checking must go on past a good record as well
    // as past a bad one.
    records[1].setField(11, QStringLiteral("a"), CodePage());
    records[3].setField(11, QStringLiteral("b"), CodePage());
    const QString path = m_dir.filePath("many.txt");
    QVERIFY(writeTestFile(path, records));
    const auto result = TestFile::load(systemFileSystem(), path, CodePage(), TestFile::Problems::All);
    QVERIFY(!result.content);
    QCOMPARE(result.problems.size(), size_t(3));
    QCOMPARE(result.problems[0].record, 1);
    QCOMPARE(result.problems[1].record, 2);
    QCOMPARE(result.problems[2].record, 4);
}

QTEST_APPLESS_MAIN(tst_TestFile)
#include "tst_testfile.moc"
