// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One process saves records in place in a loop while this one loads the test file in a loop,
// as a learner's runner would: no load may ever meet a record half old, half new. Bounded in
// loads and in time; the closing line says how many loads met how many saves.
#include "filesystem.h"
#include "recordjournal.h"
#include "testfile.h"
#include "testfilebuilder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

// A record as the saver writes it: its five texts one and the same run of one letter.
bool whole(const QuestionRow& row)
{
    const QString& q = row.question;
    if (q.size() != 200 || q.count(q.front()) != q.size())
        return false;
    return std::all_of(row.answers.cbegin(), row.answers.cend(), [&](const QString& a) { return a == q; });
}

} // namespace

class tst_SaveWhileLoading : public QObject
{
    Q_OBJECT
private slots:
    void noRecordMixed();
    void manyLoadersNeverStarveTheSave();
};

namespace {

bool writeSharedTest(const QString& path, int questions = 9)
{
    std::vector<TestRecord> records{headerRecord(QStringLiteral("Shared"), QStringLiteral("20"))};
    for (int k = 1; k <= questions; ++k)
        records.push_back(questionRecord({QString(200, u'a'),
                                          QString(200, u'a'),
                                          QString(200, u'a'),
                                          QString(200, u'a'),
                                          QString(200, u'a'),
                                          QString::number(k),
                                          {}}));
    return writeTestFile(path, records);
}

// The saver of savechild.cpp on path, once it has the file open.
void startSaver(QProcess& saver, const QString& path)
{
    saver.start(QStringLiteral(SAVE_CHILD), {path});
    QVERIFY(saver.waitForStarted(10000));
    while (!saver.canReadLine())
        QVERIFY2(saver.waitForReadyRead(10000), "the saver did not open the file");
    QCOMPARE(saver.readLine(), QByteArray("r\n"));
}

} // namespace

void tst_SaveWhileLoading::noRecordMixed()
{
    constexpr int Loads = 3000;
    constexpr int Changes = 300; // loads that found the file changed since the load before
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shared.txt"));
    QVERIFY(writeSharedTest(path));

    QProcess saver;
    startSaver(saver, path);
    if (QTest::currentTestFailed())
        return;

    int loads = 0;
    int changes = 0;
    int mixed = 0;
    QStringList refusals;
    QString last;
    const QDeadlineTimer deadline(120000);
    while ((loads < Loads || changes < Changes) && !deadline.hasExpired() && saver.state() == QProcess::Running) {
        const TestFile::LoadResult loaded = TestFile::load(systemFileSystem(), path, CodePage());
        ++loads;
        if (!loaded.content) {
            refusals << loaded.problems.front().message;
            continue;
        }
        QString seen;
        for (int r = 0; r < loaded.content->questions.size(); ++r) {
            const QuestionRow row = loaded.content->questions.row(r);
            if (!whole(row))
                ++mixed;
            seen += row.question.front();
        }
        if (!last.isEmpty() && seen != last)
            ++changes;
        last = seen;
    }
    QVERIFY(writeTestFile(dir.filePath(QStringLiteral("stop")), {}));
    QVERIFY(saver.waitForFinished(30000));
    QCOMPARE(saver.exitCode(), 0);
    const qint64 saves = saver.readAll().trimmed().toLongLong();
    std::printf("Save while loading: %d loads met %lld saves (%d of them changed the file); %d records mixed, %d "
                "loads refused.\n",
                loads, saves, changes, mixed, int(refusals.size()));
    QCOMPARE(mixed, 0);
    QVERIFY2(refusals.isEmpty(), qPrintable(refusals.join(u'\n')));
    QVERIFY2(loads >= Loads && changes >= Changes, "the time ran out before enough loads met enough saves");
    QVERIFY(!QFileInfo::exists(RecordJournal::pathFor(path)));
}

// A class's runners loading at once keep the file shared-locked between them, one lock
// overlapping the next. A waiting save holds the turn, so the loads that come after it wait
// and it gets the file within its 2 s: the saver never has to ask for Retry (it would end 5).
// The loads go on for longer than a save waits before it asks, so a starved save would ask.
void tst_SaveWhileLoading::manyLoadersNeverStarveTheSave()
{
    constexpr int Loaders = 12;
    constexpr int Questions = 100; // each load holds its lock a while
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shared.txt"));
    QVERIFY(writeSharedTest(path, Questions));

    QProcess saver;
    startSaver(saver, path);
    if (QTest::currentTestFailed())
        return;
    std::atomic<int> refused{0};
    std::atomic<int> loads{0};
    {
        const QDeadlineTimer deadline(3 * RecordJournal::LockWaitMs);
        std::vector<std::jthread> loaders;
        for (int i = 0; i < Loaders; ++i)
            loaders.emplace_back([&] {
                while (!deadline.hasExpired()) {
                    if (!TestFile::load(systemFileSystem(), path, CodePage()).content)
                        ++refused;
                    ++loads;
                }
            });
    }
    QVERIFY(writeTestFile(dir.filePath(QStringLiteral("stop")), {}));
    QVERIFY(saver.waitForFinished(30000));
    const qint64 saves = saver.readAll().trimmed().toLongLong();
    std::printf("Many loaders: %d loads on %d threads met %lld saves; %d loads refused.\n", loads.load(), Loaders,
                saves, refused.load());
    QCOMPARE(saver.exitStatus(), QProcess::NormalExit);
    QCOMPARE(saver.exitCode(), 0); // 5: a save had to ask
    QVERIFY(saves > 0);
    QCOMPARE(refused.load(), 0);
}

QTEST_GUILESS_MAIN(tst_SaveWhileLoading)
#include "tst_savewhileloading.moc"
