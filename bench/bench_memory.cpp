// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Peak resident memory of the runner with the largest test loaded, against its own peak
// before the load: the growth may be at most 1.25 times the file's size. The runner runs in
// a process of its own (this program, started again with --runner), with its main window,
// Continue, the count box and the question screen, on the offscreen display; it reports
// VmHWM from /proc/self/status before Continue and once question 1 is on the screen.
#include "largesttest.h"
#include "platform.h"
#include "programfolder.h"
#include "runnerapp.h"
#include "runstate.h"
#include "startfrm.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr double Target = 1.25;

QString g_path;
double g_growthRatio = -1;

// Continue's Open dialog gives the test; the count box asks for one question.
class AnsweringDialogs : public Dialogs
{
public:
    MsgAnswer message(QWidget*, const QString& text, const QString&, MsgButtons, MsgIcon) override
    {
        std::fprintf(stderr, "runner: %s\n", qPrintable(text));
        failed = true;
        return MsgAnswer::Ok;
    }
    QString input(QWidget*, const QString&, const QString&, const QString&) override { return QStringLiteral("1"); }
    QString openFile(QWidget*, const FileDialogRequest&) override { return testFile; }
    QString testFile;
    bool failed = false;
};

qint64 peakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// The runner's side: prints "PEAK <before> <after>" in kB.
int runRunner(int argc, char** argv, const QString& testFile, const QString& folder)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    AnsweringDialogs dialogs;
    dialogs.testFile = testFile;
    SystemPlatform system(dialogs, QCoreApplication::applicationDirPath());
    Platform& platform = system.platform();
    RunState state;
    RunnerApp runner(state, platform, folder, [] {});
    runner.start();
    QApplication::processEvents();
    const qint64 before = peakKb();

    auto* mcontinue = runner.mainWindow()->findChild<QAction*>(QStringLiteral("mcontinue"));
    if (!mcontinue)
        return 1;
    mcontinue->trigger();
    QApplication::processEvents();
    if (dialogs.failed || !runner.questionScreen())
        return 1;
    std::printf("PEAK %lld %lld\n", static_cast<long long>(before), static_cast<long long>(peakKb()));
    return 0;
}

void BM_PeakWithLargestTest(benchmark::State& state)
{
    const double fileKb = double(QFileInfo(g_path).size()) / 1024;
    for (auto _ : state) {
        QTemporaryDir folder;
        QFile(folder.filePath(QString::fromLatin1(ProgramFolder::AutoHelpFileName))).open(QIODevice::WriteOnly);
        QProcess runner;
        runner.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--runner"), g_path, folder.path()});
        if (!runner.waitForFinished(120'000) || runner.exitCode() != 0) {
            state.SkipWithError("the runner did not load the test");
            return;
        }
        const QList<QByteArray> words = runner.readAllStandardOutput().trimmed().split(' ');
        if (words.size() != 3 || words[0] != "PEAK") {
            state.SkipWithError("the runner said no figures");
            return;
        }
        const double before = words[1].toDouble(), after = words[2].toDouble();
        state.counters["before_MB"] = before / 1024;
        state.counters["after_MB"] = after / 1024;
        state.counters["file_MB"] = fileKb / 1024;
        g_growthRatio = (after - before) / fileKb;
        state.counters["growth_per_file"] = g_growthRatio;
    }
}
BENCHMARK(BM_PeakWithLargestTest)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && QByteArray(argv[1]) == "--runner")
        return runRunner(1, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));

    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    g_path = dir.filePath(QStringLiteral("largest.txt"));
    if (!dir.isValid() || !writeLargestTest(g_path)) {
        std::fprintf(stderr, "cannot write the test file\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const char* what = "Peak memory with the largest test loaded: growth / file size";
    if (g_growthRatio < 0)
        std::printf("%s: not measured (target <= %.2f) SLOW\n", what, Target);
    else
        std::printf("%s: %.2f (target <= %.2f) %s\n", what, g_growthRatio, Target,
                    g_growthRatio <= Target ? "OK" : "SLOW");
    return 0;
}
