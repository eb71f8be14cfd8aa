// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound thread ends with the program: nothing of ours still runs while the process takes
// its libraries down. Run in a process of its own (mciplay), with no sound server to reach or
// one that never answers, so that no real server is needed.
#include "mcierror.h"
#include "soundserverenv.h"
#include "testsystem.h"
#include "wavbuilder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace WavBuilder;

class tst_SoundExit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void soundThreadEnds_data();
    void soundThreadEnds();

private:
    QTemporaryDir m_dir;
};

namespace {

// The thread names of one "running" or "ended" line of mciplay --threads.
QStringList threadsOf(const QList<QByteArray>& lines, const QByteArray& when)
{
    for (const QByteArray& line : lines) {
        QStringList fields = QString::fromUtf8(line).split(u'\t');
        if (fields.takeFirst() == QString::fromLatin1(when))
            return fields;
    }
    return {QStringLiteral("<no %1 line>").arg(QString::fromLatin1(when))};
}

} // namespace

void tst_SoundExit::initTestCase()
{
    QVERIFY(m_dir.isValid());
    if (!TestSystem::threadNames())
        QSKIP("this system does not list a process's threads");
}

void tst_SoundExit::soundThreadEnds_data()
{
    QTest::addColumn<bool>("hung");      // a server that takes the connection and never answers
    QTest::addColumn<int>("played");     // the play's outcome
    QTest::addColumn<bool>("leftAlone"); // the thread still runs once the application has ended
    QTest::newRow("no server") << false << int(code(MciError::NoAudioOutput)) << false;
    QTest::newRow("a hung server") << true << int(code(MciError::OutputNotAnswering)) << true;
}

// The thread that served every player ends once the application has; one stuck in a hung
// server is waited for a short while only, and left behind, so the exit never hangs on it.
void tst_SoundExit::soundThreadEnds()
{
    QFETCH(bool, hung);
    QFETCH(int, played);
    QFETCH(bool, leftAlone);
    const QString wav = m_dir.filePath(QStringLiteral("tone.wav"));
    QFile f(wav);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QVERIFY(f.write(tone(1, 22050, 16, 300)) > 0);
    f.close();
    const QString socketPath = m_dir.filePath(hung ? "mute-socket" : "no-such-socket");
    // Listening but never reading: nothing ever answers the connection.
    QLocalServer mute;
    if (hung)
        QVERIFY2(mute.listen(socketPath), qPrintable(mute.errorString()));

    QProcess child;
    child.setProcessEnvironment(soundServerEnvironment(m_dir.path(), socketPath));
    child.start(QStringLiteral(MCIPLAY_PATH),
                {"--threads", "--margin=500", "Open " + wav, "Play " + wav + " wait", "Close " + wav});
    // The sound library of a hung server holds the process's very end far longer (its own
    // wait for the server); what is ours is over once the "ended" line is out.
    QByteArray out;
    QElapsedTimer timer;
    timer.start();
    while (!out.contains("\nended") && timer.elapsed() < 20000 && child.state() != QProcess::NotRunning) {
        child.waitForReadyRead(200);
        out += child.readAllStandardOutput();
    }
    // Without a server nothing holds the end: the process ends by itself, and well (a
    // sanitizer's report at the exit fails it).
    if (!hung) {
        QVERIFY(child.waitForFinished(15000));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 child.readAllStandardError().constData());
    }
    out += child.readAllStandardOutput();
    child.kill();
    child.waitForFinished(5000);
    const QList<QByteArray> lines = out.trimmed().split('\n');
    QVERIFY2(lines.size() == 5, out.constData());
    QCOMPARE(lines[1].split('\t').value(0).toInt(), played);
    // The thread ran, or the check after the end would prove nothing.
    QVERIFY2(threadsOf(lines, "running").contains(u"sound"), lines[3].constData());
    QVERIFY2(threadsOf(lines, "ended").contains(u"sound") == leftAlone, lines[4].constData());
}

QTEST_GUILESS_MAIN(tst_SoundExit)
#include "tst_soundexit.moc"
