// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editorfixture.h"
#include "testenv.h"
#include "testsystem.h"

#include <QProcess>

// Exit on a disk too small for the rewrite: the test file stays as it was.
class tst_DiskFull : public QObject
{
    Q_OBJECT
private slots:
    void exitOnAFullDisk();
};

namespace {

// Unmounts when it goes out of scope, also when a failed check leaves the test early. It must be
// declared after the temporary folder, so that it is destroyed first and the folder is removed
// with nothing mounted in it.
struct Mount
{
    QString point;
    bool mounted = false;
    ~Mount()
    {
        if (mounted)
            QProcess::execute(QStringLiteral("umount"), {point});
    }
};

} // namespace

void tst_DiskFull::exitOnAFullDisk()
{
    QUORREL_REQUIRE_SERVICE(TestSystem::isSuperUser(), "needs root to mount a small tmpfs");
    QTemporaryDir outer;
    Mount mount{outer.filePath(QStringLiteral("small"))};
    QVERIFY(QDir().mkpath(mount.point));
    const int rc =
        QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                    QStringLiteral("size=1m"), QStringLiteral("tmpfs"), mount.point});
    QUORREL_REQUIRE_SERVICE(rc == 0, "mounting a tmpfs is not allowed here");
    // Set only once the mount has succeeded, so that the destructor does not unmount what was
    // never mounted.
    mount.mounted = true;

    {
        // The inner block ends the fixture before the unmount, since umount fails while a file on
        // the mount is still open.
        EditorFixture f;
        const QString file = mount.point + QStringLiteral("/big.txt");
        // 400 records of 1382 bytes are 552800 bytes, and the disk holds 1048576; a second copy
        // would need 1105600 in all.
        QVERIFY(writeTestFile(file, numberedTest(399))); // 400 records fit once on the disk, not twice
        f.startWith(file);
        f.click("AddRecord");
        f.type(0, QStringLiteral("The file grew"));
        f.fake.dialogs.answerMessage(MsgAnswer::Ok);
        f.click("NextRecord"); // saved in place
        const QByteArray before = f.bytes(file);
        QCOMPARE(before.size(), 401 * 1382);

        QString ending;
        // The answer is a function here so that the text of the message can be kept and checked
        // after Exit.
        f.fake.dialogs.answerMessage([&](const ShownDialog& d) {
            ending = d.text;
            return MsgAnswer::Ok;
        });
        f.click("ExitButton");
        QCOMPARE(f.ends, 1);
        QVERIFY2(ending.startsWith(QStringLiteral("The disk is full.")), qPrintable(ending));
        // The bytes were taken after the save in place, so the added record must survive the
        // failed rewrite too.
        QCOMPARE(f.bytes(file), before);
        QVERIFY(!QFile::exists(mount.point + QStringLiteral("/~~Tmp~~.Tmp"))); // its space is given back
        QVERIFY(f.problems().isEmpty());
    }
}

QTEST_MAIN(tst_DiskFull)
#include "tst_diskfull.moc"
