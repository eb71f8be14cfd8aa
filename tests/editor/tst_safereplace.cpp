// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakefilesystem.h"
#include "fileerror.h"
#include "recordfile.h"
#include "safereplace.h"
#include "testfilebuilder.h"

#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

// The rewrite's last step, the flush of the folder that holds the renamed test file: a file
// system that cannot flush a folder is no failure, any other error is one, said to the user.
class tst_SafeReplace : public QObject
{
    Q_OBJECT
private slots:
    void folderFlush_data();
    void folderFlush();
};

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

void tst_SafeReplace::folderFlush_data()
{
    QTest::addColumn<int>("err");      // the folder flush's; 0: it succeeds
    QTest::addColumn<QString>("said"); // the start of the failure's text; empty: none
    QTest::newRow("flushed") << 0 << QString();
    QTest::newRow("the file system cannot flush a folder (EINVAL)") << EINVAL << QString();
    QTest::newRow("the file system cannot flush a folder (EOPNOTSUPP)") << EOPNOTSUPP << QString();
    QTest::newRow("the flush fails (EIO)") << EIO << QStringLiteral("That device appears to be unavailable.");
    QTest::newRow("the flush fails (ENOSPC)") << ENOSPC << QStringLiteral("The disk is full.");
}

void tst_SafeReplace::folderFlush()
{
    QFETCH(int, err);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    const auto records = numberedTest(3);
    QVERIFY(writeTestFile(path, records));
    FakeFileSystem files;
    int openErr = 0;
    auto source = RecordFile::open(files, path, openErr);
    auto temporary = RecordFile::createFresh(files, dir.filePath(QStringLiteral("~~Tmp~~.Tmp")), openErr);
    QVERIFY(source && temporary);
    if (err)
        files.failNext(FileCall::SyncFolder, err);

    QString failure;
    try {
        SafeReplace::replace(files, *source, *temporary, path, 4, 2);
    } catch (const FileFailure& f) {
        failure = f.text;
    }
    QCOMPARE(files.calls(FileCall::SyncFolder), 1);
    QCOMPARE(failure.isEmpty(), said.isEmpty());
    QVERIFY2(failure.startsWith(said), qPrintable(failure));
    // The rename stands either way; what a failed flush leaves in doubt is its surviving a crash.
    std::vector<TestRecord> kept{records[0], records[2], records[3]};
    QCOMPARE(fileBytes(path), joined(kept));
}

QTEST_GUILESS_MAIN(tst_SafeReplace)
#include "tst_safereplace.moc"
