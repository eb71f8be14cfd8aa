// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runbuilder.h"
#include "statistics.h"

#include <QTest>

#include <optional>

using namespace Results;
using Statistics::RunAnswers;

namespace {

using Figure = std::optional<double>;
constexpr double None = -1000; // a figure that is not defined, in the tables below

Figure figureOf(double d)
{
    return d == None ? Figure() : Figure(d);
}

// The runs live as long as the spans that look at them.
struct Runs
{
    std::vector<std::vector<AskedQuestion>> answers;
    std::vector<RunAnswers> spans;
    explicit Runs(const QStringList& rows)
    {
        for (const QString& r : rows)
            answers.push_back(answersOf(r));
        for (const auto& a : answers)
            spans.emplace_back(a);
    }
};

void compareFigure(const Figure& actual, const Figure& expected)
{
    QCOMPARE(actual.has_value(), expected.has_value());
    if (expected)
        QVERIFY2(std::abs(*actual - *expected) < 0.05, qPrintable(QString::number(*actual)));
}

} // namespace

class tst_Statistics : public QObject
{
    Q_OBJECT

private slots:
    void item_data();
    void item();
    void summary_data();
    void summary();
    void kr20_data();
    void kr20();
};

void tst_Statistics::item_data()
{
    QTest::addColumn<QStringList>("runs");
    QTest::addColumn<int>("record");
    QTest::addColumn<int>("asked");
    QTest::addColumn<double>("facility");
    QTest::addColumn<double>("discrimination");
    QTest::addColumn<int>("commonWrong");
    QTest::addColumn<int>("commonWrongCount");

    // Record 2 of RRR, RR1, 111: right 1,1,0; the rest of each run 100, 50, 0 per cent.
    // Means 2/3 and 50; deviations (1/3, 1/3, -2/3) and (50, 0, -50); products sum to 50;
    // squares 2/3 and 5000: r = 50 / sqrt(2/3 * 5000) = 0.866.
    const QStringList three{"RRR", "RR1", "111"};
    QTest::newRow("three runs, record 2") << three << 2 << 3 << 66.7 << 86.6 << 1 << 1;
    // Record 4: right 1,0,0; the rest 100, 100, 0. Deviations (2/3, -1/3, -1/3) and
    // (100/3, 100/3, -200/3): products 300/9, squares 6/9 and 60000/9, r = 300 / 600 = 0.5.
    QTest::newRow("three runs, record 4") << three << 4 << 3 << 33.3 << 50.0 << 1 << 2;
    // Record 2 of 1RR, R11, R11: right 0,1,1 against 100, 0, 0: r = -1.
    QTest::newRow("the weak get it right") << QStringList{"1RR", "R11", "R11"} << 2 << 3 << 66.7 << -100.0 << 1 << 1;
    QTest::newRow("two runs: undefined") << QStringList{"RR", "1R"} << 2 << 2 << 50.0 << None << 1 << 1;
    QTest::newRow("everyone right: no variance") << QStringList{"RR", "R1", "R2"} << 2 << 3 << 100.0 << None << 0 << 0;
    QTest::newRow("everyone wrong: no variance") << QStringList{"3R", "31", "-2"} << 2 << 3 << 0.0 << None << 3 << 2;
    QTest::newRow("the rest the same: no variance")
        << QStringList{"RR", "1R", "RR"} << 2 << 3 << 66.7 << None << 1 << 1;
    // The rest of the same third in every run: no variance, though sums of thirds leave a hair.
    QTest::newRow("the rest the same third: no variance")
        << QStringList{"RR11", "1R11", "R1R1"} << 2 << 3 << 66.7 << None << 1 << 1;
    // Record 2 of RRR, R1, 1R, 11R: right 1,1,0,0; the rest over n - 1 questions 100, 0, 100, 50
    // (over n it would be 66.7, 0, 50, 33.3, and r -16.9): r = -0.302.
    QTest::newRow("runs of different lengths")
        << QStringList{"RRR", "R1", "1R", "11R"} << 2 << 4 << 50.0 << -30.2 << 1 << 2;
    QTest::newRow("runs of one question have no rest")
        << QStringList{"R", "1", "R"} << 2 << 3 << 66.7 << None << 1 << 1;
    // Only the runs that asked record 3 count for it: R R and 1 1 and R 1 (record 2 is the rest).
    QTest::newRow("asked by some runs") << QStringList{"RR", "11", "1R", "R.", "1."} << 3 << 3 << 66.7 << 50.0 << 1
                                        << 1;
    QTest::newRow("a tie goes to the lower answer") << QStringList{"2", "3", "R"} << 2 << 3 << 33.3 << None << 2 << 1;
    QTest::newRow("no pick is wrong, and no wrong answer") << QStringList{"-", "R"} << 2 << 2 << 50.0 << None << 0 << 0;
}

void tst_Statistics::item()
{
    QFETCH(QStringList, runs);
    QFETCH(int, record);
    const Runs r(runs);
    const std::vector<Statistics::Question> items = Statistics::items(r.spans);
    const auto it = std::find_if(items.begin(), items.end(), [&](const auto& q) { return q.record == record; });
    QVERIFY(it != items.end());
    QTEST(it->asked, "asked");
    QFETCH(double, facility);
    QFETCH(double, discrimination);
    compareFigure(it->facility, figureOf(facility));
    compareFigure(it->discrimination, figureOf(discrimination));
    QTEST(it->commonWrong, "commonWrong");
    QTEST(it->commonWrongCount, "commonWrongCount");
    // Each question once, by record.
    for (size_t i = 1; i < items.size(); ++i)
        QVERIFY(items[i - 1].record < items[i].record);
}

void tst_Statistics::summary_data()
{
    QTest::addColumn<QStringList>("runs");
    QTest::addColumn<double>("mean");
    QTest::addColumn<double>("median");
    QTest::addColumn<double>("deviation");

    QTest::newRow("no runs") << QStringList{} << None << None << None;
    QTest::newRow("one run") << QStringList{"R1"} << 50.0 << 50.0 << None;
    // 0, 50, 100: mean 50, squares 2500 + 0 + 2500 over n - 1 = 2: SD 50.
    QTest::newRow("odd count") << QStringList{"11", "R1", "RR"} << 50.0 << 50.0 << 50.0;
    // 0, 50, 100, 100: mean 62.5, median (50 + 100) / 2; squares 3906.25 + 156.25 + 1406.25
    // + 1406.25 = 6875, over 3: 2291.67, SD 47.87.
    QTest::newRow("even count") << QStringList{"11", "R1", "RR", "RR"} << 62.5 << 75.0 << 47.87;
    // 1 of 3 is 33.33 per cent, not the 33 shown.
    QTest::newRow("unrounded per cent") << QStringList{"R11", "R11"} << 33.33 << 33.33 << 0.0;
}

void tst_Statistics::summary()
{
    QFETCH(QStringList, runs);
    QFETCH(double, mean);
    QFETCH(double, median);
    QFETCH(double, deviation);
    const Runs r(runs);
    const Statistics::Summary s = Statistics::summary(r.spans, 2);
    QCOMPARE(s.runs, int(runs.size()));
    compareFigure(s.mean, figureOf(mean));
    compareFigure(s.median, figureOf(median));
    compareFigure(s.deviation, figureOf(deviation));
}

void tst_Statistics::kr20_data()
{
    QTest::addColumn<QStringList>("runs");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("complete");
    QTest::addColumn<double>("kr20");

    // RRR, RR1, R11, 111: totals 3, 2, 1, 0 (mean 1.5, variance (2.25 + 0.25 + 0.25 + 2.25) / 4
    // = 1.25); p = 3/4, 2/4, 1/4, so the sum of p(1 - p) = 3/16 + 4/16 + 3/16 = 0.625.
    // KR-20 = 3/2 * (1 - 0.625 / 1.25) = 0.75.
    const QStringList worked{"RRR", "RR1", "R11", "111"};
    QTest::newRow("worked example") << worked << 3 << 4 << 0.75;
    QTest::newRow("a run that skipped a question is left out") << (worked + QStringList{"R.R"}) << 3 << 4 << 0.75;
    QTest::newRow("other questions right, the same spread")
        << QStringList{"RRR", "1RR", "11R", "111"} << 3 << 4 << 0.75;
    QTest::newRow("two complete runs") << QStringList{"RRR", "111", "R."} << 3 << 2 << None;
    QTest::newRow("every total the same") << QStringList{"RR1", "1RR", "R1R"} << 3 << 3 << None;
    // Totals 2, 0, 2, 0 on two questions answered alike: p = 1/2 each, pq sum 0.5, variance 1:
    // 2 * (1 - 0.5) = 1.
    QTest::newRow("questions that agree") << QStringList{"RR", "11", "RR", "11"} << 2 << 4 << 1.0;
    // Each run gets one of two right: no variance in the totals at all.
    QTest::newRow("questions that disagree") << QStringList{"R1", "1R", "R1", "1R"} << 2 << 4 << None;
    QTest::newRow("one question") << QStringList{"R", "1", "R"} << 1 << 0 << None;
}

void tst_Statistics::kr20()
{
    QFETCH(QStringList, runs);
    QFETCH(int, questions);
    QFETCH(double, kr20);
    const Runs r(runs);
    const Statistics::Summary s = Statistics::summary(r.spans, questions);
    QTEST(s.completeRuns, "complete");
    compareFigure(s.kr20, figureOf(kr20));
}

QTEST_APPLESS_MAIN(tst_Statistics)
#include "tst_statistics.moc"
