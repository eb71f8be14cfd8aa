// Reading the largest test the runner takes (32 766 questions, every text field full) through
// LoadTest, against reading the same file's bytes into memory. Target: at most 1.5 times as long.
#include "largesttest.h"
#include "loadtest.h"
#include "platform.h"
#include "ratioreporter.h"
#include "rawread.h"
#include "runstate.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

QString g_path;

// The count box answers empty, so LoadTest ends after reading the whole file into the run state.
class CancellingDialogs : public Dialogs
{
public:
    MsgAnswer message(QWidget*, const QString&, const QString&, MsgButtons, MsgIcon) override
    {
        ++failures;
        return MsgAnswer::Ok;
    }
    QString input(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString openFile(QWidget*, const FileDialogRequest&) override { return {}; }
    int failures = 0;
};

void BM_ReadBytes(benchmark::State& state)
{
    const qint64 size = QFileInfo(g_path).size();
    for (auto _ : state) {
        if (readWholeFile(g_path) != size) {
            state.SkipWithError("cannot read the test file");
            return;
        }
    }
}
BENCHMARK(BM_ReadBytes)->Unit(benchmark::kMillisecond);

void BM_LoadTest(benchmark::State& state)
{
    CancellingDialogs dialogs;
    auto random = makeSystemRandom();
    auto clock = makeSystemClock();
    auto launcher = makeSystemProcessLauncher();
    auto printer = makeSystemPrinter(QCoreApplication::applicationDirPath());
    auto media = makeSystemMediaControl(QCoreApplication::applicationDirPath());
    Platform platform{dialogs, *random, *clock, *launcher, *printer, *media, systemFileSystem()};
    for (auto _ : state) {
        RunState run;
        run.testFileName = g_path;
        const LoadOutcome outcome = LoadTest(run, platform, nullptr);
        if (outcome != LoadOutcome::Cancelled || run.questionCount != TestFile::MaxQuestions) {
            state.SkipWithError("the test file was not loaded");
            return;
        }
        benchmark::DoNotOptimize(run.questionTable.data());
    }
}
BENCHMARK(BM_LoadTest)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    g_path = dir.filePath(QStringLiteral("largest.txt"));
    if (!dir.isValid() || !writeLargestTest(g_path)) {
        std::fprintf(stderr, "cannot write the test file\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.printRatio("LoadTest of the largest test / reading its bytes", "BM_LoadTest", "BM_ReadBytes", 1.5);
    return 0;
}
