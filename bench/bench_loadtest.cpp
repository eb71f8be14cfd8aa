// Reading the largest test the runner takes (32 766 questions, every text field full) through
// LoadTest, against reading the same file's bytes into memory. Target: at most 3 times as long,
// and in the other code pages at most 1.5 times as long as in 1252.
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

// The largest test in each code page measured: 1252 (Western), 1251 (one byte, but every letter
// above 0x7F) and 932 (two bytes a character).
std::map<int, QString> g_paths;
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

// A text of its code page that fills width bytes: Latin letters, Cyrillic letters, or kanji.
QString fullText(int width, int variant, const CodePage& codePage)
{
    switch (codePage.number()) {
    case 1251:
        return QString(width, QChar(0x0430 + variant % 32));
    case 932: {
        static const QString kanji = QStringLiteral("日本語漢字試験問題答");
        QString text;
        for (int i = 0; i < width / 2; ++i)
            text += kanji[(i + variant) % kanji.size()];
        return text;
    }
    default:
        return QString(width, QChar::fromLatin1(char('a' + variant % 26)));
    }
}

bool writeLargestTest(const QString& path, const CodePage& cp)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    TestRecord header;
    header.setField(1, fullText(256, 19, cp), cp);
    header.setField(2, QStringLiteral("20"), cp);
    for (int f : {3, 5, 7, 9})
        header.setField(f, fullText(256, 7, cp), cp);
    for (int f : {4, 6, 8, 10})
        header.setField(f, fullText(20, 18, cp), cp);
    header.setField(11, QStringLiteral("1"), cp);
    file.write(header.bytes().data(), TestRecord::RecordLength);
    for (int k = 1; k <= TestFile::MaxQuestions; ++k) {
        TestRecord r;
        for (int f : {1, 3, 5, 7, 9})
            r.setField(f, fullText(256, k + f, cp), cp);
        for (int f : {2, 4, 6, 8, 10})
            r.setField(f, fullText(20, 22, cp), cp);
        r.setField(11, QString::number(k).left(2), cp);
        file.write(r.bytes().data(), TestRecord::RecordLength);
    }
    return file.error() == QFileDevice::NoError;
}

void BM_ReadBytes(benchmark::State& state)
{
    for (auto _ : state) {
        QFile file(g_paths.at(1252));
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
    const CodePage codePage = *CodePage::fromNumber(int(state.range(0)));
    CancellingDialogs dialogs;
    auto random = makeSystemRandom();
    auto clock = makeSystemClock();
    auto launcher = makeSystemProcessLauncher();
    auto printer = makeSystemPrinter();
    auto media = makeSystemMediaControl();
    Platform platform{dialogs, *random, *clock, *launcher, *printer, *media, systemFileSystem()};
    for (auto _ : state) {
        RunState run;
        run.codePage = codePage;
        run.testFileName = g_paths.at(codePage.number());
        const LoadOutcome outcome = LoadTest(run, platform, nullptr);
        if (outcome != LoadOutcome::Cancelled || run.questionCount != TestFile::MaxQuestions) {
            state.SkipWithError("the test file was not loaded");
            return;
        }
        benchmark::DoNotOptimize(run.questionTable.data());
    }
}
BENCHMARK(BM_LoadTest)->Arg(1252)->Arg(1251)->Arg(932)->Unit(benchmark::kMillisecond);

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
    for (int number : {1252, 1251, 932}) {
        const QString path = dir.filePath(QStringLiteral("largest%1.txt").arg(number));
        if (!dir.isValid() || !writeLargestTest(path, *CodePage::fromNumber(number))) {
            std::fprintf(stderr, "cannot write the test file\n");
            return 1;
        }
        g_paths[number] = path;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto bytes = reporter.times.find("BM_ReadBytes");
    const auto load = reporter.times.find("BM_LoadTest/1252");
    if (bytes != reporter.times.end() && load != reporter.times.end() && bytes->second > 0) {
        const double ratio = load->second / bytes->second;
        std::printf("LoadTest / reading the bytes: %.2f (target <= 3.00) %s\n", ratio, ratio <= 3.0 ? "ok" : "SLOW");
        // The other code pages against 1252, which is held to what it took before code pages were chosen.
        for (const char* other : {"BM_LoadTest/1251", "BM_LoadTest/932"}) {
            const auto it = reporter.times.find(other);
            if (it == reporter.times.end() || load->second <= 0)
                continue;
            const double against = it->second / load->second;
            std::printf("%s / 1252: %.2f (target <= 1.50) %s\n", other + 12, against, against <= 1.5 ? "ok" : "SLOW");
        }
    }
    return 0;
}
