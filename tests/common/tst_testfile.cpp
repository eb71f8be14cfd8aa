#include "testfile.h"
#include "testfilebuilder.h"

#include <QTemporaryDir>
#include <QTest>

class tst_TestFile : public QObject
{
    Q_OBJECT
private slots:
    void accepted();
    void refused_data();
    void refused();
    void partialRecordIgnored();
    void notARegularFile();
    void allProblemsCollected();

private:
    QTemporaryDir m_dir;
};

void tst_TestFile::accepted()
{
    auto records = numberedTest(2);
    records[0] = headerRecord(QStringLiteral("  Algebra  "), QStringLiteral("12.5"), QStringLiteral("Intro"),
                              QStringLiteral("Help"));
    const QString path = m_dir.filePath("ok.txt");
    QVERIFY(writeTestFile(path, records));
    QCOMPARE(QFileInfo(path).size(), 4146);

    const auto result = TestFile::load(path, CodePage());
    QVERIFY(result.problems.empty());
    QVERIFY(result.content);
    const TestFile::Content& c = *result.content;
    QCOMPARE(c.title, QStringLiteral("Algebra"));
    QCOMPARE(int(c.fontSize), 12);
    QCOMPARE(c.introText, QStringLiteral("Intro"));
    QCOMPARE(c.helpText, QStringLiteral("Help"));
    QCOMPARE(c.questions.size(), 2);
    QCOMPARE(c.questions.row(1).question, QStringLiteral("Question 2"));
    QCOMPARE(c.questions.row(1).answers[0], QStringLiteral("Right 2"));
    QCOMPARE(c.questions.row(1).answers[3], QStringLiteral("Wrong 2.3"));
}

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
    QTest::newRow("Cyrillic font size") << 1251 << 2 << "два"
                                        << "1"
                                        << "2" << 1 << 2 << notInt16.arg("два");
    QTest::newRow("kanji question number") << 932 << 2 << "20"
                                           << "1"
                                           << "日" << 3 << 11 << "'日' is not a number";
    QTest::newRow("one question record too many")
        << 1252 << 32767 << "20"
        << "1"
        << "2" << 0 << 0 << "the file holds 32767 question records; the runner loads at most 32766";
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
    if (questions >= 2)
        records[2].setField(11, secondNumber, cp);
    const QString path = m_dir.filePath(QTest::currentDataTag());
    QVERIFY(writeTestFile(path, records));

    const auto result = TestFile::load(path, cp);
    QVERIFY(!result.content);
    QCOMPARE(result.problems.size(), size_t(1));
    QCOMPARE(result.problems[0].record, record);
    QCOMPARE(result.problems[0].field, field);
    QCOMPARE(result.problems[0].message, message);
}

void tst_TestFile::partialRecordIgnored()
{
    const QString path = m_dir.filePath("partial.txt");
    QVERIFY(writeTestFile(path, numberedTest(3), QByteArray(700, 'z')));
    const auto result = TestFile::load(path, CodePage());
    QVERIFY(result.content);
    QCOMPARE(result.content->questions.size(), 3);
    QCOMPARE(result.content->trailingBytes, 700);
}

void tst_TestFile::notARegularFile()
{
    QVERIFY(!TestFile::load(m_dir.path(), CodePage()).content);                  // a folder
    QVERIFY(!TestFile::load(m_dir.filePath("missing.txt"), CodePage()).content); // absent
    QVERIFY(!TestFile::load(QString(), CodePage()).content);
    QFile empty(m_dir.filePath("empty.txt"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QVERIFY(!TestFile::load(empty.fileName(), CodePage()).content);
}

void tst_TestFile::allProblemsCollected()
{
    auto records = numberedTest(3, QStringLiteral("x"));
    records[1].setField(11, QStringLiteral("a"), CodePage());
    records[3].setField(11, QStringLiteral("b"), CodePage());
    const QString path = m_dir.filePath("many.txt");
    QVERIFY(writeTestFile(path, records));
    const auto result = TestFile::load(path, CodePage(), TestFile::Problems::All);
    QVERIFY(!result.content);
    QCOMPARE(result.problems.size(), size_t(3));
    QCOMPARE(result.problems[0].record, 1);
    QCOMPARE(result.problems[1].record, 2);
    QCOMPARE(result.problems[2].record, 4);
}

QTEST_APPLESS_MAIN(tst_TestFile)
#include "tst_testfile.moc"
