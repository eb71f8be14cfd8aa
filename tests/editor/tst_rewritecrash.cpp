// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testfilebuilder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <thread>

// Kills a rewrite of the test file at points spread over its whole length: the file
// must then be the old or the new content, byte for byte, never anything between.
class tst_RewriteCrash : public QObject
{
    Q_OBJECT
private slots:
    void killedAnywhere_data();
    void killedAnywhere();

private:
    QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void restore(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    // Starts the child and waits until it is about to rewrite; the clock then runs from there.
    bool startChild(QProcess& child, const QString& path, const QString& mode)
    {
        child.start(QStringLiteral(REWRITE_CHILD), {path, mode});
        if (!child.waitForStarted(10000))
            return false;
        while (!child.canReadLine())
            if (!child.waitForReadyRead(10000))
                return false;
        return child.readLine() == "r\n";
    }
};

void tst_RewriteCrash::killedAnywhere_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("trials");
    QTest::newRow("Delete of record 2") << "delete" << 150;
    QTest::newRow("rewrite at Exit") << "exit" << 100;
}

void tst_RewriteCrash::killedAnywhere()
{
    QFETCH(QString, mode);
    QFETCH(int, trials);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.txt"));
    QVERIFY(writeTestFile(path, numberedTest(2999), QByteArray(700, 'x')));
    const QByteArray oldBytes = read(path);
    QByteArray newBytes = oldBytes.first(3000 * 1382);
    if (mode == u"delete")
        newBytes.remove(1382, 1382);

    // How long a whole rewrite takes here.
    std::vector<qint64> durations;
    for (int i = 0; i < 3; ++i) {
        restore(path, oldBytes);
        QProcess child;
        QVERIFY(startChild(child, path, mode));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(child.waitForFinished(30000));
        durations.push_back(clock.nsecsElapsed());
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(read(path), newBytes);
    }
    std::sort(durations.begin(), durations.end());
    qint64 span = durations[1] * 5 / 4;

    // The parent sleeps rather than spins, so that on a machine with few cores it leaves them
    // to the child. Where every kill still lands before the rename (the child runs slower
    // while it is being watched), the kills spread over a longer time, a bounded number of times.
    int old = 0, renewed = 0;
    for (int round = 0; round < 5 && (old == 0 || renewed == 0); ++round, span *= 2) {
        for (int t = 0; t < trials; ++t) {
            restore(path, oldBytes);
            QProcess child;
            QVERIFY(startChild(child, path, mode));
            const qint64 delay = span * t / trials;
            std::this_thread::sleep_for(std::chrono::nanoseconds(delay));
            child.kill();
            QVERIFY(child.waitForFinished(30000));
            const QByteArray now = read(path);
            if (now == oldBytes)
                ++old;
            else if (now == newBytes)
                ++renewed;
            else
                QFAIL(qPrintable(QStringLiteral("trial %1 (killed after %2 us) left %3 bytes, neither old nor new")
                                     .arg(t)
                                     .arg(delay / 1000)
                                     .arg(now.size())));
        }
    }
    qInfo("%d trials: %d left the old file, %d the new", old + renewed, old, renewed);
    // The kills must have landed before and after the file changed, not all on one side.
    QVERIFY(old > 0);
    QVERIFY(renewed > 0);
}

QTEST_GUILESS_MAIN(tst_RewriteCrash)
#include "tst_rewritecrash.moc"
