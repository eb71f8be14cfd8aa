#include "filesystem.h"

#include "posixfilesystem.h"
#include "qtfilesystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

namespace {

template <class Call> int uninterrupted(Call call)
{
    int err;
    do
        err = call();
    while (err == EINTR);
    return err;
}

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
    for (int i = 0; i < 6; ++i)
        tag += QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))]);
    return tag;
}

} // namespace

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

int FileSystem::lookUp(const QString& path, FileStatus& status)
{
    return uninterrupted([&] { return doLookUp(path, status); });
}

QString FileSystem::placeOf(const QString& path)
{
    const QString target = resolved(path);
    return target.isEmpty() ? path : target;
}

int FileSystem::replaceSmallFile(const QString& path, QByteArrayView bytes)
{
    if (path.isEmpty())
        return EINVAL;
    const QString target = placeOf(path);
    FileStatus existing;
    const bool exists = lookUp(target, existing) == 0;
    if (exists && existing.kind == FileKind::Regular && !existing.writable)
        return EACCES;
    const bool keepAccess = exists && existing.kind == FileKind::Regular;

    const QFileInfo place(target);
    const QString folder = place.absolutePath();
    int err = 0;
    QString temporary;
    std::unique_ptr<FileHandle> file;
    for (int attempt = 0; !file && attempt < 16; ++attempt) {
        temporary = QDir(folder).filePath(place.fileName() + u'.' + randomTag() + QStringLiteral(".new"));
        file = createExclusive(temporary, keepAccess ? NewFileAccess::OwnerOnly : NewFileAccess::Everyone, err);
        if (!file && err != EEXIST)
            return err;
    }
    if (!file)
        return err;
    if (keepAccess)
        file->copyAccess(existing);
    err = file->writeAt(0, bytes.data(), bytes.size());
    if (!err)
        err = file->sync();
    file.reset();
    if (!err)
        err = rename(temporary, target);
    if (err) {
        unlink(temporary);
        return err;
    }
    // Some file systems cannot flush a folder; the new file stands all the same.
    syncFolder(folder);
    return 0;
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
    return qt_error_string(err);
}

std::filesystem::path nativePath(const QString& path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}
