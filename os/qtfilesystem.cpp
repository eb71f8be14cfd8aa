// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtfilesystem.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <filesystem>
#include <system_error>

#if defined(Q_OS_WIN)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <io.h>
#include <windows.h>
#elif defined(Q_OS_UNIX)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

int codeOf(const std::error_code& ec)
{
    if (!ec)
        return 0;
    const std::error_condition c = ec.default_error_condition();
    return c.category() == std::generic_category() ? c.value() : EIO;
}

// Qt does not say which system error made an open fail; the name itself mostly tells.
int openError(const QString& path, const QFile& file)
{
    const QFileInfo info(path);
    if (path.isEmpty())
        return EINVAL;
    if (info.isDir())
        return EISDIR;
    if (!QFileInfo(info.absolutePath()).isDir())
        return ENOENT;
    return file.error() == QFileDevice::ResourceError ? ENOSPC : EACCES;
}

int ioError(const QFile& file)
{
    switch (file.error()) {
    case QFileDevice::NoError:
        return 0;
    case QFileDevice::ResourceError:
        return ENOSPC;
    case QFileDevice::PermissionsError:
        return EACCES;
    default:
        return EIO;
    }
}

int failure(const QFile& file, int otherwise)
{
    const int err = ioError(file);
    return err ? err : otherwise;
}

QFile::Permissions permissionsOf(quint32 mode)
{
    QFile::Permissions p;
    if (mode & 0400)
        p |= QFile::ReadOwner | QFile::ReadUser;
    if (mode & 0200)
        p |= QFile::WriteOwner | QFile::WriteUser;
    if (mode & 0100)
        p |= QFile::ExeOwner | QFile::ExeUser;
    if (mode & 0040)
        p |= QFile::ReadGroup;
    if (mode & 0020)
        p |= QFile::WriteGroup;
    if (mode & 0010)
        p |= QFile::ExeGroup;
    if (mode & 0004)
        p |= QFile::ReadOther;
    if (mode & 0002)
        p |= QFile::WriteOther;
    if (mode & 0001)
        p |= QFile::ExeOther;
    return p;
}

quint32 modeOf(QFile::Permissions p)
{
    quint32 mode = 0;
    const std::pair<QFile::Permission, quint32> bits[] = {
        {QFile::ReadOwner, 0400}, {QFile::WriteOwner, 0200}, {QFile::ExeOwner, 0100},
        {QFile::ReadGroup, 0040}, {QFile::WriteGroup, 0020}, {QFile::ExeGroup, 0010},
        {QFile::ReadOther, 0004}, {QFile::WriteOther, 0002}, {QFile::ExeOther, 0001},
    };
    for (const auto& [permission, bit] : bits) {
        if (p.testFlag(permission))
            mode |= bit;
    }
    return mode;
}

// Qt's flush only hands the data to the system; the system's own call makes it reach the disk.
int flushToDisk(QFile& file)
{
    if (!file.flush())
        return failure(file, EIO);
#if defined(Q_OS_WIN)
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(file.handle()));
    if (handle == INVALID_HANDLE_VALUE)
        return EBADF;
    return ::FlushFileBuffers(handle) ? 0 : EIO;
#elif defined(Q_OS_UNIX)
#ifdef F_FULLFSYNC
    if (::fcntl(file.handle(), F_FULLFSYNC) == 0)
        return 0;
#endif
    return ::fsync(file.handle()) == 0 ? 0 : errno;
#else
#error "No call that flushes a file to the disk is known for this system"
#endif
}

QFile::Permissions permissionsFor(NewFileAccess access)
{
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner;
    switch (access) {
    case NewFileAccess::OwnerOnly:
        return owner;
    case NewFileAccess::Everyone:
        return owner | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    case NewFileAccess::EveryoneReads:
        return owner | QFile::ReadGroup | QFile::ReadOther;
    case NewFileAccess::GroupWrites:
        return owner | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther;
    case NewFileAccess::GroupReads:
        return owner | QFile::ReadGroup;
    }
    return owner;
}

class QtFile final : public FileHandle
{
public:
    explicit QtFile(std::unique_ptr<QFile> file) : m_file(std::move(file)) {}

protected:
    int readSome(qint64 offset, char* data, qint64 length, qint64& done) override
    {
        if (!m_file->seek(offset))
            return failure(*m_file, EINVAL);
        done = m_file->read(data, length);
        if (done >= 0)
            return 0;
        done = 0;
        return failure(*m_file, EIO);
    }
    int writeSome(qint64 offset, const char* data, qint64 length, qint64& done) override
    {
        if (!m_file->seek(offset))
            return failure(*m_file, EINVAL);
        done = m_file->write(data, length);
        if (done >= 0)
            return 0;
        done = 0;
        return failure(*m_file, EIO);
    }
    int doStatus(FileStatus& status) override
    {
        status = {};
        status.size = m_file->size();
        status.mode = modeOf(m_file->permissions());
        status.writable = true;
        return 0;
    }
    int doTruncate(qint64 length) override { return m_file->resize(length) ? 0 : failure(*m_file, EIO); }
    int doSync() override { return flushToDisk(*m_file); }
    void doCopyAccess(const FileStatus& from) override { m_file->setPermissions(permissionsOf(from.mode)); }
    // Qt has no file locks of this kind; a lock nobody else can see is no lock, and the file is
    // used as if it held one: the journal still keeps a record from being torn by a crash.
    int doTryLock(LockKind, LockPart) override { return 0; }
    int doUnlock(LockPart) override { return 0; }

private:
    std::unique_ptr<QFile> m_file;
};

} // namespace

QString QtFileSystem::resolved(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

QString QtFileSystem::linkTarget(const QString& path)
{
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : QString();
}

std::unique_ptr<FileHandle> QtFileSystem::doOpen(const QString& path, int& err)
{
    auto file = std::make_unique<QFile>(path);
    if (path.isEmpty() || QFileInfo(path).isDir() || !file->open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        err = openError(path, *file);
        return nullptr;
    }
    err = 0;
    return std::make_unique<QtFile>(std::move(file));
}

int QtFileSystem::doTryLockForReading(QFile&, LockPart)
{
    return 0; // as QtFile::doTryLock
}

int QtFileSystem::doUnlockForReading(QFile&, LockPart)
{
    return 0;
}

int QtFileSystem::doOpenForReading(QFile& file, const QString& path, Links links)
{
    // Looked at before the open: the systems this serves have no FIFOs among their files to
    // wait on, and no call to look at a file Qt has opened.
    const QFileInfo info(path);
    if (links == Links::Refuse && info.isSymbolicLink())
        return LinkRefused;
    if (!info.exists())
        return ENOENT;
    if (info.isDir())
        return EISDIR;
    if (!info.isFile())
        return NotRegularFile;
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly) ? 0 : openError(path, file);
}

int QtFileSystem::doStatusOfOpen(QFile& file, FileStatus& status)
{
    // No call to look at an open file here: its name stands in, and the open file's size.
    const int err = doLookUp(file.fileName(), status, Links::Refuse);
    if (err)
        return err;
    status.size = file.size();
    status.writable = false;
    return 0;
}

std::unique_ptr<FileHandle> QtFileSystem::doCreateExclusive(const QString& path, NewFileAccess access, int& err)
{
    auto file = std::make_unique<QFile>(path);
    // A link of that name, even one to nothing, counts as something standing there.
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink()) {
        err = EEXIST;
        return nullptr;
    }
    const QFile::Permissions permissions = permissionsFor(access);
    if (!file->open(QIODevice::ReadWrite | QIODevice::NewOnly | QIODevice::Unbuffered, permissions)) {
        err = QFileInfo::exists(path) ? EEXIST : openError(path, *file);
        return nullptr;
    }
    // The mask has only taken permissions away; these two are meant whatever it is.
    if (access != NewFileAccess::Everyone && access != NewFileAccess::OwnerOnly)
        file->setPermissions(permissions);
    err = 0;
    return std::make_unique<QtFile>(std::move(file));
}

std::unique_ptr<FileHandle> QtFileSystem::doOpenForAppend(const QString& path, NewFileAccess access, bool& created,
                                                          int& err)
{
    const QFileInfo info(path);
    if (info.isSymLink()) {
        err = LinkRefused;
        return nullptr;
    }
    if (info.exists() && !info.isFile()) {
        err = info.isDir() ? EISDIR : NotRegularFile;
        return nullptr;
    }
    if (!info.exists()) {
        auto made = doCreateExclusive(path, access, err);
        if (made) {
            created = true;
            made.reset();
        } else if (err != EEXIST) {
            return nullptr;
        }
    }
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered)) {
        err = openError(path, *file);
        return nullptr;
    }
    err = 0;
    return std::make_unique<QtFile>(std::move(file));
}

int QtFileSystem::doRename(const QString& from, const QString& to)
{
    std::error_code ec;
    std::filesystem::rename(nativePath(from), nativePath(to), ec);
    return codeOf(ec);
}

int QtFileSystem::doSyncFolder(const QString& folder)
{
    Q_UNUSED(folder);
    return ENOTSUP;
}

int QtFileSystem::doUnlink(const QString& path)
{
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(nativePath(path), ec);
    if (ec)
        return codeOf(ec);
    if (status.type() == std::filesystem::file_type::directory)
        return EISDIR;
    std::filesystem::remove(nativePath(path), ec);
    return codeOf(ec);
}

// Through the standard library rather than QDir, which does not say why it failed.
int QtFileSystem::doMakeFolder(const QString& path)
{
    std::error_code ec;
    std::filesystem::create_directory(nativePath(path), ec);
    return codeOf(ec);
}

int QtFileSystem::doLookUp(const QString& path, FileStatus& status, Links links)
{
    std::error_code ec;
    const auto st = links == Links::Refuse ? std::filesystem::symlink_status(nativePath(path), ec)
                                           : std::filesystem::status(nativePath(path), ec);
    if (st.type() == std::filesystem::file_type::not_found)
        return ENOENT;
    if (ec)
        return codeOf(ec);
    const QFileInfo info(path);
    status = {};
    status.kind = st.type() == std::filesystem::file_type::regular     ? FileKind::Regular
                  : st.type() == std::filesystem::file_type::directory ? FileKind::Folder
                  : st.type() == std::filesystem::file_type::symlink   ? FileKind::Link
                                                                       : FileKind::Other;
    status.size = info.size();
    // No identity here; the time of the last change stands in for a file put in its place.
    status.changeTimeNs = info.metadataChangeTime().toMSecsSinceEpoch() * 1000000;
    // The standard library's bits hold the setgid one as well, which Qt's leave out.
    status.mode = quint32(st.permissions()) & 07777;
    // Qt asks by the identity the program was started under; opening it asks by the one
    // that opens files. Only a regular file is tried: opening a FIFO would wait for a reader.
    if (status.kind == FileKind::Regular) {
        QFile file(path);
        status.writable = file.open(QIODevice::WriteOnly | QIODevice::Append);
    } else {
        status.writable = info.isWritable();
    }
    return 0;
}
