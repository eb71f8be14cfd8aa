// Reading the largest test the runner takes (32 766 questions, every text field full) through
// LoadTest, against reading the same file's bytes into memory. Target: at most 3 times as long.
#include "loadtest.h"
#include "platform.h"
#include "runstate.h"
#include "testfile.h"
#include "testrecord.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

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

QString fullText(int width, char letter)
{
    return QString(width, QChar::fromLatin1(letter));
}

bool writeLargestTest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    TestRecord header;
    header.setField(1, fullText(256, 'T'), CodePage());
    header.setField(2, QStringLiteral("20"), CodePage());
    for (int f : {3, 5, 7, 9})
        header.setField(f, fullText(256, 'h'), CodePage());
    for (int f : {4, 6, 8, 10})
        header.setField(f, fullText(20, 's'), CodePage());
    header.setField(11, QStringLiteral("1"), CodePage());
    file.write(header.bytes().data(), TestRecord::RecordLength);
    for (int k = 1; k <= TestFile::MaxQuestions; ++k) {
        TestRecord r;
        for (int f : {1, 3, 5, 7, 9})
            r.setField(f, fullText(256, char('a' + (k + f) % 26)), CodePage());
        for (int f : {2, 4, 6, 8, 10})
            r.setField(f, fullText(20, 'w'), CodePage());
        r.setField(11, QString::number(k).left(2), CodePage());
        file.write(r.bytes().data(), TestRecord::RecordLength);
    }
    return file.error() == QFileDevice::NoError;
}

void BM_ReadBytes(benchmark::State& state)
{
    for (auto _ : state) {
        QFile file(g_path);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("cannot open the test file");
            return;
        }
        QByteArray bytes = file.readAll();
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_ReadBytes)->Unit(benchmark::kMillisecond);

void BM_LoadTest(benchmark::State& state)
{
    CancellingDialogs dialogs;
    auto random = makeSystemRandom();
    auto clock = makeSystemClock();
    auto launcher = makeSystemProcessLauncher();
    auto printer = makeSystemPrinter();
    auto media = makeSystemMediaControl();
    Platform platform{dialogs, *random, *clock, *launcher, *printer, *media};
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

// Keeps each benchmark's time per iteration, to print the ratio at the end.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (!run.error_occurred)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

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

    const auto bytes = reporter.times.find("BM_ReadBytes");
    const auto load = reporter.times.find("BM_LoadTest");
    if (bytes != reporter.times.end() && load != reporter.times.end() && bytes->second > 0) {
        const double ratio = load->second / bytes->second;
        std::printf("LoadTest / reading the bytes: %.2f (target <= 3.00) %s\n", ratio, ratio <= 3.0 ? "ok" : "SLOW");
    }
    return 0;
}
