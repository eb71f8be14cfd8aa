// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Removing a state file: only the name itself goes (never a folder, never what a link points
// at), the removal is flushed to the disk, and only absence, or a file system that has no way
// to flush a folder, counts as done without both. The crash states of the removals are in
// tst_crashstates.
#include "fakefilesystem.h"
#include "localfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

class tst_Removal : public QObject
{
    Q_OBJECT
private slots:
    void removeUnlessAbsent_data();
    void removeUnlessAbsent();
};

void tst_Removal::removeUnlessAbsent_data()
{
    QTest::addColumn<QString>("standing"); // what stands under the name
    QTest::addColumn<int>("failing");      // a call of the fake that fails, as a FileCall; -1: none
    QTest::addColumn<int>("error");        // and how
    QTest::addColumn<bool>("removed");     // true: done, the name is gone; false: a failure with a reason
    const int none = -1;
    const int unlink = int(FileCall::Unlink);
    const int flush = int(FileCall::SyncFolder);
    QTest::newRow("a file") << "file" << none << 0 << true;
    QTest::newRow("nothing") << "nothing" << none << 0 << true;
    QTest::newRow("a file on the way to the name") << "under a file" << none << 0 << true;
    QTest::newRow("a link: the link goes, its file stays") << "link" << none << 0 << true;
    QTest::newRow("a link to nothing") << "dangling link" << none << 0 << true;
    QTest::newRow("an empty folder stays") << "folder" << none << 0 << false;
    QTest::newRow("the removal refused") << "file" << unlink << EACCES << false;
    QTest::newRow("the folder's flush fails") << "file" << flush << EIO << false;
    QTest::newRow("a folder cannot be flushed here") << "file" << flush << ENOTSUP << true;
    QTest::newRow("a folder cannot be flushed here (EINVAL)") << "file" << flush << EINVAL << true;
}

void tst_Removal::removeUnlessAbsent()
{
    QFETCH(QString, standing);
    QFETCH(int, failing);
    QFETCH(int, error);
    QFETCH(bool, removed);
    const int flush = int(FileCall::SyncFolder);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("kept.txt"));
    QString name = dir.filePath(QStringLiteral("quorrel.fil"));
    {
        QFile f(standing == u"file" || standing == u"under a file" ? name : target);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("\"/tests/a.txt\"\r\n") > 0);
    }
    if (standing == u"under a file")
        name += QStringLiteral("/autohelp.fil");
    if (standing == u"link" || standing == u"dangling link")
        QVERIFY(QFile::link(standing == u"link" ? target : dir.filePath(QStringLiteral("gone")), name));
    if (standing == u"folder")
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("quorrel.fil")));
    FakeFileSystem files;
    if (failing >= 0)
        files.failNext(FileCall(failing), error);

    QString reason;
    QCOMPARE(LocalFile::removeUnlessAbsent(files, name, &reason), removed);

    const bool gone = !QFileInfo(name).exists() && !QFileInfo(name).isSymLink();
    if (removed) {
        QVERIFY2(reason.isEmpty(), qPrintable(reason));
        QVERIFY(gone);
    } else {
        QCOMPARE(reason, fileErrorText(failing >= 0 ? error : EISDIR));
        // A removal whose flush failed has happened, but may not outlast a power cut.
        QCOMPARE(gone, failing == flush);
    }
    QVERIFY(QFileInfo::exists(target) || standing == u"file" || standing == u"under a file");
    // A name that went is flushed through the folder that held it, and only then.
    const bool unlinked = !files.events().empty() && files.events().front().kind == FileEvent::Kind::Unlink;
    QCOMPARE(files.calls(FileCall::SyncFolder), unlinked ? 1 : 0);
    if (unlinked && failing != flush) {
        QCOMPARE(files.events().back().kind, FileEvent::Kind::SyncFolder);
        QCOMPARE(files.events().back().path, recordedPath(dir.path()));
    }
}

QTEST_GUILESS_MAIN(tst_Removal)
#include "tst_removal.moc"
