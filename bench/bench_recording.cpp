// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What recording a run adds to the result screen's opening: the finish record of a run of 40
// questions appended to the learner's results file and flushed to the disk. Target: at most 5 ms.
#include "clock.h"
#include "filesystem.h"
#include "questionrun.h"
#include "random.h"
#include "resultrecorder.h"
#include "runstate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Used both as the test's length and as the number chosen, so the run asks every question of the
// test.
constexpr int Questions = 40;
constexpr double TargetMs = 5.0;
// Stays at -1 until TargetReporter sees a run without an error, and main takes a negative value as
// not measured.
double g_finishMs = -1;

void BM_RunFinishedRecorded(benchmark::State& state)
{
    QTemporaryDir program;
    QFile settings(QDir(program.path()).filePath(QStringLiteral("quorrel.ini")));
    if (!settings.open(QIODevice::WriteOnly) || !QDir(program.path()).mkdir(QStringLiteral("results"))) {
        state.SkipWithError("no program folder");
        return;
    }
    settings.close();
    const std::unique_ptr<Clock> clock = makeSystemClock();
    const std::unique_ptr<RandomSource> random = makeSystemRandom();
    RunState run;
    run.programFolder = program.path();
    run.testFileName = QDir(program.path()).filePath(QStringLiteral("sample.txt"));
    run.appTitle = QStringLiteral("The Solar System");
    run.questionCount = Questions;
    run.questionsChosen = Questions;
    // One past the last question, 41 of 40, as all of them are answered below.
    run.questionOrdinal = Questions + 1;
    QuestionRun questions(Questions, *random);
    for (int k = 0; k < Questions; ++k) {
        questions.drawQuestion();
        run.runLog.questionShown(questions, clock->steadyMilliseconds());
        // The picks cycle through 1, 2, 3, 4, so k = 5 picks 2. The log is given the same number
        // just after the pick, and the clock reading with it.
        run.score += questions.pick(1 + k % 4) ? 1 : 0;
        run.runLog.picked(questions, 1 + k % 4, clock->steadyMilliseconds());
    }
    ResultRecorder recorder(systemFileSystem(), *clock);
    // The run is played once, above, and recorded again in each pass. The start record is written
    // with the timer stopped, so only the finish counts.
    for (auto _ : state) {
        state.PauseTiming();
        recorder.runStarted(run);
        state.ResumeTiming();
        recorder.runFinished(run);
    }
    // Looked at once, after the loop, to keep the check out of the time. An error here also keeps
    // the figure from reaching g_finishMs.
    if (!recorder.takeFailure().isEmpty())
        state.SkipWithError("the run was not recorded");
}
// The count is fixed because the library otherwise chooses it by processor time, which hardly
// grows while a flush waits for the disk.
BENCHMARK(BM_RunFinishedRecorded)->Unit(benchmark::kMillisecond)->Iterations(50);

class TargetReporter : public benchmark::ConsoleReporter
{
public:
    TargetReporter() : benchmark::ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // The adjusted time is wall time for one iteration in the benchmark's own unit,
        // milliseconds here, so it compares directly with TargetMs.
        for (const Run& r : runs)
            if (!r.error_occurred)
                g_finishMs = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A missed target changes only the printed word; the exit code is still 0.
    if (g_finishMs < 0)
        std::printf("recording at the result screen: not measured (target <= %.2f ms) SLOW\n", TargetMs);
    else
        std::printf("recording at the result screen: %.2f ms (target <= %.2f) %s\n", g_finishMs, TargetMs,
                    g_finishMs <= TargetMs ? "OK" : "SLOW");
    return 0;
}
