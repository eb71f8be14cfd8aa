// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Sends each argument as one command to the system's sound interface and prints, per
// command, the code, the milliseconds it took and the error text, tab-separated. Lets a
// test run the interface in a process of its own, with its own sound server settings.
// A first argument --margin=MS gives the player that margin instead of its own.
#include "commandmediacontrol.h"
#include "mci.h"
#include "sinkaudioplayer.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QStringList commands = app.arguments().mid(1);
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
    return 0;
}
