#include "questiontable.h"
#include "testfile.h"
#include "testfilebuilder.h"

#include <QTemporaryDir>
#include <QTest>

#include <map>

// The loaded test keeps its question records as bytes and decodes a row when it is asked for: the
// texts must be exactly those the records give, field by field, in the test's code page.
class tst_QuestionTable : public QObject
{
    Q_OBJECT
private slots:
    void rowsReadAsTheirRecords_data();
    void rowsReadAsTheirRecords();

private:
    QTemporaryDir m_dir;
};

void tst_QuestionTable::rowsReadAsTheirRecords_data()
{
    QTest::addColumn<int>("codePage");
    QTest::addColumn<int>("field"); // of the second question's record
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    const QString zero = QStringLiteral("\tx") + QChar(0);
    QTest::newRow("blanks around") << 1252 << 1 << "  Algebra  "
                                   << "Algebra";
    QTest::newRow("tab and zero byte kept") << 1252 << 3 << zero << zero;
    QTest::newRow("accents") << 1252 << 5 << "café à la crème"
                             << "café à la crème";
    QTest::newRow("full field") << 1252 << 9 << QString(256, u'z') << QString(256, u'z');
    QTest::newRow("sound name") << 1252 << 2 << "  q01.wav"
                                << "q01.wav";
    QTest::newRow("empty answer") << 1252 << 7 << ""
                                  << "";
    QTest::newRow("Cyrillic") << 1251 << 1 << "Столица России?"
                              << "Столица России?";
    QTest::newRow("Hebrew") << 1255 << 5 << "שלום"
                            << "שלום";
    QTest::newRow("kanji filling the field") << 932 << 3 << QString(128, u'漢') << QString(128, u'漢');
    QTest::newRow("kanji cut between characters") << 932 << 9 << QString(200, u'漢') << QString(128, u'漢');
    QTest::newRow("kanji sound name") << 932 << 2 << "音声.wav"
                                      << "音声.wav";
    QTest::newRow("Korean") << 949 << 7 << "서울"
                            << "서울";
}

void tst_QuestionTable::rowsReadAsTheirRecords()
{
    QFETCH(int, codePage);
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const CodePage cp = *CodePage::fromNumber(codePage);

    auto records = numberedTest(3);
    records[1].setField(2, QStringLiteral("first.wav"), cp);
    records[2].setField(field, text, cp);
    records[3].setField(2, QStringLiteral("last.wav"), cp);
    const QString path = m_dir.filePath(QTest::currentDataTag());
    QVERIFY(writeTestFile(path, records));

    const auto loaded = TestFile::load(path, cp);
    QVERIFY(loaded.content);
    const QuestionTable& table = loaded.content->questions;
    QVERIFY(table.codePage() == cp);
    QCOMPARE(table.size(), 3);
    const QuestionTable built =
        QuestionTable::fromRecords(std::vector<TestRecord>(records.begin() + 1, records.end()), cp);
    QCOMPARE(built.size(), 3);

    for (int r = 0; r < table.size(); ++r) {
        const TestRecord& record = records[size_t(r) + 1];
        for (const QuestionTable* t : {&table, &built}) {
            const QuestionRow row = t->row(r);
            QCOMPARE(row.question, record.field(1, cp));
            QCOMPARE(row.answers[0], record.field(3, cp));
            QCOMPARE(row.answers[1], record.field(5, cp));
            QCOMPARE(row.answers[2], record.field(7, cp));
            QCOMPARE(row.answers[3], record.field(9, cp));
            QCOMPARE(row.sound, record.field(2, cp));
            QCOMPARE(t->sound(r), row.sound);
        }
    }
    const QuestionRow second = table.row(1);
    const std::map<int, QString> parts = {{1, second.question},   {2, second.sound},      {3, second.answers[0]},
                                          {5, second.answers[1]}, {7, second.answers[2]}, {9, second.answers[3]}};
    QCOMPARE(parts.at(field), expected);
    QCOMPARE(table.row(0).sound, QStringLiteral("first.wav"));
    QCOMPARE(table.row(2).sound, QStringLiteral("last.wav"));
    QCOMPARE(table.row(2).answers[3], QStringLiteral("Wrong 3.3"));
}

QTEST_APPLESS_MAIN(tst_QuestionTable)
#include "tst_questiontable.moc"
