// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakefilesystem.h"
#include "mounts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Mounts::Kind;

// Checks how the mount a file lives on is told from its device number, its path and the mount
// table, and what that mount is then taken to promise about locks, owners and appends. matching()
// works on the fixed text in Table, thisMachineIsLocal() on the running system, fakePlaysShare()
// on a fake that overlays one folder, and attributeCache() on a single entry filled in by hand.
// The tests share nothing but that constant text, so none depends on another having run. Kind is
// declared as a metatype because it travels through a column of test data.
Q_DECLARE_METATYPE(Mounts::Kind)

namespace {

// A lab machine's table: its own disk, a share of every kind, a disk bound in a second place,
// a tmpfs bound below a share, an overlay, a memory stick, and lines that are not entries.
constexpr char Table[] =
    "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw,errors=remount-ro\n"
    "23 22 0:21 / /tmp rw,nosuid,nodev shared:2 - tmpfs tmpfs rw,size=1024k\n"
    "24 22 0:45 / /var/lib/docker/merged rw,relatime - overlay overlay rw,lowerdir=/l,upperdir=/u,workdir=/w\n"
    "25 22 0:50 / /mnt/nfs3 rw,relatime shared:10 - nfs server:/export rw,vers=3,addr=10.0.0.1,local_lock=none\n"
    "26 22 0:51 / /mnt/nfs4 rw,relatime shared:11 master:3 - nfs4 server:/export rw,vers=4.2,local_lock=none\n"
    "27 22 0:52 / /mnt/nfs-local rw,relatime - nfs server:/old rw,vers=3,local_lock=all\n"
    "28 22 0:53 / /mnt/cifs rw,relatime - cifs //server/share rw,vers=3.1.1,uid=1000\n"
    "29 22 0:54 / /mnt/smb3 rw,relatime - smb3 //server/share rw,vers=3.1.1,nobrl\n"
    "30 22 0:55 / /home/ann/remote rw,nosuid,nodev,relatime shared:20 - fuse.sshfs ann@server:/srv rw,user_id=1000\n"
    "31 22 0:56 / /home/ann/smb rw,nosuid,nodev - fuse.smbnetfs smbnetfs rw,user_id=1000\n"
    "32 22 8:1 /srv/tests /school/tests rw,relatime shared:1 - ext4 /dev/sda1 rw,errors=remount-ro\n"
    "33 22 8:17 / /media/stick rw - vfat /dev/sdb1 rw,uid=1000\n"
    "34 22 0:57 / /mnt/with\\040blank rw - nfs4 server:/b rw\n"
    "35 25 0:21 /cache /mnt/nfs3/cache rw - tmpfs tmpfs rw\n"
    "36 22 0:5 / /mnt/five rw - fuse.sshfs bob@server:/ rw\n"
    "38 22 0:59 / /var/lib/containers/merged rw - fuse.fuse-overlayfs fuse-overlayfs rw,user_id=0\n"
    "not a line of the table\n"
    "37 22 0:58 / /mnt/cut rw -\n";

} // namespace

// Where a file lives, told from its device and the mount table, and what each kind promises.
class tst_Mounts : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a test with the _data slot of the same name and runs it once per row. Rename
    // both together, or QFETCH finds no data to read.
    void matching_data();
    void matching();
    void thisMachineIsLocal_data();
    void thisMachineIsLocal();
    void fakePlaysShare();
    void attributeCache_data();
    void attributeCache();
};

void tst_Mounts::matching_data()
{
    // Each row must stream its values in this column order and with exactly these types. That is
    // why the device numbers below carry a u suffix: a plain 8 would be an int and not fit a
    // quint32 column.
    QTest::addColumn<quint32>("major");
    QTest::addColumn<quint32>("minor");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("mountPoint");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("locks");
    QTest::addColumn<bool>("owners");
    // True in the local rows and false in every row of a share, whatever its locks and owners say.
    QTest::addColumn<bool>("appends");

    QTest::newRow("ext4 root") << 8u << 1u << "/home/ann/tests/a.txt"
                               << "ext4"
                               << "/" << Kind::Local << true << true << true;
    // Device 8:1 stands on two lines, mounted at "/" and at "/school/tests". Both mount points
    // contain this path, so the longer one has to win.
    QTest::newRow("bind mount of the root disk") << 8u << 1u << "/school/tests/a.txt"
                                                 << "ext4"
                                                 << "/school/tests" << Kind::Local << true << true << true;
    // With an empty path only the device can decide. The text "8:17" begins with "8:1", so
    // comparing the numbers as a text prefix would give the ext4 line. The stick is local and
    // still promises no owners.
    QTest::newRow("8:17 is not 8:1, the device alone") << 8u << 17u << ""
                                                       << "vfat"
                                                       << "/media/stick" << Kind::Local << true << false << true;
    // Device 0:21 is listed twice as well, at /tmp and at /mnt/nfs3/cache; the path picks /tmp.
    QTest::newRow("tmpfs") << 0u << 21u << "/tmp/a.txt"
                           << "tmpfs"
                           << "/tmp" << Kind::Local << true << true << true;
    // The path also lies below the NFS mount at /mnt/nfs3, but the file is local: neither the
    // outer mount point nor its kind may leak into the answer.
    QTest::newRow("tmpfs bound below a share") << 0u << 21u << "/mnt/nfs3/cache/a"
                                               << "tmpfs"
                                               << "/mnt/nfs3/cache" << Kind::Local << true << true << true;
    QTest::newRow("overlay") << 0u << 45u << "/var/lib/docker/merged/etc"
                             << "overlay"
                             << "/var/lib/docker/merged" << Kind::Local << true << true << true;
    // No line of the table has device 0:99, so the search must fall back to the path. Both "/" and
    // the merged folder contain it, and the longer one is taken.
    QTest::newRow("overlay file of a lower layer") << 0u << 99u << "/var/lib/docker/merged/etc/hosts"
                                                   << "overlay"
                                                   << "/var/lib/docker/merged" << Kind::Local << true << true << true;
    QTest::newRow("nfs") << 0u << 50u << "/mnt/nfs3/tests/a.txt"
                         << "nfs"
                         << "/mnt/nfs3" << Kind::Nfs << true << true << false;
    QTest::newRow("nfs4") << 0u << 51u << "/mnt/nfs4/a.txt"
                          << "nfs4"
                          << "/mnt/nfs4" << Kind::Nfs << true << true << false;
    // Compared with the plain nfs row, local_lock=all takes away only the promise about locks;
    // kind, owners and appends stay the same.
    QTest::newRow("nfs keeping its locks here") << 0u << 52u << "/mnt/nfs-local/a"
                                                << "nfs"
                                                << "/mnt/nfs-local" << Kind::Nfs << false << true << false;
    QTest::newRow("cifs") << 0u << 53u << "/mnt/cifs/a.txt"
                          << "cifs"
                          << "/mnt/cifs" << Kind::Smb << true << false << false;
    // The option nobrl does for SMB what local_lock=all does for NFS: the cifs row without it
    // keeps its locks.
    QTest::newRow("smb3 without byte-range locks") << 0u << 54u << "/mnt/smb3/a"
                                                   << "smb3"
                                                   << "/mnt/smb3" << Kind::Smb << false << false << false;
    QTest::newRow("fuse.sshfs") << 0u << 55u << "/home/ann/remote/a.txt"
                                << "fuse.sshfs"
                                << "/home/ann/remote" << Kind::Fuse << false << false << false;
    QTest::newRow("fuse.smbnetfs") << 0u << 56u << "/home/ann/smb/a.txt"
                                   << "fuse.smbnetfs"
                                   << "/home/ann/smb" << Kind::Fuse << false << false << false;
    // The type starts with "fuse." just as sshfs does, yet it must come out as Local with all
    // three promises. The prefix alone therefore cannot settle the kind.
    QTest::newRow("a rootless container's layers")
        << 0u << 59u << "/var/lib/containers/merged/etc"
        << "fuse.fuse-overlayfs"
        << "/var/lib/containers/merged" << Kind::Local << true << true << true;
    QTest::newRow("0:5 is not 0:50, the device alone") << 0u << 5u << ""
                                                       << "fuse.sshfs"
                                                       << "/mnt/five" << Kind::Fuse << false << false << false;
    // The reverse of the row before: a search for 0:50 must not stop at the line for 0:5.
    QTest::newRow("0:50 is not 0:5, the device alone") << 0u << 50u << ""
                                                       << "nfs"
                                                       << "/mnt/nfs3" << Kind::Nfs << true << true << false;
    // The table writes the blank as \040, octal for character 32. It has to be decoded before the
    // path is compared, and the mount point is returned decoded.
    QTest::newRow("a blank in the mount point") << 0u << 57u << "/mnt/with blank/a"
                                                << "nfs4"
                                                << "/mnt/with blank" << Kind::Nfs << true << true << false;
    // Device 0:0 is on no line, so the path decides, and /home/ann/remote beats "/".
    QTest::newRow("device unknown, path under a share") << 0u << 0u << "/home/ann/remote/a.txt"
                                                        << "fuse.sshfs"
                                                        << "/home/ann/remote" << Kind::Fuse << false << false << false;
    // Neither device nor path leads anywhere. The result has an empty type and mount point but
    // still reads as Local with all promises, so callers who must know whether a line was found
    // have to look at the type.
    QTest::newRow("nothing known") << 9u << 9u << ""
                                   << ""
                                   << "" << Kind::Local << true << true << true;
}

void tst_Mounts::matching()
{
    QFETCH(quint32, major);
    QFETCH(quint32, minor);
    QFETCH(QString, path);
    QFETCH(QString, type);
    QFETCH(QString, mountPoint);
    QFETCH(Kind, kind);
    QFETCH(bool, locks);
    QFETCH(bool, owners);
    QFETCH(bool, appends);

    // Table has 18 lines. One is plain prose, and the one numbered 37 ends at the dash, before any
    // type; the other 16 are entries. A line added to Table changes the count below.
    const std::vector<Mounts::Entry> table = Mounts::parseMountInfo(Table);
    QCOMPARE(table.size(), size_t(16)); // the two lines that are no entries passed over
    const Mounts::Mount m = Mounts::find(table, major, minor, path);
    QCOMPARE(m.type, type);
    QCOMPARE(m.mountPoint, mountPoint);
    QCOMPARE(m.kind, kind);
    // share() follows from the kind alone, so the fuse-overlayfs row is no share in spite of its
    // type.
    QCOMPARE(m.share(), kind != Kind::Local);
    QCOMPARE(m.promises.locksAcrossMachines, locks);
    QCOMPARE(m.promises.owners, owners);
    QCOMPARE(m.promises.appendsFromMachines, appends);
}

void tst_Mounts::thisMachineIsLocal_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("/") << QStringLiteral("/");
    QTest::newRow("/tmp") << QStringLiteral("/tmp");
}

// The real mount table, read through the file system of the programs: this machine's own
// folders are on its own disk.
void tst_Mounts::thisMachineIsLocal()
{
#ifndef Q_OS_LINUX
    // QSKIP leaves the function, so nothing below runs on other systems.
    QSKIP("only Linux has a mount table to read");
#endif
    QFETCH(QString, path);
    FileSystem& files = systemFileSystem();
    const Mounts::Mount m = files.mountOf(path);
    // This check must come before the next one: a lookup that found nothing also reads as Local
    // and would pass as "no share".
    QVERIFY2(!m.type.isEmpty(), qPrintable(path + QStringLiteral(" was found in no line of the mount table")));
    // On a machine whose root or /tmp really is a network mount this fails, and the message names
    // the type that was found.
    QVERIFY2(!m.share(), qPrintable(path + QStringLiteral(" read as ") + m.type));
    QVERIFY(m.promises.appendsFromMachines && m.promises.locksAcrossMachines);

    // A file opened there lives on the same mount.
    QTemporaryDir dir(path + QStringLiteral("/quorrel-mounts-XXXXXX"));
    // The return ends the row as passed, not as skipped.
    if (!dir.isValid())
        return; // "/" is not writable by an ordinary account: the folder itself was checked
    const QString name = dir.filePath(QStringLiteral("a.txt"));
    // The file has to exist before it can be opened for reading, and this handle is closed first
    // so that the one below is the only one open.
    QFile make(name);
    QVERIFY(make.open(QIODevice::WriteOnly));
    make.close();
    QFile file;
    // Zero is the result for success. The file stays open from here on because mountOfOpen() asks
    // about the open file and not about its name.
    QCOMPARE(files.openForReading(file, name, Links::Refuse), 0);
    const Mounts::Mount opened = files.mountOfOpen(file);
    // The two ways of asking, by open file and by path of the folder holding it, must agree.
    QCOMPARE(opened.type, files.mountOf(dir.path()).type);
    QVERIFY(!opened.share());
}

// The fake plays a share under one folder; what lies beside it is as the real table says.
void tst_Mounts::fakePlaysShare()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Only the folder is made. The two files asked about below never exist, so the lookup has to
    // work for a name with nothing behind it.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("share")));
    FakeFileSystem files;
    files.playShare(dir.filePath(QStringLiteral("share")), QStringLiteral("fuse.sshfs"));
    const Mounts::Mount share = files.mountOf(dir.filePath(QStringLiteral("share/tests.txt")));
    QCOMPARE(share.type, QStringLiteral("fuse.sshfs"));
    QVERIFY(share.share() && !share.promises.locksAcrossMachines && !share.promises.owners);
    // "shared.txt" begins with the same letters as the folder "share". A prefix comparison that
    // ignores the separator would wrongly put it on the share.
    QVERIFY(!files.mountOf(dir.filePath(QStringLiteral("shared.txt"))).share());
}

// How long a share may show a file's old attributes: what the mount sets, else its client's
// default; nothing on this computer's own disk.
void tst_Mounts::attributeCache_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("options");
    QTest::addColumn<int>("ms");
    // The option is there but must be ignored on a local disk: the answer is 0, not 30000.
    QTest::newRow("ext4") << "ext4"
                          << "rw,actimeo=30" << 0;
    QTest::newRow("nfs, default") << "nfs"
                                  << "rw,vers=3" << 3000;
    // Both options are given and actimeo wins: 7 seconds become 7000 ms, where acregmin would give
    // 1000.
    QTest::newRow("nfs, actimeo") << "nfs4"
                                  << "rw,actimeo=7,acregmin=1" << 7000;
    QTest::newRow("nfs, acregmin") << "nfs"
                                   << "rw,acregmin=5" << 5000;
    QTest::newRow("cifs, default") << "cifs"
                                   << "rw" << 1000;
    // A zero that was set must be told apart from an option that is absent, which would give the
    // default of 1000.
    QTest::newRow("cifs, actimeo=0") << "cifs"
                                     << "rw,actimeo=0" << 0;
    // The value is in seconds and may have a fraction: 2.5 becomes 2500, so it cannot be read as a
    // whole number.
    QTest::newRow("fuse, attr_timeout") << "fuse.sshfs"
                                        << "rw,attr_timeout=2.5" << 2500;
    // A value that cannot be read counts as not set, leaving the default, which smb3 has in common
    // with cifs.
    QTest::newRow("not a number") << "smb3"
                                  << "rw,actimeo=soon" << 1000;
}

void tst_Mounts::attributeCache()
{
    QFETCH(QString, type);
    QFETCH(QString, options);
    QFETCH(int, ms);
    // Only the type and the options are filled in, as describe() needs neither a table nor a
    // device to work out the time.
    Mounts::Entry entry;
    entry.type = type;
    entry.options = options;
    QCOMPARE(Mounts::describe(entry).attributeCacheMs, ms);
}

// No display is needed, since this main makes only a QCoreApplication. The moc file is included
// below because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(tst_Mounts)
#include "tst_mounts.moc"
