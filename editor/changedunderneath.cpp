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
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace ChangedUnderneath {

// Compares the test file on disk with what the editor holds, and keeps the editor's version in a
// new file when the two have parted. A Snapshot from take is the cheap comparison; recordAsLoaded
// and wholeAsLoaded compare content, which they get through readWhole. When a change has been
// found, tell asks the user, gets a free name from copyName and has writeCopy build and flush the
// copy. The test file itself is only looked up and read here, never written.
std::optional<Snapshot> take(FileSystem& files, const QString& testFile)
{
    FileStatus status;
    if (files.lookUp(testFile, status) != 0)
        return std::nullopt;
    return Snapshot{status.device, status.inode, status.size, status.changeTimeNs};
}

std::optional<QByteArray> readWhole(FileSystem& files, const QString& testFile)
{
    QFile file;
    if (files.openForReading(file, testFile, Links::Follow) != 0)
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // readAll returns the bytes it got before an error, so without this test a partly read file
    // would be compared as if it were whole.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool recordAsLoaded(FileSystem& files, const QString& testFile, const QByteArray& image, qint64 k)
{
    // Its length too is read, not looked up: a share's client may show a length it keeps.
    const auto now = readWhole(files, testFile);
    if (!now || now->size() != image.size())
        return false;
    const qint64 offset = TestRecord::offsetOf(k);
    // Both arrays have the same length here, so for a record past the end mid gives two empty
    // arrays, which compare equal.
    return now->mid(offset, TestRecord::RecordLength) == image.mid(offset, TestRecord::RecordLength);
}

bool wholeAsLoaded(FileSystem& files, const QString& testFile, const QByteArray& image)
{
    const auto now = readWhole(files, testFile);
    // A file that cannot be read counts as changed: the && ends with false before anything is
    // hashed.
    return now && QCryptographicHash::hash(*now, QCryptographicHash::Sha256) ==
                      QCryptographicHash::hash(image, QCryptographicHash::Sha256);
}

QString copyName(FileSystem& files, const QString& testFile, const QString& account)
{
    const QFileInfo info(testFile);
    // Only the last suffix is split off: "unit.1.txt" for the account anna gives "unit.1
    // (anna).txt", then "unit.1 (anna 2).txt".
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    for (int n = 1;; ++n) {
        const QString tag = n == 1 ? account : QStringLiteral("%1 %2").arg(account).arg(n);
        const QString name = info.dir().filePath(QStringLiteral("%1 (%2)%3").arg(base, tag, suffix));
        FileStatus status;
        // Only ENOENT proves a name free; any other result, a failed lookup included, moves on to
        // the next number. The limit ends the loop: the name numbered 1000 is returned whatever
        // the lookup says.
        if (files.lookUp(name, status, Links::Refuse) == ENOENT || n > 999)
            return name;
    }
}

int writeCopy(FileSystem& files, const QByteArray& image, qint64 records, qint64 k, const TestRecord& record,
              const QString& testFile, const QString& copy, const RecordFile& fallback)
{
    constexpr qint64 L = TestRecord::RecordLength;
    QByteArray bytes = image.left(records * L);
    if (k >= 1) {
        // With five records and k = 6 the array grows to 6 * L, the new part filled with spaces,
        // and the record then goes in at 5 * L. The record's bytes must be exactly L long, or the
        // records behind it would shift.
        if (bytes.size() < k * L)
            bytes.resize(k * L, ' ');
        bytes.replace((k - 1) * L, L, record.bytes());
    }
    int err = 0;
    auto file = RecordFile::createFresh(files, copy, err);
    if (!file)
        throw FileFailure::fromErrno(err);
    try {
        file->writeAt(0, bytes.constData(), bytes.size());
        FileStatus now;
        if (files.lookUp(testFile, now) == 0)
            file->copyAccessFrom(now);
        else
            file->copyAccessOf(fallback);
        file->sync();
    } catch (const FileFailure&) {
        // The handle is closed before the name is removed, and the failure then goes on to the
        // caller.
        file.reset();
        files.unlink(copy); // half a copy would pass for the whole version
        throw;
    }
    file.reset();
    const int flushed = files.syncFolder(QFileInfo(copy).absolutePath());
    // A file system that cannot flush folders at all is no failure. Any other error is returned
    // with the copy left in place, since its content has already been flushed.
    return flushed && !folderFlushUnsupported(flushed) ? flushed : 0;
}

bool tell(Dialogs& dialogs, QWidget* parent, FileSystem& files, const RecordFile& mine, const QByteArray& image,
          qint64 records, qint64 k, const TestRecord& record, const QString& testFile)
{
    const MsgAnswer answer = dialogs.message(
        parent,
        QCoreApplication::translate(
            "ChangedUnderneath",
            "This test file has been changed by another program since this editor last read or wrote it, "
            "so nothing was written.\n\nChoose Reload to read it as it is now, or Save mine as a copy to "
            "keep this editor's version in a new file beside it."),
        QString(), MsgButtons::ReloadSaveCopy, MsgIcon::Exclamation);
    // Only Reload skips the copy; every other answer goes on to save one.
    if (answer == MsgAnswer::Reload)
        return true;
    const QString copy = copyName(files, testFile, ProcessInfo::accountName());
    int flushed = 0;
    try {
        flushed = writeCopy(files, image, records, k, record, testFile, copy, mine);
    } catch (const FileFailure& failure) {
        dialogs.message(parent,
                        QCoreApplication::translate("ChangedUnderneath",
                                                    "This editor's version could not be saved as %1: %2 Nothing "
                                                    "has been written, and your work stays in the editor.")
                            .arg(copy, failure.text),
                        QString(), MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    if (flushed) {
        dialogs.message(parent,
                        QCoreApplication::translate("ChangedUnderneath",
                                                    "This editor's version has been saved as %1, but its folder "
                                                    "could not be saved to the disk (%2), so a power cut may yet "
                                                    "take the copy away. Your work stays in the editor.")
                            .arg(copy, FileFailure::fromErrno(flushed).text),
                        QString(), MsgButtons::Ok, MsgIcon::Exclamation);
        // The copy exists but may not last, so the caller must not read the file again and drop
        // the work on the screen.
        return false;
    }
    dialogs.message(parent, QCoreApplication::translate(
                                "ChangedUnderneath",
                                "This editor's version has been saved as %1. The test file is read again as it is "
                                "now.")
                                .arg(copy));
    return true;
}

} // namespace ChangedUnderneath
