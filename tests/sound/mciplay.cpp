// Sends each argument as one command to the system's sound interface and prints, per
// command, the code, the milliseconds it took and the error text, tab-separated. Lets a
// test run the interface in a process of its own, with its own sound server settings.
#include "ansicodec.h"
#include "mci.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const std::unique_ptr<MediaControl> media = makeSystemMediaControl();
    for (const QString& command : app.arguments().mid(1)) {
        QElapsedTimer timer;
        timer.start();
        const std::uint32_t result = media->sendString(AnsiCodec::encode(command));
        std::printf("%u\t%lld\t%s\n", unsigned(result), static_cast<long long>(timer.elapsed()),
                    media->errorText(result).toUtf8().constData());
        std::fflush(stdout);
    }
    return 0;
}
