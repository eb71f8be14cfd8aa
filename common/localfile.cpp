// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "localfile.h"

#include "filesystem.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace LocalFile {

// The name is looked up first through links and, if that finds nothing, once more without
// following them, to tell a dangling link from an empty place. reason is written only for Other
// and Unknown; openChecked and readFollowingLinks rely on it staying untouched otherwise. An empty
// path is Absent without a look-up.
Presence presenceOf(FileSystem& files, const QString& path, QString* reason)
{
    if (path.isEmpty())
        return Presence::Absent;
    FileStatus status;
    const int err = files.lookUp(path, status, Links::Follow);
    // ENOTDIR means that something on the way is not a folder, as in notes.txt/a, so nothing can
    // stand under the name.
    if (err == ENOENT || err == ENOTDIR) {
        // A link whose target is gone still stands under the name.
        FileStatus link;
        const int linkErr = files.lookUp(path, link, Links::Refuse);
        if (linkErr == ENOENT || linkErr == ENOTDIR)
            return Presence::Absent;
        if (reason)
            *reason = linkErr
                          ? fileErrorText(linkErr)
                          : QCoreApplication::translate("LocalFile", "it is a link to something that does not exist");
        // If the second look-up succeeds, a link without a target stands there: Other. If it fails
        // for a reason besides absence, nothing is known about the name.
        return linkErr ? Presence::Unknown : Presence::Other;
    }
    if (err) {
        if (reason)
            *reason = fileErrorText(err);
        return Presence::Unknown;
    }
    if (status.kind == FileKind::Regular)
        return Presence::RegularFile;
    if (reason) {
        *reason = status.kind == FileKind::Folder ? QCoreApplication::translate("LocalFile", "it is a folder")
                                                  : QCoreApplication::translate("LocalFile", "it is not a file");
    }
    return Presence::Other;
}

namespace {

// Opens as openRegular does. On failure: whether the name is simply absent (a link whose
// target is gone still stands under it), and what does stand there when the open found nothing.
int openChecked(FileSystem& files, QFile& file, const QString& path, Links links, bool& absent, QString& standing)
{
    const int err = files.openForReading(file, path, links);
    // presenceOf is asked only after an open that found nothing, so standing stays empty for every
    // other error. It also stays empty if a regular file appeared under the name since the open;
    // absent is then false.
    absent = (err == ENOENT || err == ENOTDIR) && presenceOf(files, path, &standing) == Presence::Absent;
    return err;
}

} // namespace

bool openRegular(FileSystem& files, QFile& file, const QString& path, QString* reason, Links links)
{
    bool absent = false;
    QString standing;
    const int err = openChecked(files, file, path, links, absent, standing);
    if (!err)
        return true;
    // absent is tested first because its error is ENOENT or ENOTDIR as well. An ENOENT that
    // reaches the later test means that something does stand under the name, such as a dangling
    // link.
    if (reason) {
        if (absent)
            *reason = QCoreApplication::translate("LocalFile", "the file does not exist");
        else if (err == FileSystem::LinkRefused)
            *reason = QCoreApplication::translate("LocalFile",
                                                  "the file is a symbolic link, and it is never read through one");
        else if (err == EISDIR || err == FileSystem::NotRegularFile || err == ENOENT)
            *reason = QCoreApplication::translate("LocalFile", "the file is not a regular file");
        else
            *reason = QCoreApplication::translate("LocalFile", "the file cannot be opened: %1").arg(fileErrorText(err));
    }
    return false;
}

Contents readRegular(FileSystem& files, const QString& path, qint64 maxBytes, Links links)
{
    Contents contents;
    QFile file;
    bool absent = false;
    QString standing;
    if (const int err = openChecked(files, file, path, links, absent, standing)) {
        contents.outcome = absent ? Contents::Outcome::Absent : Contents::Outcome::Unreadable;
        // An absent file carries no reason; only Unreadable has one.
        if (absent)
            return contents;
        switch (err) {
        case EISDIR:
            contents.reason = QCoreApplication::translate("LocalFile", "it is a folder");
            break;
        case FileSystem::NotRegularFile:
            contents.reason = QCoreApplication::translate("LocalFile", "it is not a file");
            break;
        case FileSystem::LinkRefused:
            contents.reason =
                QCoreApplication::translate("LocalFile", "it is a symbolic link, and it is never read through one");
            break;
        case ENOENT:
        case ENOTDIR:
            // standing says what was found under the name, a dangling link for example. It is
            // empty when a regular file turned up after the open failed, and the text of the error
            // serves instead.
            contents.reason = standing.isEmpty() ? fileErrorText(err) : standing;
            break;
        default:
            contents.reason = fileErrorText(err);
        }
        return contents;
    }
    contents.bytes = file.read(maxBytes);
    // read() returns an empty array both for an empty file and for a failure, so only error()
    // tells them apart. Bytes that arrived before the failure are dropped, so that no caller takes
    // a part for the whole.
    if (file.error() != QFileDevice::NoError) {
        contents.outcome = Contents::Outcome::Unreadable;
        contents.reason = file.errorString();
        contents.bytes.clear();
        return contents;
    }
    contents.outcome = Contents::Outcome::Read;
    return contents;
}

bool removeUnlessAbsent(FileSystem& files, const QString& path, QString* reason)
{
    if (path.isEmpty())
        return true;
    auto failed = [&](int err) {
        if (reason)
            *reason = fileErrorText(err);
        return false;
    };
    // The removal is tried without asking first whether the file exists, so nothing can change
    // between a check and the act.
    const int err = files.unlink(path);
    if (err == ENOENT || err == ENOTDIR)
        return true;
    if (err)
        return failed(err);
    // Until its folder reaches the disk, a power cut can bring the name back.
    const int flushed = files.syncFolder(QFileInfo(path).absolutePath());
    // A false from here does not mean that the file is still there: the name is gone, but its
    // removal may not have reached the disk.
    if (flushed && !folderFlushUnsupported(flushed))
        return failed(flushed);
    return true;
}

} // namespace LocalFile
