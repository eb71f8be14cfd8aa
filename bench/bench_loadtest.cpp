// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the largest test the runner takes (32 766 questions, every text field full) through
// LoadTest, against reading the same file's bytes into memory. Target: at most 1.5 times as long,
// and in the other code pages at most 1.5 times as long as in 1252.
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

void BM_ReadBytes(benchmark::State& state)
{
    const qint64 size = QFileInfo(g_paths.at(1252)).size();
    for (auto _ : state) {
        if (readWholeFile(g_paths.at(1252)) != size) {
            state.SkipWithError("cannot read the test file");
            return;
        }
    }
}
BENCHMARK(BM_ReadBytes)->Unit(benchmark::kMillisecond);

void BM_LoadTest(benchmark::State& state)
{
    const CodePage codePage = *CodePage::fromNumber(int(state.range(0)));
    CancellingDialogs dialogs;
    SystemPlatform system(dialogs, QCoreApplication::applicationDirPath());
    Platform& platform = system.platform();
    for (auto _ : state) {
        RunState run;
        run.codePage = codePage;
        run.testFileName = g_paths.at(codePage.number());
        const LoadOutcome outcome = LoadTest(run, platform, nullptr);
        if (outcome != LoadOutcome::Cancelled || run.questionCount != TestFile::MaxQuestions) {
            state.SkipWithError("the test file was not loaded");
            return;
        }
        benchmark::DoNotOptimize(run.questionTable);
    }
}
BENCHMARK(BM_LoadTest)->Arg(1252)->Arg(1251)->Arg(932)->Unit(benchmark::kMillisecond);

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
    reporter.printRatio("LoadTest of the largest test / reading its bytes", "BM_LoadTest/1252", "BM_ReadBytes", 1.5);
    // The other code pages against 1252, which is held to what it took before code pages were chosen.
    reporter.printRatio("LoadTest in 1251 / in 1252", "BM_LoadTest/1251", "BM_LoadTest/1252", 1.5);
    reporter.printRatio("LoadTest in 932 / in 1252", "BM_LoadTest/932", "BM_LoadTest/1252", 1.5);
    return 0;
}
