// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "posixfilesystem.h"

#ifdef Q_OS_UNIX

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

FileStatus statusOf(const struct stat& st)
{
    FileStatus s;
    s.kind = S_ISREG(st.st_mode)   ? FileKind::Regular
             : S_ISDIR(st.st_mode) ? FileKind::Folder
             : S_ISLNK(st.st_mode) ? FileKind::Link
                                   : FileKind::Other;
    s.size = qint64(st.st_size);
    s.mode = quint32(st.st_mode & 07777);
    s.owner = qint64(st.st_uid);
    s.group = qint64(st.st_gid);
    s.device = quint64(st.st_dev);
    s.inode = quint64(st.st_ino);
#ifdef Q_OS_DARWIN
    s.changeTimeNs = qint64(st.st_ctimespec.tv_sec) * 1000000000 + st.st_ctimespec.tv_nsec;
#else
    s.changeTimeNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
#endif
    return s;
}

// fsync hands the data to the drive; on Apple's systems only F_FULLFSYNC makes the drive
// write it out of its cache as well, and where a file system cannot, fsync is what is left.
int flushToDisk(int fd)
{
#ifdef F_FULLFSYNC
    if (::fcntl(fd, F_FULLFSYNC) == 0)
        return 0;
#endif
    return ::fsync(fd) == 0 ? 0 : errno;
}

mode_t modeOf(NewFileAccess access)
{
    switch (access) {
    case NewFileAccess::OwnerOnly:
        return 0600;
    case NewFileAccess::Everyone:
        return 0666;
    case NewFileAccess::EveryoneReads:
        return 0644;
    case NewFileAccess::GroupWrites:
        return 0664;
    case NewFileAccess::GroupReads:
        return 0640;
    }
    return 0600;
}

// One attempt at a lock on the whole file, or its release. An open-file-description lock
// belongs to this open file alone; a classic record lock belongs to the process and is lost
// when any descriptor of the file in it is closed, so it is only the fallback of systems
// (or older kernels, EINVAL) without the other. Both work over NFS.
// The content's part covers every byte a file can have; the turn is one byte beyond.
constexpr off_t TurnOffset = off_t(1) << 62;

int lockFd(int fd, short type, LockPart part)
{
    struct flock lock
    {
    };
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = part == LockPart::Content ? 0 : TurnOffset;
    lock.l_len = part == LockPart::Content ? TurnOffset : 1;
    lock.l_pid = 0;
    auto answer = [](int result) {
        if (result == 0)
            return 0;
        return errno == EAGAIN || errno == EACCES ? FileSystem::LockHeld : errno;
    };
#ifdef F_OFD_SETLK
    const int err = answer(::fcntl(fd, F_OFD_SETLK, &lock));
    if (err != EINVAL)
        return err;
    lock.l_pid = 0;
#endif
    return answer(::fcntl(fd, F_SETLK, &lock));
}

short lockType(LockKind kind)
{
    return kind == LockKind::Shared ? F_RDLCK : F_WRLCK;
}

class PosixFile final : public FileHandle
{
public:
    explicit PosixFile(int fd) : m_fd(fd) {}
    ~PosixFile() override { ::close(m_fd); }
    PosixFile(const PosixFile&) = delete;
    PosixFile& operator=(const PosixFile&) = delete;

protected:
    int readSome(qint64 offset, char* data, qint64 length, qint64& done) override
    {
        const ssize_t n = ::pread(m_fd, data, size_t(length), off_t(offset));
        if (n < 0)
            return errno;
        done = n;
        return 0;
    }
    int writeSome(qint64 offset, const char* data, qint64 length, qint64& done) override
    {
        const ssize_t n = ::pwrite(m_fd, data, size_t(length), off_t(offset));
        if (n < 0)
            return errno;
        done = n;
        return 0;
    }
    int doStatus(FileStatus& status) override
    {
        struct stat st
        {
        };
        if (::fstat(m_fd, &st) != 0)
            return errno;
        status = statusOf(st);
        status.writable = true; // opened for writing
        return 0;
    }
    int doTruncate(qint64 length) override { return ::ftruncate(m_fd, off_t(length)) == 0 ? 0 : errno; }
    int doSync() override { return flushToDisk(m_fd); }
    int doTryLock(LockKind kind, LockPart part) override { return lockFd(m_fd, lockType(kind), part); }
    int doUnlock(LockPart part) override { return lockFd(m_fd, F_UNLCK, part); }
    void doCopyAccess(const FileStatus& from) override
    {
        // The owner first: a change of owner may clear the setgid bit that the mode then sets.
        // Others than root may give a file only a group they are in.
        if (::geteuid() == 0 && from.owner >= 0)
            (void)!::fchown(m_fd, uid_t(from.owner), gid_t(from.group));
        else if (from.group >= 0)
            (void)!::fchown(m_fd, static_cast<uid_t>(-1), gid_t(from.group));
        (void)!::fchmod(m_fd, mode_t(from.mode & 07777));
    }

private:
    int m_fd = -1;
};

std::unique_ptr<FileHandle> opened(int fd, int& err)
{
    if (fd < 0) {
        err = errno;
        return nullptr;
    }
    err = 0;
    return std::make_unique<PosixFile>(fd);
}

// Why an open that refused links failed: a link under the name (ELOOP on Linux, EMLINK on
// some BSDs; a loop of links is ELOOP too), or the open's own error.
int linkRefusedOr(int err, const QByteArray& name)
{
    struct stat st
    {
    };
    if ((err == ELOOP || err == EMLINK) && ::lstat(name.constData(), &st) == 0 && S_ISLNK(st.st_mode))
        return FileSystem::LinkRefused;
    return err;
}

// What was opened without waiting must be a regular file; a regular file never makes a read
// wait, and the flag goes all the same, as a plain open has it. On failure fd is closed.
int keptIfRegular(int fd)
{
    struct stat st
    {
    };
    int err = ::fstat(fd, &st) == 0 ? 0 : errno;
    if (!err && !S_ISREG(st.st_mode))
        err = S_ISDIR(st.st_mode) ? EISDIR : FileSystem::NotRegularFile;
    if (!err && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        err = errno;
    if (err)
        ::close(fd);
    return err;
}

} // namespace

QString PosixFileSystem::resolved(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

QString PosixFileSystem::linkTarget(const QString& path)
{
    std::vector<char> buffer(4096);
    const ssize_t n = ::readlink(native(path).constData(), buffer.data(), buffer.size());
    if (n <= 0 || size_t(n) >= buffer.size())
        return {};
    const QString target = QFile::decodeName(QByteArray(buffer.data(), n));
    return QDir::isAbsolutePath(target) ? target : QFileInfo(path).absolutePath() + u'/' + target;
}

std::unique_ptr<FileHandle> PosixFileSystem::doOpen(const QString& path, int& err)
{
    if (path.isEmpty()) {
        err = EINVAL;
        return nullptr;
    }
    return opened(::open(native(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666), err);
}

int PosixFileSystem::doOpenForReading(QFile& file, const QString& path, Links links)
{
    const QByteArray name = native(path);
    // Without O_NONBLOCK, opening a FIFO waits for a writer, for ever if none comes.
    const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (links == Links::Refuse ? O_NOFOLLOW : 0);
    const int fd = ::open(name.constData(), flags);
    if (fd < 0)
        return links == Links::Refuse ? linkRefusedOr(errno, name) : errno;
    if (const int err = keptIfRegular(fd))
        return err;
    file.setFileName(path);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return EIO;
    }
    return 0;
}

int PosixFileSystem::doStatusOfOpen(QFile& file, FileStatus& status)
{
    const int fd = file.handle();
    struct stat st
    {
    };
    if (fd < 0)
        return EBADF;
    if (::fstat(fd, &st) != 0)
        return errno;
    status = statusOf(st);
    status.writable = false; // opened for reading
    return 0;
}

int PosixFileSystem::doTryLockForReading(QFile& file, LockPart part)
{
    const int fd = file.handle();
    return fd < 0 ? EBADF : lockFd(fd, F_RDLCK, part);
}

int PosixFileSystem::doUnlockForReading(QFile& file, LockPart part)
{
    const int fd = file.handle();
    return fd < 0 ? EBADF : lockFd(fd, F_UNLCK, part);
}

std::unique_ptr<FileHandle> PosixFileSystem::doCreateExclusive(const QString& path, NewFileAccess access, int& err)
{
    if (path.isEmpty()) {
        err = EINVAL;
        return nullptr;
    }
    const mode_t mode = modeOf(access);
    const int fd = ::open(native(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    // The mask can only have taken permissions away, so the file was never more open than
    // asked. A file system without permissions refuses the change, and keeps its own.
    if (fd >= 0 && access != NewFileAccess::Everyone && access != NewFileAccess::OwnerOnly)
        (void)!::fchmod(fd, mode);
    return opened(fd, err);
}

std::unique_ptr<FileHandle> PosixFileSystem::doOpenForAppend(const QString& path, NewFileAccess access, bool& created,
                                                             int& err)
{
    if (path.isEmpty()) {
        err = EINVAL;
        return nullptr;
    }
    const QByteArray name = native(path);
    const mode_t mode = modeOf(access);
    // Without O_NONBLOCK a FIFO put under the name would hold the program until a reader came.
    const int flags = O_RDWR | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    // Made new first, so that it is known whether this call made it and its access is set.
    int fd = ::open(name.constData(), flags | O_CREAT | O_EXCL, mode);
    if (fd >= 0) {
        created = true;
        if (access != NewFileAccess::Everyone && access != NewFileAccess::OwnerOnly)
            (void)!::fchmod(fd, mode);
    } else if (errno == EEXIST) {
        fd = ::open(name.constData(), flags);
    }
    if (fd < 0) {
        err = linkRefusedOr(errno, name);
        return nullptr;
    }
    if ((err = keptIfRegular(fd)) != 0)
        return nullptr;
    return std::make_unique<PosixFile>(fd);
}

int PosixFileSystem::doRename(const QString& from, const QString& to)
{
    return ::rename(native(from).constData(), native(to).constData()) == 0 ? 0 : errno;
}

int PosixFileSystem::doSyncFolder(const QString& folder)
{
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int err = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return err;
}

int PosixFileSystem::doUnlink(const QString& path)
{
    return ::unlink(native(path).constData()) == 0 ? 0 : errno;
}

int PosixFileSystem::doMakeFolder(const QString& path)
{
    return ::mkdir(native(path).constData(), 0777) == 0 ? 0 : errno;
}

int PosixFileSystem::doLookUp(const QString& path, FileStatus& status, Links links)
{
    const QByteArray name = native(path);
    struct stat st
    {
    };
    if ((links == Links::Refuse ? ::lstat(name.constData(), &st) : ::stat(name.constData(), &st)) != 0)
        return errno;
    status = statusOf(st);
    // By the identity that opens files, not the one the program was started under.
    status.writable = status.kind != FileKind::Link && ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) == 0;
    return 0;
}

#endif
