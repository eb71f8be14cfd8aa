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
    void toldOnceAtOpening_data();
    void toldOnceAtOpening();
    void readOnlyIsNotTold();
};

namespace {

int toldCount(const FakeDialogs& dialogs)
{
    int told = 0;
    for (const QString& text : dialogs.shownTexts())
        told += text.contains(QStringLiteral("whose locks do not reach other computers"));
    return told;
}

} // namespace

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

QTEST_GUILESS_MAIN(tst_EditorOnShare)
#include "tst_editoronshare.moc"
