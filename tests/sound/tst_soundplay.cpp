// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Playback through a real sound server (./test.sh starts a private one with a null sink),
// and the same interface with no server to reach.
#include "commandmediacontrol.h"
#include "filesystem.h"
#include "mci.h"
#include "sinkaudioplayer.h"
#include "soundserverenv.h"
#include "testenv.h"
#include "wavbuilder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace WavBuilder;

class tst_SoundPlay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void playWaitsForTheEnd_data();
    void playWaitsForTheEnd();
    void eventsGoOnWhilePlaying();
    void stalledPlaybackTimesOut();
    void noServerFailsAtOnce();
    void hungServerDoesNotHang();
    void soundThreadEndsWithTheProgram();

private:
    QString writeTone(const QString& name, int channels, int rate, int bits, int ms);
    QTemporaryDir m_dir;
};

void tst_SoundPlay::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

QString tst_SoundPlay::writeTone(const QString& name, int channels, int rate, int bits, int ms)
{
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(tone(channels, rate, bits, ms)) < 0)
        return {};
    return path;
}

namespace {

bool serverReady()
{
    return qEnvironmentVariable("QUORREL_PULSE_READY") == QLatin1String("1");
}

constexpr auto NoServer = "No sound server: run the tests through ./test.sh, which starts a private PulseAudio";

} // namespace

void tst_SoundPlay::playWaitsForTheEnd_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("bits");
    QTest::newRow("16-bit mono 22050") << 1 << 22050 << 16;
    QTest::newRow("8-bit stereo 11025") << 2 << 11025 << 8;
    QTest::newRow("16-bit stereo 44100") << 2 << 44100 << 16;
}

void tst_SoundPlay::playWaitsForTheEnd()
{
    QUORREL_REQUIRE_SERVICE(serverReady(), NoServer);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(int, bits);
    const QString path =
        writeTone(QStringLiteral("half%1.wav").arg(QTest::currentDataTag()).remove(' '), channels, rate, bits, 500);
    QVERIFY(!path.isEmpty());
    const QString name = path;

    const std::unique_ptr<MediaControl> media =
        makeSystemMediaControl(QStringLiteral(QUORREL_MODULE_DIR), systemFileSystem());
    QCOMPARE(media->sendString("Open " + name), 0u);
    QElapsedTimer timer;
    timer.start();
    const std::uint32_t played = media->sendString("Play " + name + " wait");
    const qint64 ms = timer.elapsed();
    QVERIFY2(played == 0, qPrintable(media->errorText(played)));
    QVERIFY2(ms >= 400 && ms <= 3000, qPrintable(QString::number(ms)));
    QCOMPARE(media->sendString("Close " + name), 0u);
}

// The wait is a local event loop, so the window can still repaint while the sound plays.
void tst_SoundPlay::eventsGoOnWhilePlaying()
{
    QUORREL_REQUIRE_SERVICE(serverReady(), NoServer);
    const QString path = writeTone(QStringLiteral("events.wav"), 1, 22050, 16, 500);
    const QString name = path;
    const std::unique_ptr<MediaControl> media =
        makeSystemMediaControl(QStringLiteral(QUORREL_MODULE_DIR), systemFileSystem());
    QCOMPARE(media->sendString("Open " + name), 0u);

    bool playing = false;
    bool firedWhilePlaying = false;
    QTimer::singleShot(100, this, [&] { firedWhilePlaying = playing; });
    playing = true;
    QCOMPARE(media->sendString("Play " + name + " wait"), 0u);
    playing = false;
    QVERIFY(firedWhilePlaying);
    QCOMPARE(media->sendString("Close " + name), 0u);
}

// With no margin left the wait ends early: the guard that keeps a stalled server from
// hanging the program.
void tst_SoundPlay::stalledPlaybackTimesOut()
{
    QUORREL_REQUIRE_SERVICE(serverReady(), NoServer);
    const QString path = writeTone(QStringLiteral("long.wav"), 1, 22050, 16, 2000);
    const QString name = path;
    CommandMediaControl media(std::make_unique<SinkAudioPlayer>(-1900), systemFileSystem());
    QCOMPARE(media.sendString("Open " + name), 0u);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(media.sendString("Play " + name + " wait"), code(MciError::Timeout));
    QVERIFY2(timer.elapsed() < 1500, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(media.sendString("Close " + name), 0u);
}

// In a process of its own, with the sound server set to a socket that does not exist.
void tst_SoundPlay::noServerFailsAtOnce()
{
    const QString path = writeTone(QStringLiteral("noserver.wav"), 1, 22050, 16, 500);
    QProcess child;
    child.setProcessEnvironment(soundServerEnvironment(m_dir.path(), m_dir.filePath("no-such-socket")));
    child.start(QStringLiteral(MCIPLAY_PATH), {"Open " + path, "Play " + path + " wait", "Close " + path});
    QVERIFY(child.waitForFinished(15000));
    const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[0].startsWith("0\t"));
    const QList<QByteArray> play = lines[1].split('\t');
    QCOMPARE(play.size(), 3);
    QCOMPARE(play[0].toUInt(), code(MciError::NoAudioOutput));
    QVERIFY(!play[2].isEmpty());
    QVERIFY2(play[1].toInt() < 5000, play[1].constData());
    QVERIFY(lines[2].startsWith("0\t"));
}

// A server that takes the connection and never answers: the sound library waits for it
// far longer than any sound lasts, so the play gives up after its margin and says so.
void tst_SoundPlay::hungServerDoesNotHang()
{
    const QString path = writeTone(QStringLiteral("hung.wav"), 1, 22050, 16, 500);
    // Listening but never reading: with no event loop running here the connection is not
    // even accepted, and nothing ever answers it.
    const QString socketPath = m_dir.filePath("mute-socket");
    QLocalServer mute;
    QVERIFY2(mute.listen(socketPath), qPrintable(mute.errorString()));
    QProcess child;
    child.setProcessEnvironment(soundServerEnvironment(m_dir.path(), socketPath));
    child.start(QStringLiteral(MCIPLAY_PATH),
                {"--margin=500", "Open " + path, "Play " + path + " wait", "Play " + path + " wait", "Close " + path});
    QByteArray out;
    QElapsedTimer timer;
    timer.start();
    while (out.count('\n') < 4 && timer.elapsed() < 10000 && child.state() != QProcess::NotRunning) {
        child.waitForReadyRead(200);
        out += child.readAllStandardOutput();
    }
    // The library ends its own wait for the server much later; the test does not wait for that.
    child.kill();
    child.waitForFinished(5000);
    const QList<QByteArray> lines = out.trimmed().split('\n');
    QCOMPARE(lines.size(), 4);
    for (int i : {1, 2}) {
        const QList<QByteArray> play = lines[i].split('\t');
        QCOMPARE(play.size(), 3);
        QCOMPARE(play[0].toUInt(), code(MciError::OutputNotAnswering));
        QVERIFY(!play[2].isEmpty());
        QVERIFY2(play[1].toInt() < 4000, play[1].constData());
    }
    QVERIFY(lines[3].startsWith("0\t"));
}

// A sound played to its end through the real server: its sink is deleted on the sound thread
// and the thread has ended once the application has, and the program ends by itself.
void tst_SoundPlay::soundThreadEndsWithTheProgram()
{
    QUORREL_REQUIRE_SERVICE(serverReady(), NoServer);
    const QString path = writeTone(QStringLiteral("exit.wav"), 1, 22050, 16, 300);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(MCIPLAY_PATH), {"--threads", "Open " + path, "Play " + path + " wait", "Close " + path});
    QVERIFY(child.waitForFinished(15000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
    QCOMPARE(lines.size(), 5);
    QVERIFY2(lines[1].startsWith("0\t"), lines[1].constData());
    QVERIFY2(lines[3].split('\t').contains("sound"), lines[3].constData());
    QVERIFY2(lines[4].startsWith("ended\t") && !lines[4].split('\t').contains("sound"), lines[4].constData());
}

QTEST_MAIN(tst_SoundPlay)
#include "tst_soundplay.moc"
