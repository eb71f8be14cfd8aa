/*
 * Checks the parser that turns a readable test source into records, and the sample test file that
 * belongs to the shipped source. One test parses that source and compares its record count with
 * what the runner's own loader reads from the built file. The others feed the parser made-up text:
 * a long test to see how questions are numbered, and a table of faulty sources, each with the
 * start of the error it must give.
 */
#include "samplesource.h"
#include "testfile.h"

#include <QFile>
#include <QSet>
#include <QTest>

// The readable test source and the sample test built from it.
class tst_MakeSample : public QObject
{
    Q_OBJECT
private slots:
    void sampleTest();
    void numbering();
    void refused_data();
    void refused();
};

void tst_MakeSample::sampleTest()
{
    QFile source(QStringLiteral(QUORREL_SAMPLE_SOURCE));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const auto parsed = SampleSource::parse(QString::fromUtf8(source.readAll()), QStringLiteral("sample"));
    QVERIFY2(parsed.errors.isEmpty(), qPrintable(parsed.errors.join(u'\n')));

    const auto loaded = TestFile::load(QStringLiteral(QUORREL_SAMPLE_FILE));
    QVERIFY(loaded.content);
    const TestFile::Content& c = *loaded.content;
    // Record 0 holds the title and settings, so the parser gives one record more than the file has
    // questions.
    QCOMPARE(c.questions.size() + 1, parsed.records.size());
    QVERIFY(c.questions.size() >= 15 && c.questions.size() <= 25);
    QCOMPARE(c.title, QStringLiteral("The Solar System"));
    QVERIFY(!c.introText.isEmpty() && !c.helpText.isEmpty());
    QCOMPARE(int(c.fontSize), 20);
    for (size_t i = 0; i < c.questions.size(); ++i) {
        const TestFile::QuestionRow& q = c.questions[i];
        QVERIFY(!q.question.isEmpty());
        // The set folds equal answers together, so a size of 4 means four different ones. An empty
        // answer equals QString() and is caught by the second half.
        const QSet<QString> answers(q.answers.begin(), q.answers.end());
        QVERIFY2(answers.size() == 4 && !answers.contains(QString()), qPrintable(q.question));
        // The first five questions carry q01.wav to q05.wav, the number padded to two digits; the
        // later ones have no sound.
        QCOMPARE(q.sound, i < 5 ? QStringLiteral("q%1.wav").arg(i + 1, 2, 10, QChar(u'0')) : QString());
    }
}

void tst_MakeSample::numbering()
{
    QString text = QStringLiteral("title: Many\nfontsize: 12\n");
    for (int k = 1; k <= 123; ++k)
        text += QStringLiteral("question: Q%1\ncorrect: a\nwrong: b\nwrong: c\nwrong: d\n").arg(k);
    const auto parsed = SampleSource::parse(text, QStringLiteral("many"));
    QVERIFY(parsed.errors.isEmpty());
    QCOMPARE(parsed.records.size(), size_t(124));
    QCOMPARE(parsed.records[0].field(11), QStringLiteral("1"));
    QCOMPARE(parsed.records[1].field(11), QStringLiteral("1"));
    // Field 11 keeps the first two characters of the question number: 99 stays whole, 100 becomes
    // "10" and 123 becomes "12".
    QCOMPARE(parsed.records[99].field(11), QStringLiteral("99"));
    QCOMPARE(parsed.records[100].field(11), QStringLiteral("10"));
    QCOMPARE(parsed.records[123].field(11), QStringLiteral("12"));
}

void tst_MakeSample::refused_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("error"); // the start of the first error

    const QString head = QStringLiteral("title: T\nfontsize: 20\n");
    const QString q = QStringLiteral("question: Q\ncorrect: a\nwrong: b\nwrong: c\n");
    QTest::newRow("two wrong answers") << head + q << "src:3: the question needs three wrong answers";
    QTest::newRow("four wrong answers") << head + q + "wrong: d\nwrong: e\n"
                                        << "src:8: a fourth wrong answer";
    QTest::newRow("no correct answer") << head + "question: Q\nwrong: b\nwrong: c\nwrong: d\n"
                                       << "src:3: the question has no correct answer";
    QTest::newRow("question too long") << head + "question: " + QString(257, u'x') + "\ncorrect: a\n"
                                       << "src:3: question is 257 characters long; at most 256 fit";
    // 17 letters and ".wav" make 21 characters, one more than fits.
    QTest::newRow("sound name too long") << head + q + "wrong: d\nsound: abcdefghijklmnopq.wav\n"
                                         << "src:8: sound is 21 characters long; at most 20 fit";
    QTest::newRow("sound name with a blank") << head + q + "wrong: d\nsound: my sound.wav\n"
                                             << "src:8: a sound file name is one word";
    QTest::newRow("not in code page 1252") << head + "question: \u4e2d\ncorrect: a\n"
                                           << "src:3: question holds characters";
    QTest::newRow("unknown key") << head + "colour: red\n"
                                 << "src:3: unknown key \"colour\"";
    QTest::newRow("font size a word") << "title: T\nfontsize: big\n" + q + "wrong: d\n"
                                      << "src:2: the fontsize must be a whole number";
    QTest::newRow("no question") << head << "src: there is no question";
    QTest::newRow("no key") << head + "just words\n"
                            << "src:3: expected \"key: value\"";
    QTest::newRow("continued line first") << "  more\n" + head + q + "wrong: d\n"
                                          << "src:1: a continued line with nothing above it";
}

void tst_MakeSample::refused()
{
    QFETCH(QString, source);
    QFETCH(QString, error);
    const auto parsed = SampleSource::parse(source, QStringLiteral("src"));
    // One error is enough to hold back every record, so a faulty source gives no partial test.
    QVERIFY(parsed.records.empty());
    QVERIFY(!parsed.errors.isEmpty());
    // Comparing the start of the first error leaves room for further errors, such as the missing
    // answers in the "question too long" row.
    QVERIFY2(parsed.errors.front().startsWith(error), qPrintable(parsed.errors.join(u'\n')));
}

QTEST_APPLESS_MAIN(tst_MakeSample)
#include "tst_makesample.moc"
