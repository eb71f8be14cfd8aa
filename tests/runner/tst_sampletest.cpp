// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filesystem.h"
#include "testfile.h"

#include <QFile>
#include <QSet>
#include <QTest>

// The sample test the build makes with the converter from samples/sample.csv.
class tst_SampleTest : public QObject
{
    Q_OBJECT
private slots:
    void runnerTakesIt();
};

void tst_SampleTest::runnerTakesIt()
{
    // The macro must expand to a string literal, since QStringLiteral works on literals only.
    QFile staged(QStringLiteral(QUORREL_SAMPLE_FILE));
    QVERIFY(staged.open(QIODevice::ReadOnly));
    const QByteArray bytes = staged.readAll();
    // Whole records of 1382 bytes. An empty file would pass here too, but not the count of 20
    // questions below.
    QCOMPARE(bytes.size() % 1382, 0);

    const auto loaded = TestFile::load(systemFileSystem(), staged.fileName(), CodePage());
    QVERIFY(loaded.content);
    // Refers into loaded, which has to outlive it; the check above returns before an absent
    // content could be dereferenced.
    const TestFile::Content& c = *loaded.content;
    QCOMPARE(c.questions.size(), 20);
    QCOMPARE(c.title, QStringLiteral("The Solar System"));
    QVERIFY(c.introText.startsWith(QStringLiteral("This test has 20 questions")));
    QVERIFY(c.helpText.endsWith(QStringLiteral("Press Q to hear the first questions read out.")));
    QCOMPARE(int(c.fontSize), 20);
    // Question i is in record i + 1, counted from zero, and its number is in that record's last
    // two bytes: for i = 0 they start at 2 * 1382 - 2 = 2762.
    for (int i = 0; i < c.questions.size(); ++i) {
        const QuestionRow q = c.questions.row(i);
        QVERIFY(!q.question.isEmpty());
        // The set drops duplicates, so a size of 4 takes four different answers; an empty answer
        // equals QString() and fails as well.
        const QSet<QString> answers(q.answers.begin(), q.answers.end());
        QVERIFY2(answers.size() == 4 && !answers.contains(QString()), qPrintable(q.question));
        // Padded to two digits: q01.wav for i = 0 up to q05.wav for i = 4, and no sound from the
        // sixth question on.
        QCOMPARE(q.sound, i < 5 ? QStringLiteral("q%1.wav").arg(i + 1, 2, 10, QChar(u'0')) : QString());
        // Numbered as the editor numbers them.
        QCOMPARE(QString::fromLatin1(bytes.mid(qsizetype(i + 2) * 1382 - 2, 2)).trimmed(), QString::number(i + 1));
    }
    QCOMPARE(c.questions.row(0).question, QStringLiteral("Which planet is closest to the Sun?"));
    QCOMPARE(c.questions.row(0).answers[0], QStringLiteral("Mercury"));
}

QTEST_APPLESS_MAIN(tst_SampleTest)
#include "tst_sampletest.moc"
