// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// quorrel-results opening a folder: 10 000 and 100 000 recorded runs (300 accounts, a
// 40-question test, every run asking all 40) read, paired and analysed, against reading the
// same files' bytes and parsing them alone; the window showing them; and the report of the
// 10 000 runs written as PDF. Targets: at most 1 s and 10 s, at most 1.5 times the reading and
// parsing, the window at most 1.5 times the reading and analysing, the report within 5 s.
#include "accountdirectory.h"
#include "dialogs.h"
#include "filesystem.h"
#include "grade.h"
#include "localfile.h"
#include "ratioreporter.h"
#include "recordparser.h"
#include "recordwriter.h"
#include "resultsfolder.h"
#include "resultswindow.h"
#include "runs.h"
#include "statistics.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentMap>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>

namespace {

constexpr int Accounts = 300;
constexpr int Questions = 40;
// Filled by main before any benchmark runs. The keys must match the Arg values below, as at()
// throws for a missing one.
std::map<int, QString> g_folders; // runs -> folder

class NumberedAccounts final : public Results::AccountDirectory
{
public:
    // Answers for any id without asking the system, so account lookups cost next to nothing in the
    // measured time.
    std::optional<Results::Account> byId(qint64 id) override
    {
        return Results::Account{QStringLiteral("learner%1").arg(id), QStringLiteral("Learner %1").arg(id)};
    }
};

// Every run a start and a finish record, as the runner leaves them; answers drawn so that
// better learners do better, and the item analysis has something to find.
bool writeFolder(const QString& folder, int runs)
{
    std::mt19937 random(runs);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<QByteArray> files(Accounts);
    Results::TestIdentity test{QStringLiteral("/srv/tests/fractions.txt"), QStringLiteral("Fractions"),
                               QStringLiteral("00112233445566778899aabbccddeeff")};
    const qint64 base = 1798268400000; // 2026-12-26
    for (int r = 0; r < runs; ++r) {
        const int account = r % Accounts;
        const double ability = 0.3 + 0.6 * account / Accounts;
        Results::StartRecord s;
        s.run = QStringLiteral("%1").arg(r, 32, 16, QChar(u'0'));
        s.at = {base + r * 60000LL, 60};
        s.learner = {QStringLiteral("learner%1").arg(account), QStringLiteral("Learner %1").arg(account),
                     QStringLiteral("lab-%1").arg(account % 30)};
        s.test = test;
        s.questions = s.chosen = Questions;
        Results::EndRecord e;
        e.run = s.run;
        e.learner = s.learner;
        e.test = test;
        e.start = s.at;
        e.end = {s.at.utcMs + 600000, 60};
        e.elapsedMs = 600000;
        e.questions = e.chosen = Questions;
        std::vector<int> order(Questions);
        for (int q = 0; q < Questions; ++q)
            order[size_t(q)] = q + 2;
        std::shuffle(order.begin(), order.end(), random);
        for (int record : order) {
            const double difficulty = 0.5 * (record - 2) / Questions;
            const bool right = unit(random) < ability + 0.25 - difficulty;
            const int answer = right ? 0 : 1 + int(unit(random) * 3) % 3;
            e.asked.push_back({record, std::int8_t(random() % 4), std::int8_t(1 + random() % 4), std::int8_t(answer),
                               right, std::int16_t(right ? 1 : 2), std::int32_t(1000 + random() % 20000)});
            e.score += right;
        }
        e.percent = (200 * e.score + Questions) / (2 * Questions);
        e.grade = Grade::letter(double(e.score) / Questions);
        files[size_t(account)] += Results::RecordWriter::line(s) + Results::RecordWriter::line(e);
    }
    for (int a = 0; a < Accounts; ++a) {
        QFile f(QDir(folder).filePath(QStringLiteral("learner%1.jsonl").arg(a)));
        if (!f.open(QIODevice::WriteOnly) || f.write(files[size_t(a)]) != files[size_t(a)].size())
            return false;
    }
    return true;
}

// The yardstick: every file's bytes read and its records parsed, on as many threads.
void BM_ReadAndParse(benchmark::State& state)
{
    const QString folder = g_folders.at(int(state.range(0)));
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.jsonl")}, QDir::Files, QDir::Name);
    for (auto _ : state) {
        std::vector<Results::ParsedRecords> parsed(size_t(names.size()));
        std::vector<int> indexes(parsed.size());
        for (size_t i = 0; i < indexes.size(); ++i)
            indexes[i] = int(i);
        QtConcurrent::blockingMap(indexes, [&](int i) {
            const auto c =
                LocalFile::readRegular(systemFileSystem(), QDir(folder).filePath(names[i]), Results::FileSizeCap);
            parsed[size_t(i)] = Results::parseRecords(c.bytes);
        });
        size_t ends = 0;
        for (const auto& p : parsed)
            ends += p.ends.size();
        if (ends != size_t(state.range(0))) {
            state.SkipWithError("the runs were not all read");
            return;
        }
    }
}
BENCHMARK(BM_ReadAndParse)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the window does before it shows the item analysis: the folder read, the runs paired
// and grouped, the items and the test statistics worked out.
void BM_OpenFolder(benchmark::State& state)
{
    const QString folder = g_folders.at(int(state.range(0)));
    NumberedAccounts accounts;
    for (auto _ : state) {
        const Results::Collected c = Results::collect(Results::readFolder(folder, systemFileSystem(), accounts));
        // All the runs name the same test, so they must come out as a single group.
        if (c.tests.size() != 1 || c.runs.size() != size_t(state.range(0))) {
            state.SkipWithError("the runs were not all read");
            return;
        }
        std::vector<Results::Statistics::RunAnswers> answers;
        // A test holds indexes into c.runs, not the runs themselves. Unfinished runs are left out
        // of the analysis.
        for (int i : c.tests[0].runs)
            if (c.runs[size_t(i)].finished())
                answers.emplace_back(c.runs[size_t(i)].asked);
        const auto items = Results::Statistics::items(answers);
        const auto summary = Results::Statistics::summary(answers, c.tests[0].questions);
        // The reliability figure is optional, and a summary without it means the analysis was not
        // done in full.
        if (items.size() != size_t(Questions) || !summary.kr20) {
            state.SkipWithError("no item analysis");
            return;
        }
        benchmark::DoNotOptimize(items.data());
    }
}
BENCHMARK(BM_OpenFolder)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Dialogs that never come up: a folder that opens needs none.
class NoDialogs final : public Dialogs
{
public:
    MsgAnswer message(QWidget*, const QString&, const QString&, MsgButtons, MsgIcon) override
    {
        // Answering at once keeps the benchmark from waiting for a click; the count lets
        // BM_WindowOpens treat any message as a failure.
        ++shown;
        return MsgAnswer::Ok;
    }
    QString input(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString openFile(QWidget*, const FileDialogRequest&) override { return {}; }
    int shown = 0;
};

// The window itself: the folder read, the runs listed, the item analysis, statistics and charts shown.
void BM_WindowOpens(benchmark::State& state)
{
    const QString folder = g_folders.at(int(state.range(0)));
    NumberedAccounts accounts;
    NoDialogs dialogs;
    for (auto _ : state) {
        // A new window for every pass, so building and destroying it are part of the time.
        ResultsWindow window(dialogs, systemFileSystem(), accounts, CodePage());
        window.show();
        if (!window.openFolder(folder) || window.currentTest() != 0 || dialogs.shown) {
            state.SkipWithError("the folder did not open");
            return;
        }
        // Painting waits in the event queue after show(), so the events are handled here to bring
        // it into the measurement.
        QApplication::processEvents();
    }
}
BENCHMARK(BM_WindowOpens)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The report of the runs view, every one of the 10 000 runs a row, written as PDF.
void BM_Report(benchmark::State& state)
{
    const QString folder = g_folders.at(int(state.range(0)));
    NumberedAccounts accounts;
    NoDialogs dialogs;
    ResultsWindow window(dialogs, systemFileSystem(), accounts, CodePage());
    if (!window.openFolder(folder) || window.currentTest() != 0) {
        state.SkipWithError("the folder did not open");
        return;
    }
    window.showView(ResultsWindow::View::Runs);
    const QString pdf = QDir(folder).filePath(QStringLiteral("../report.pdf"));
    for (auto _ : state) {
        QString error;
        if (!window.writeReport(pdf, &error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
    }
}
BENCHMARK(BM_Report)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

class ResultsReporter : public RatioReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // The adjusted time is in the benchmark's own unit. Dividing by 1000 gives seconds only
        // because all the benchmarks here are registered in milliseconds.
        for (const Run& run : runs)
            if (!run.error_occurred)
                m_seconds[run.benchmark_name()] = run.GetAdjustedRealTime() / 1000; // milliseconds
        // The base class still has to get the runs, as printRatio is its method.
        RatioReporter::ReportRuns(runs);
    }
    void printTime(const char* what, const std::string& name, double target) const
    {
        // The name must match in full, arguments and suffix included. A benchmark that failed or
        // was filtered out has no entry and is reported as not measured.
        const auto it = m_seconds.find(name);
        if (it == m_seconds.end()) {
            std::printf("%s: not measured (target <= %.2f) SLOW\n", what, target);
            return;
        }
        std::printf("%s: %.3f s (target <= %.2f) %s\n", what, it->second, target, it->second <= target ? "OK" : "SLOW");
    }

private:
    std::map<std::string, double> m_seconds;
};

} // namespace

int main(int argc, char** argv)
{
    // The window is measured without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    for (int runs : {10000, 100000}) {
        const QString folder = dir.filePath(QString::number(runs));
        if (!dir.isValid() || !QDir().mkpath(folder) || !writeFolder(folder, runs)) {
            std::fprintf(stderr, "cannot write the results folder\n");
            return 1;
        }
        g_folders[runs] = folder;
    }
    benchmark::Initialize(&argc, argv);
    ResultsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.printTime("Results of 10 000 runs: opened with the item analysis", "BM_OpenFolder/10000/real_time", 1);
    reporter.printTime("Results of 100 000 runs: opened with the item analysis", "BM_OpenFolder/100000/real_time", 10);
    reporter.printTime("quorrel-results showing 10 000 runs", "BM_WindowOpens/10000/real_time", 1);
    reporter.printTime("quorrel-results showing 100 000 runs", "BM_WindowOpens/100000/real_time", 10);
    reporter.printTime("Report of 10 000 runs written as PDF", "BM_Report/10000/iterations:3/real_time", 5);
    reporter.printRatio("quorrel-results showing 10 000 runs / reading and analysing them",
                        "BM_WindowOpens/10000/real_time", "BM_OpenFolder/10000/real_time", 1.5);
    reporter.printRatio("Results of 10 000 runs / reading and parsing them", "BM_OpenFolder/10000/real_time",
                        "BM_ReadAndParse/10000/real_time", 1.5);
    reporter.printRatio("Results of 100 000 runs / reading and parsing them", "BM_OpenFolder/100000/real_time",
                        "BM_ReadAndParse/100000/real_time", 1.5);
    return 0;
}
