/*
 * Supplies the public file operations on top of the do... and ...Some hooks that a concrete file
 * system implements. The wrappers repeat a hook for as long as a signal interrupts it, and
 * readAt() and writeAt() also join partial transfers into whole ones. Errors travel as return
 * values or through err: 0 for success, otherwise an errno code or one of FileSystem's own, which
 * fileErrorText() turns into words. replaceSmallFile() combines these pieces: it writes and
 * flushes a temporary file beside the target, renames it over the target, then flushes the folder.
 */
#include "filesystem.h"

#include "posixfilesystem.h"
#include "qtfilesystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

namespace {

// The call must return its error code rather than leave it in errno, and it must bear being
// repeated.
template <class Call> int uninterrupted(Call call)
{
    int err;
    do
        err = call();
    while (err == EINTR);
    return err;
}

// err counts only when no file came back, so the call has to set it on each failure. On success it
// is cleared, whatever an earlier round left there.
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

QString randomTag()
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString tag;
    // The -1 leaves out the terminating null: 62 characters, with bounded() giving 0 to 61.
    for (int i = 0; i < 6; ++i)
        tag += QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))]);
    return tag;
}

} // namespace

// The end of the file is no error: asked for 100 bytes where 40 are left, this returns 0 with done
// at 40, so callers must compare done with length. After an error, done still tells how much
// arrived before it.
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
        // Going on after a write that took nothing and reported nothing could loop for ever, so it
        // is treated as a full disk.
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

std::unique_ptr<FileHandle> FileSystem::createExclusive(const QString& path, NewFileAccess access, int& err)
{
    return openUninterrupted(err, [&] { return doCreateExclusive(path, access, err); });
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

int FileSystem::lookUp(const QString& path, FileStatus& status, Links links)
{
    return uninterrupted([&] { return doLookUp(path, status, links); });
}

QString FileSystem::placeOf(const QString& path)
{
    const QString target = resolved(path);
    // A path that cannot be resolved, such as that of a file yet to be created, stands for itself.
    return target.isEmpty() ? path : target;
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
    const int looked = lookUp(target, existing, stateFile ? Links::Refuse : Links::Follow);
    // A missing target is fine, as the file is then created. Any other failure ends here, before
    // anything is written.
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
        // 02000 is the set-group-ID bit, which on a folder passes the folder's group on to new
        // files. If the folder cannot be looked up, it counts as not having the bit.
        const bool groupFolder = lookUp(folder, holder) == 0 && (holder.mode & 02000);
        access = groupFolder ? NewFileAccess::GroupWrites : NewFileAccess::EveryoneReads;
    } else if (exists && existing.kind == FileKind::Regular) {
        // The rename needs write permission on the folder only, so without this test a read-only
        // file would be replaced all the same.
        if (!existing.writable)
            return EACCES;
        // Nobody else may read it before it has the old file's access.
        keepAccess = true;
        access = NewFileAccess::OwnerOnly;
    }

    int err = 0;
    QString temporary;
    std::unique_ptr<FileHandle> file;
    // Only a name already taken is worth another try; after 16 of those the caller gets EEXIST.
    // The temporary file for "a.txt" is called something like "a.txt.k3Xb9Q.new", in the same
    // folder because a rename cannot cross file systems.
    for (int attempt = 0; !file && attempt < 16; ++attempt) {
        temporary = QDir(folder).filePath(place.fileName() + u'.' + randomTag() + QStringLiteral(".new"));
        file = createExclusive(temporary, access, err);
        if (!file && err != EEXIST)
            return err;
    }
    if (!file)
        return err;
    if (keepAccess)
        file->copyAccess(existing);
    err = file->writeAt(0, bytes.data(), bytes.size());
    // Flushed before the rename; otherwise a crash could leave the final name on a file whose
    // content never reached the disk.
    if (!err)
        err = file->sync();
    // Closed before the rename, since some systems refuse to rename an open file.
    file.reset();
    if (!err)
        err = rename(temporary, target);
    if (err) {
        // The target still has its old content here. The result of unlink() is ignored so that the
        // caller sees the first error.
        unlink(temporary);
        return err;
    }
    // From here on the new content is in place: an error returned now means only that the rename
    // may not survive a crash.
    err = syncFolder(folder);
    return err && !folderFlushUnsupported(err) ? err : 0;
}

FileSystem& systemFileSystem()
{
#ifdef Q_OS_UNIX
    static PosixFileSystem files;
#else
    static QtFileSystem files;
#endif
    return files;
}

QString fileErrorText(int err)
{
    // FileSystem's own codes come first, as the system has no text for them.
    switch (err) {
    case FileSystem::LinkRefused:
        return QCoreApplication::translate(
            "FileSystem", "a symbolic link stands under that name, and this file is never reached through one");
    case FileSystem::NotRegularFile:
        return QCoreApplication::translate("FileSystem", "something that is not a regular file stands under that name");
    default:
        return qt_error_string(err);
    }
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
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}
