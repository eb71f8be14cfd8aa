// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A test file on a share whose record locks do not reach other computers: the editor says so
// once, when it opens the file, and then works as anywhere else.
#include "editorlock.h"
#include "plainview.h"
#include "testfilebuilder.h"

#include <QTemporaryDir>
#include <QTest>

class tst_EditorOnShare : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void toldOnceAtOpening_data();
    void toldOnceAtOpening();
    void readOnlyIsNotTold();
    void lockReadBackAfterThePause_data();
    void lockReadBackAfterThePause();
    void lockReadBackBeforeTheFirstWrite();
};

namespace {

// The pauses the editor made for the share's caches, in milliseconds, and what happened in them.
std::vector<int> paused;
std::function<void()> duringPause;

// Another editor, on another computer, whose exclusive create of the lock won over ours.
LockHolder otherEditor()
{
    LockHolder other = EditorLock::ourselves();
    other.account = QStringLiteral("bob");
    other.fullName = QStringLiteral("Bob Other");
    other.host = QStringLiteral("lab-12");
    other.machineId = "another machine";
    other.token = "bob's own";
    return other;
}

bool writeLock(const QString& testFile, const LockHolder& holder)
{
    QFile lock(EditorLock::pathFor(testFile));
    return lock.open(QIODevice::WriteOnly | QIODevice::Truncate) && lock.write(EditorLock::encode(holder)) > 0;
}

int toldCount(const FakeDialogs& dialogs)
{
    int told = 0;
    for (const QString& text : dialogs.shownTexts())
        told += text.contains(QStringLiteral("whose locks do not reach other computers"));
    return told;
}

} // namespace

void tst_EditorOnShare::init()
{
    paused.clear();
    duringPause = {};
    EditorLock::pause = [](int ms) {
        paused.push_back(ms);
        if (duringPause)
            duringPause();
    };
}

void tst_EditorOnShare::cleanup()
{
    EditorLock::pause = [](int) {};
}

void tst_EditorOnShare::toldOnceAtOpening_data()
{
    QTest::addColumn<QString>("type"); // the folder's file system; empty: this machine's disk
    QTest::addColumn<QString>("options");
    QTest::addColumn<bool>("told");
    QTest::newRow("local disk") << QString() << QString() << false;
    QTest::newRow("nfs, locks at the server") << "nfs4"
                                              << "rw,vers=4.2,local_lock=none" << false;
    QTest::newRow("nfs, locks kept here") << "nfs"
                                          << "rw,vers=3,local_lock=all" << true;
    QTest::newRow("cifs") << "cifs"
                          << "rw,vers=3.1.1" << false;
    QTest::newRow("smb3 without byte-range locks") << "smb3"
                                                   << "rw,nobrl" << true;
    QTest::newRow("fuse.sshfs") << "fuse.sshfs"
                                << "rw,user_id=1000" << true;
    QTest::newRow("fuse.smbnetfs") << "fuse.smbnetfs"
                                   << "rw" << true;
}

void tst_EditorOnShare::toldOnceAtOpening()
{
    QFETCH(QString, type);
    QFETCH(QString, options);
    QFETCH(bool, told);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("test.txt"));
    QVERIFY(writeTestFile(file, numberedTest(3)));
    StoreFixture f;
    if (!type.isEmpty())
        f.files.playShare(dir.path(), type, options);
    f.dialogs.setAutoAcceptOk(true);
    f.open(file);
    QVERIFY(f.dialogs.problems().isEmpty());
    QVERIFY(f.store.holdsLockFile()); // its lock file the other computers' editors do see
    QCOMPARE(toldCount(f.dialogs), told ? 1 : 0);
    // On a share the lock is read back once the attributes this computer keeps have run out;
    // on this computer's own disk nobody waits.
    QCOMPARE(paused.size(), size_t(type.isEmpty() ? 0 : 1));
    if (!type.isEmpty())
        QVERIFY(paused.front() > f.files.mountOf(file).attributeCacheMs);
    if (told) {
        const QString text = f.dialogs.shown().at(1).text;
        QVERIFY2(text.startsWith(QDir::toNativeSeparators(file) + QStringLiteral(" is on a network file system (") +
                                 type + u')'),
                 qPrintable(text));
    }
    // Saves and moves between records say nothing more.
    f.store.Next();
    f.view.setBoxText(0, QStringLiteral("Changed question"));
    f.store.Next();
    f.store.Previous();
    QVERIFY(f.store.Exit());
    QVERIFY(f.dialogs.problems().isEmpty());
    QCOMPARE(toldCount(f.dialogs), told ? 1 : 0);
    QVERIFY(fileBytes(file).contains("Changed question"));
}

// An editor that only reads holds nobody off, and has nothing to say about it.
void tst_EditorOnShare::readOnlyIsNotTold()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("test.txt"));
    QVERIFY(writeTestFile(file, numberedTest(2)));
    LockHolder running = EditorLock::ourselves();
    running.machineId = "another machine";
    QFile lock(EditorLock::pathFor(file));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    QVERIFY(lock.write(EditorLock::encode(running)) > 0);
    lock.close();
    StoreFixture f;
    f.files.playShare(dir.path(), QStringLiteral("fuse.sshfs"));
    f.dialogs.answerOpen(file).answerMessage(MsgAnswer::ReadOnly);
    f.store.OpenFile_Click();
    QVERIFY(f.dialogs.problems().isEmpty());
    QVERIFY(f.store.readOnly());
    QCOMPARE(toldCount(f.dialogs), 0);
}

// Two editors that create the lock at once on a share may both be told the file was theirs;
// the one whose bytes are not in it after the pause opens read-only and says whose it is.
void tst_EditorOnShare::lockReadBackAfterThePause_data()
{
    QTest::addColumn<bool>("replaced"); // the other's lock stands where ours was; else ours is gone
    QTest::newRow("another editor's lock") << true;
    QTest::newRow("removed") << false;
}

void tst_EditorOnShare::lockReadBackAfterThePause()
{
    QFETCH(bool, replaced);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("test.txt"));
    QVERIFY(writeTestFile(file, numberedTest(2)));
    const QByteArray before = fileBytes(file);
    const QString lock = EditorLock::pathFor(file);
    duringPause = [&] { QVERIFY(replaced ? writeLock(file, otherEditor()) : QFile::remove(lock)); };
    StoreFixture f;
    f.files.playShare(dir.path(), QStringLiteral("smb3"), QStringLiteral("rw,actimeo=2"));
    f.dialogs.setAutoAcceptOk(true);
    f.open(file);
    QCOMPARE(paused, std::vector<int>{2500});
    QVERIFY(f.store.readOnly());
    QVERIFY(!f.store.holdsLockFile());
    const QString text = f.dialogs.shown().at(1).text;
    if (replaced) {
        QVERIFY2(text.startsWith(QStringLiteral("Another editor made its lock on this test file at the same moment as "
                                                "this one: it is open in the editor of Bob Other (bob) on lab-12")),
                 qPrintable(text));
        QVERIFY(text.endsWith(QStringLiteral(" It is opened read-only.")));
    } else {
        QVERIFY2(text.startsWith(QStringLiteral("The lock file %1 was replaced or removed").arg(lock)),
                 qPrintable(text));
    }
    f.view.setBoxText(0, QStringLiteral("Changed question"));
    f.store.Next();
    QVERIFY(f.store.Exit());
    QCOMPARE(fileBytes(file), before);
    // The other's lock is not ours to remove.
    QCOMPARE(QFile::exists(lock), replaced);
    if (replaced)
        QCOMPARE(EditorLock::decode(fileBytes(lock))->token, QByteArray("bob's own"));
}

// A lock that another editor's overwrote later still is found before the first write: nothing
// is written, what was typed stays, and the file is written no more from here.
void tst_EditorOnShare::lockReadBackBeforeTheFirstWrite()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("test.txt"));
    QVERIFY(writeTestFile(file, numberedTest(2)));
    const QByteArray before = fileBytes(file);
    StoreFixture f;
    f.dialogs.setAutoAcceptOk(true);
    f.open(file);
    QVERIFY(f.store.holdsLockFile());
    QVERIFY(writeLock(file, otherEditor()));
    const size_t shown = f.dialogs.shown().size();
    f.view.setBoxText(0, QStringLiteral("Changed question"));
    f.store.Next();
    QCOMPARE(f.dialogs.shown().size(), shown + 1);
    const QString text = f.dialogs.shown().back().text;
    QVERIFY2(text.startsWith(QStringLiteral("Another editor made its lock")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("This change is not saved into the test file")));
    QCOMPARE(f.view.boxText(0), QStringLiteral("Changed question"));
    QVERIFY(f.store.readOnly());
    QVERIFY(f.store.Exit());
    QCOMPARE(fileBytes(file), before);
    QCOMPARE(EditorLock::decode(fileBytes(EditorLock::pathFor(file)))->token, QByteArray("bob's own"));
}

QTEST_GUILESS_MAIN(tst_EditorOnShare)
#include "tst_editoronshare.moc"
