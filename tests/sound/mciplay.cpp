// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Sends each argument as one command to the system's sound interface and prints, per
// command, the code, the milliseconds it took and the error text, tab-separated. Lets a
// test run the interface in a process of its own, with its own sound server settings.
// A first argument --margin=MS gives the player that margin instead of its own. A first
// argument --threads prints the process's threads ("running", then their names, tab-separated)
// after the commands, and again ("ended") once the players and the application have ended.
#include "commandmediacontrol.h"
#include "mci.h"
#include "sinkaudioplayer.h"
#include "testsystem.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>

namespace {

void printThreads(const char* when)
{
    const std::optional<QStringList> names = TestSystem::threadNames();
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
            media = std::make_unique<CommandMediaControl>(std::make_unique<SinkAudioPlayer>(margin));
        } else {
            media = makeSystemMediaControl(QStringLiteral(QUORREL_MODULE_DIR));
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
        printThreads("ended");
    return 0;
}
