// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Sends each argument as one command to the system's sound interface and prints, per
// command, the code, the milliseconds it took and the error text, tab-separated. Lets a
// test run the interface in a process of its own, with its own sound server settings.
// A first argument --margin=MS gives the player that margin instead of its own. A first
// argument --threads prints the process's threads ("running", then their names, tab-separated)
// after the commands, and again ("ended") once the players and the application have ended and
// the sound thread has left the system's list of threads, or a while has shown it never will.
#include "commandmediacontrol.h"
#include "filesystem.h"
#include "mci.h"
#include "sinkaudioplayer.h"
#include "testsystem.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

// A QThread is done, for its wait(), once its last signal is out; the system thread goes on a
// moment longer through the end of its thread function and the C library's, and is listed
// until then (a busy machine stretches the moment). A thread that ended leaves the list soon;
// one stuck in the sound library never does, which this long shows.
constexpr int LeaveMs = 3000;

void printThreads(const char* when, bool awaitSoundsEnd = false)
{
    std::optional<QStringList> names = TestSystem::threadNames();
    QElapsedTimer waited;
    waited.start();
    while (awaitSoundsEnd && names && names->contains(u"sound") && waited.elapsed() < LeaveMs) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        names = TestSystem::threadNames();
    }
    const QString line = names ? names->join(u'\t') : QStringLiteral("(the system does not tell)");
    std::printf("%s\t%s\n", when, line.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    bool threads = false;
    {
        QGuiApplication app(argc, argv);
        QStringList commands = app.arguments().mid(1);
        threads = !commands.isEmpty() && commands.first() == u"--threads";
        if (threads)
            commands.removeFirst();
        std::unique_ptr<MediaControl> media;
        if (!commands.isEmpty() && commands.first().startsWith(QLatin1String("--margin="))) {
            const int margin = commands.takeFirst().mid(9).toInt();
            media =
                std::make_unique<CommandMediaControl>(std::make_unique<SinkAudioPlayer>(margin), systemFileSystem());
        } else {
            media = makeSystemMediaControl(QStringLiteral(QUORREL_MODULE_DIR), systemFileSystem());
        }
        for (const QString& command : commands) {
            QElapsedTimer timer;
            timer.start();
            const std::uint32_t result = media->sendString(command);
            std::printf("%u\t%lld\t%s\n", unsigned(result), static_cast<long long>(timer.elapsed()),
                        media->errorText(result).toUtf8().constData());
            std::fflush(stdout);
        }
        if (threads)
            printThreads("running");
    }
    if (threads)
        printThreads("ended", true);
    return 0;
}
