// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "changedunderneath.h"

#include "dialogs.h"
#include "fileerror.h"
#include "filesystem.h"
#include "processinfo.h"
#include "recordfile.h"
#include "safereplace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace ChangedUnderneath {

// Notices that the test file was changed from outside and keeps this editor's version from being
// lost. Two snapshots are equal only if device, inode, size and change time all match, so a file
// put under the same name shows up as well as one written in place. When the user does not choose
// to reload, tell gets a name from copyName and has writeCopy build the new file from the open
// record file and the record being saved. A failed write leaves as FileFailure.
std::optional<Snapshot> take(FileSystem& files, const QString& testFile)
{
    FileStatus status;
    if (files.lookUp(testFile, status) != 0)
        return std::nullopt;
    return Snapshot{status.device, status.inode, status.size, status.changeTimeNs};
}

QString copyName(FileSystem& files, const QString& testFile, const QString& account)
{
    const QFileInfo info(testFile);
    // Only the last dot splits the name: "unit.3.txt" for account ann gives "unit.3 (ann).txt",
    // then "unit.3 (ann 2).txt".
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    for (int n = 1;; ++n) {
        const QString tag = n == 1 ? account : QStringLiteral("%1 %2").arg(account).arg(n);
        const QString name = info.dir().filePath(QStringLiteral("%1 (%2)%3").arg(base, tag, suffix));
        FileStatus status;
        // Only ENOENT counts as free; another error moves on to the next number. The loop ends at
        // 1000 whatever the lookup says.
        if (files.lookUp(name, status, Links::Refuse) == ENOENT || n > 999)
            return name;
    }
}

void writeCopy(FileSystem& files, const RecordFile& mine, qint64 records, qint64 k, const TestRecord& record,
               const QString& testFile, const QString& copy)
{
    int err = 0;
    auto file = RecordFile::createFresh(files, copy, err);
    if (!file)
        throw FileFailure::fromErrno(err);
    constexpr qint64 L = TestRecord::RecordLength;
    // With 5 records and k = 3, records 1 and 2 are copied, 3 is written from record, and 4 and 5
    // follow. With k = 6 all 5 are kept and record is added; with k = 0 nothing is replaced.
    const qint64 kept = k >= 1 ? std::min(records, k - 1) : records;
    SafeReplace::copyBytes(mine, 0, *file, 0, kept * L);
    if (k >= 1) {
        file->writeRecord(k, record);
        if (records > k)
            SafeReplace::copyBytes(mine, k * L, *file, k * L, (records - k) * L);
    }
    FileStatus now;
    if (files.lookUp(testFile, now) == 0)
        file->copyAccessFrom(now);
    else
        file->copyAccessOf(mine);
    // The contents are flushed before the folder entry that leads to them.
    file->sync();
    file.reset();
    const int flushed = files.syncFolder(QFileInfo(copy).absolutePath());
    if (flushed && !folderFlushUnsupported(flushed))
        throw FileFailure::fromErrno(flushed);
}

void tell(Dialogs& dialogs, QWidget* parent, FileSystem& files, const RecordFile& mine, qint64 records, qint64 k,
          const TestRecord& record, const QString& testFile)
{
    const MsgAnswer answer = dialogs.message(
        parent,
        QCoreApplication::translate(
            "ChangedUnderneath",
            "This test file has been changed by another program since this editor last read or wrote it, "
            "so nothing was written.\n\nChoose Reload to read it as it is now, or Save mine as a copy to "
            "keep this editor's version in a new file beside it."),
        QString(), MsgButtons::ReloadSaveCopy, MsgIcon::Exclamation);
    // Only Reload gives up this editor's version; every other answer saves the copy.
    if (answer == MsgAnswer::Reload)
        return;
    const QString copy = copyName(files, testFile, ProcessInfo::accountName());
    writeCopy(files, mine, records, k, record, testFile, copy);
    dialogs.message(parent, QCoreApplication::translate(
                                "ChangedUnderneath",
                                "This editor's version has been saved as %1. The test file is read again as it is "
                                "now.")
                                .arg(copy));
}

} // namespace ChangedUnderneath
