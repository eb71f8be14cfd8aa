// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filesystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>

#include <QDeadlineTimer>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

namespace {

// Wraps the single-attempt calls of FileHandle and FileSystem (the do... functions, readSome and
// writeSome) into whole operations with one error convention: 0 for success, otherwise an error
// number or one of FileSystem's own codes. Calls cut short by a signal are repeated, partial reads
// and writes are continued, and locks are polled until a deadline. On top of these stand the
// longer jobs: making folders, walking links, and replacing a small file through a temporary one
// that is written, flushed and renamed, in that order.
template <class Call> int uninterrupted(Call call)
{
    int err;
    do
        err = call();
    while (err == EINTR);
    return err;
}

// The call reports its error through the same err that is passed in here. After an EINTR the
// successful try may leave the old number there, so err is cleared whenever a file came back.
template <class Call> std::unique_ptr<FileHandle> openUninterrupted(int& err, Call call)
{
    std::unique_ptr<FileHandle> file;
    do
        file = call();
    while (!file && err == EINTR);
    if (file)
        err = 0;
    return file;
}

// Tries until the lock is had or the time is up. Polling, not a blocking wait: a wait that
// blocks cannot be given an end; the tries are close together, since whoever holds the lock
// lets go of it only for moments between its loads or saves.
template <class Attempt> int lockBefore(const QDeadlineTimer& deadline, Attempt attempt)
{
    for (;;) {
        const int err = uninterrupted(attempt);
        // The deadline is looked at after the try, so a timeout of 0 still makes one attempt. Only
        // LockHeld is worth waiting for; any other error ends the wait at once.
        if (err != FileSystem::LockHeld || deadline.hasExpired())
            return err;
        std::this_thread::sleep_for(std::chrono::microseconds(250));
    }
}

// A writer takes the turn, then waits for the content with the turn held; a reader takes the
// turn and the content together and lets go of the turn at once.
template <class TryLock, class Unlock> int lockParts(LockKind kind, int timeoutMs, TryLock tryLock, Unlock unlock)
{
    // A negative time would make a QDeadlineTimer that never expires; here it means a single try.
    // The one deadline covers both waits of a writer.
    const QDeadlineTimer deadline(std::max(timeoutMs, 0));
    if (kind == LockKind::Exclusive) {
        int err = lockBefore(deadline, [&] { return tryLock(LockKind::Exclusive, LockPart::Turn); });
        if (err)
            return err;
        // While the writer holds the turn, new readers fail at their first step, so the readers
        // already inside finish and no stream of new ones can keep the writer out.
        err = lockBefore(deadline, [&] { return tryLock(LockKind::Exclusive, LockPart::Content); });
        uninterrupted([&] { return unlock(LockPart::Turn); });
        return err;
    }
    return lockBefore(deadline, [&] {
        int err = tryLock(LockKind::Shared, LockPart::Turn);
        if (err)
            return err;
        err = tryLock(LockKind::Shared, LockPart::Content);
        // The turn is let go even when the content was not had, before the next sleep. A reader
        // waiting with the turn in hand would keep writers from queueing.
        uninterrupted([&] { return unlock(LockPart::Turn); });
        return err;
    });
}

// A file system that cannot lock at all is used unlocked, as it always was.
template <class TryLock, class Unlock> int lockFairly(LockKind kind, int timeoutMs, TryLock tryLock, Unlock unlock)
{
    const int err = lockParts(kind, timeoutMs, tryLock, unlock);
    // A result of 0 therefore does not prove that a lock is held.
    return lockUnsupported(err) ? 0 : err;
}

QString randomTag()
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString tag;
    // The array has 63 bytes with its closing zero, and bounded() leaves out its upper end, so the
    // index runs from 0 to 61 and the zero is never picked.
    for (int i = 0; i < 6; ++i)
        tag += QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))]);
    return tag;
}

} // namespace

// The end of the file is no error: asking for 100 bytes where 30 are left returns 0 with done at
// 30, so callers must compare done with length. After an error, done still counts what was read
// before it.
int FileHandle::readAt(qint64 offset, char* data, qint64 length, qint64& done)
{
    done = 0;
    while (done < length) {
        qint64 n = 0;
        const int err = readSome(offset + done, data + done, length - done, n);
        if (err == EINTR)
            continue;
        if (err)
            return err;
        if (n == 0)
            break;
        done += n;
    }
    return 0;
}

int FileHandle::writeAt(qint64 offset, const char* data, qint64 length)
{
    qint64 done = 0;
    while (done < length) {
        qint64 n = 0;
        const int err = writeSome(offset + done, data + done, length - done, n);
        if (err == EINTR)
            continue;
        if (err)
            return err;
        // A write that takes nothing and reports no error would loop forever; it is treated as a
        // full disk. Bytes written before a failure stay in the file.
        if (n == 0)
            return ENOSPC;
        done += n;
    }
    return 0;
}

int FileHandle::status(FileStatus& status)
{
    return uninterrupted([&] { return doStatus(status); });
}

int FileHandle::size(qint64& bytes)
{
    FileStatus s;
    const int err = status(s);
    bytes = err ? 0 : s.size;
    return err;
}

int FileHandle::truncate(qint64 length)
{
    return uninterrupted([&] { return doTruncate(length); });
}

int FileHandle::sync()
{
    return uninterrupted([&] { return doSync(); });
}

int FileHandle::lock(LockKind kind, int timeoutMs)
{
    return lockFairly(
        kind, timeoutMs, [&](LockKind k, LockPart part) { return doTryLock(k, part); },
        [&](LockPart part) { return doUnlock(part); });
}

int FileHandle::unlock()
{
    // Only the content is left to release; lock() has let go of the turn before it returns.
    return uninterrupted([&] { return doUnlock(LockPart::Content); });
}

std::unique_ptr<FileHandle> FileSystem::open(const QString& path, int& err)
{
    return openUninterrupted(err, [&] { return doOpen(path, err); });
}

int FileSystem::openForReading(QFile& file, const QString& path, Links links)
{
    if (path.isEmpty())
        return ENOENT;
    return uninterrupted([&] { return doOpenForReading(file, path, links); });
}

int FileSystem::statusOfOpen(QFile& file, FileStatus& status)
{
    return uninterrupted([&] { return doStatusOfOpen(file, status); });
}

int FileSystem::lockForReading(QFile& file, int timeoutMs)
{
    // The kind can be ignored, because a shared request asks for both parts as shared.
    return lockFairly(
        LockKind::Shared, timeoutMs, [&](LockKind, LockPart part) { return doTryLockForReading(file, part); },
        [&](LockPart part) { return doUnlockForReading(file, part); });
}

std::unique_ptr<FileHandle> FileSystem::createExclusive(const QString& path, NewFileAccess access, int& err)
{
    return openUninterrupted(err, [&] { return doCreateExclusive(path, access, err); });
}

std::unique_ptr<FileHandle> FileSystem::openForAppend(const QString& path, NewFileAccess access, bool& created,
                                                      int& err)
{
    created = false;
    return openUninterrupted(err, [&] { return doOpenForAppend(path, access, created, err); });
}

int FileSystem::rename(const QString& from, const QString& to)
{
    return uninterrupted([&] { return doRename(from, to); });
}

int FileSystem::syncFolder(const QString& folder)
{
    return uninterrupted([&] { return doSyncFolder(folder); });
}

int FileSystem::unlink(const QString& path)
{
    return uninterrupted([&] { return doUnlink(path); });
}

int FileSystem::makeFolder(const QString& path, Parents parents)
{
    if (path.isEmpty())
        return ENOENT;
    const QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // Up to the first name that stands, then down again, making each.
    QStringList missing;
    // With only /a standing, a call for /a/b/c climbs from c to a and leaves missing as /a/b,
    // /a/b/c: prepending puts parents before children. If the folder itself stands, the list stays
    // empty and the call succeeds.
    for (QString at = folder;;) {
        FileStatus status;
        const int err = lookUp(at, status);
        if (err == 0) {
            if (status.kind != FileKind::Folder)
                return at == folder ? EEXIST : ENOTDIR;
            break;
        }
        if (err != ENOENT)
            return err;
        missing.prepend(at);
        // A second missing name means the parent is missing too; this returns before anything has
        // been made.
        if (parents == Parents::MustExist && missing.size() > 1)
            return ENOENT;
        const QString parent = QFileInfo(at).path();
        if (parent == at)
            return ENOENT;
        at = parent;
    }
    for (const QString& at : std::as_const(missing)) {
        const int err = uninterrupted([&] { return doMakeFolder(at); });
        if (err == 0)
            continue;
        // Another program may have made it in the meantime; a link to nothing stays in the way.
        FileStatus status;
        if (err == EEXIST && lookUp(at, status) == 0 && status.kind == FileKind::Folder)
            continue;
        return err;
    }
    return 0;
}

int FileSystem::lookUp(const QString& path, FileStatus& status, Links links)
{
    return uninterrupted([&] { return doLookUp(path, status, links); });
}

QString FileSystem::placeOf(const QString& path)
{
    const QString target = resolved(path);
    return target.isEmpty() ? path : target;
}

std::optional<FileSystem::StrangeLink> FileSystem::strangeLink(const QString& path, qint64 opener)
{
    // The name walked as the system walks it, one part at a time, each link read one step
    // and walked in its turn; whatever cannot be looked up is left to the open to say.
    QStringList parts = QDir::cleanPath(QFileInfo(path).absoluteFilePath()).split(u'/', Qt::SkipEmptyParts);
    QString at = QStringLiteral("/");
    for (int links = 0; !parts.isEmpty();) {
        const QString part = parts.takeFirst();
        if (part == u".")
            continue;
        if (part == u"..") {
            at = QFileInfo(at).path();
            continue;
        }
        const QString next = QDir(at).filePath(part);
        FileStatus status;
        if (lookUp(next, status, Links::Refuse) != 0)
            return std::nullopt;
        if (status.kind != FileKind::Link) {
            at = next;
            continue;
        }
        FileStatus folder;
        // A link is reported when group or others may write to its folder (0022) and its known
        // owner is neither the opener, the folder's owner nor root. In a folder of root's with
        // mode 1777, a link owned by 1001 is reported to opener 1000.
        if (lookUp(at, folder) == 0 && (folder.mode & 0022) && status.owner >= 0 && status.owner != opener &&
            status.owner != folder.owner && status.owner != 0)
            return StrangeLink{next, status.owner};
        const QString target = linkTarget(next);
        // Forty links are followed and the next one ends the walk, so links that lead back to each
        // other cannot keep it going forever.
        if (target.isEmpty() || ++links > 40)
            return std::nullopt;
        // The target's parts go before those still to walk, from the root: for /a/l/x with l
        // pointing to /b/c, the walk goes on with b, c, x.
        parts = QDir::cleanPath(target).split(u'/', Qt::SkipEmptyParts) + parts;
        at = QStringLiteral("/");
    }
    return std::nullopt;
}

bool FileSystem::sameFile(const QString& a, const QString& b)
{
    const QString target = resolved(a);
    // Two paths that cannot be resolved are never the same file, even when they are spelled alike.
    return !target.isEmpty() && target == resolved(b);
}

int FileSystem::replaceSmallFile(const QString& path, QByteArrayView bytes, ReplaceRule rule)
{
    if (path.isEmpty())
        return EINVAL;
    const bool stateFile = rule == ReplaceRule::StateFile;
    // A state file is replaced under its own name, whatever stands there: the rename below
    // puts the new file in place of a link, never in place of what the link points at.
    const QString target = stateFile ? QFileInfo(path).absoluteFilePath() : placeOf(path);
    FileStatus existing;
    // ENOENT is fine here, since the file may be new. For a state file a link must be seen as a
    // link, so that it can be refused below.
    const int looked = lookUp(target, existing, stateFile ? Links::Refuse : Links::Follow);
    if (looked != 0 && looked != ENOENT)
        return looked;
    const bool exists = looked == 0;
    const QFileInfo place(target);
    const QString folder = place.absolutePath();

    NewFileAccess access = NewFileAccess::Everyone;
    bool keepAccess = false;
    if (stateFile) {
        if (exists && existing.kind == FileKind::Link)
            return LinkRefused;
        if (exists && existing.kind == FileKind::Folder)
            return EISDIR;
        if (exists && existing.kind == FileKind::Other)
            return NotRegularFile;
        FileStatus holder;
        const bool groupFolder = lookUp(folder, holder) == 0 && (holder.mode & 02000);
        access = groupFolder ? NewFileAccess::GroupWrites : NewFileAccess::EveryoneReads;
    } else if (rule == ReplaceRule::UserFile) {
        if (exists && existing.kind == FileKind::Regular) {
            if (!existing.writable)
                return EACCES;
            // Nobody else may read it before it has the old file's access.
            keepAccess = true;
            access = NewFileAccess::OwnerOnly;
        }
    } else {
        if (exists && existing.kind == FileKind::Regular && !existing.writable)
            return EACCES;
        // Only an old file closed to others keeps its access: 0640 is carried over, while 0644
        // gives way to owner only, or to 0640 in a folder that hands its group on.
        keepAccess = exists && existing.kind == FileKind::Regular && !(existing.mode & 0004);
        access = NewFileAccess::OwnerOnly;
    }

    int err = 0;
    QString temporary;
    std::unique_ptr<FileHandle> file;
    for (int attempt = 0; !file && attempt < 16; ++attempt) {
        // The temporary file stands in the target's own folder because a rename cannot cross file
        // systems. Only a name already taken leads to another try, at most 16 in all.
        temporary = QDir(folder).filePath(place.fileName() + u'.' + randomTag() + QStringLiteral(".new"));
        file = createExclusive(temporary, access, err);
        if (!file && err != EEXIST)
            return err;
    }
    if (!file)
        return err;
    // Access is settled while the file is still empty, before any content could be read under the
    // wrong mode.
    if (keepAccess) {
        file->copyAccess(existing);
    } else if (rule == ReplaceRule::GroupPrivateFile) {
        // Made in a folder that hands its group on, the file has the folder's group already.
        FileStatus holder;
        FileStatus made;
        if (lookUp(folder, holder) == 0 && (holder.mode & 02000) && file->status(made) == 0 &&
            made.group == holder.group) {
            FileStatus groupReads;
            groupReads.mode = 0640;
            file->copyAccess(groupReads);
        }
    }
    err = file->writeAt(0, bytes.data(), bytes.size());
    // The content is flushed before the rename, so that a crash cannot leave the final name on a
    // file whose bytes never reached the disk.
    if (!err)
        err = file->sync();
    // The handle goes first, since some systems refuse to rename an open file.
    file.reset();
    if (!err)
        err = rename(temporary, target);
    if (err) {
        unlink(temporary);
        return err;
    }
    err = syncFolder(folder);
    // An error here comes after the rename: the new content already stands under the target's
    // name, and only its lasting through a crash is in doubt.
    return err && !folderFlushUnsupported(err) ? err : 0;
}

QString fileErrorText(int err)
{
    switch (err) {
    case FileSystem::LinkRefused:
        return QCoreApplication::translate(
            "FileSystem", "a symbolic link stands under that name, and this file is never reached through one");
    case FileSystem::NotRegularFile:
        return QCoreApplication::translate("FileSystem", "something that is not a regular file stands under that name");
    case FileSystem::LockHeld:
        return QCoreApplication::translate("FileSystem", "another program is using the file right now");
    default:
        return qt_error_string(err);
    }
}

bool lockUnsupported(int err)
{
    // Compared one by one rather than in a switch, where two names with the same number would be
    // duplicate cases and fail to compile.
    return err == ENOLCK || err == ENOSYS || err == EINVAL || err == ENOTSUP || err == EOPNOTSUPP;
}

bool folderFlushUnsupported(int err)
{
    // EOPNOTSUPP and ENOTSUP are one number on some systems and two on others.
    return err == EINVAL || err == ENOTSUP || err == EOPNOTSUPP;
}

std::filesystem::path nativePath(const QString& path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    // These are the bytes QFile itself would use for the name, so both reach the same file.
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}
