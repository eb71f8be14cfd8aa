/*
 * Implements the file system hooks with POSIX calls, and compiles to nothing on systems other than
 * Unix. Opening or creating a file yields a PosixFile, which owns the descriptor and reads and
 * writes at explicit offsets. Each hook makes a single attempt and hands back errno, EINTR
 * included; repeating and joining partial transfers is left to the base classes.
 */
#include "posixfilesystem.h"

#ifdef Q_OS_UNIX

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The result must stay alive during the system call that uses its constData(). A temporary does,
// as it lasts to the end of the full expression.
QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

FileStatus statusOf(const struct stat& st)
{
    FileStatus s;
    // FIFOs, sockets and devices all come out as Other.
    s.kind = S_ISREG(st.st_mode) ? FileKind::Regular : S_ISDIR(st.st_mode) ? FileKind::Folder : FileKind::Other;
    s.size = qint64(st.st_size);
    // Cuts off the file type bits, leaving the permissions with the set-ID and sticky bits:
    // 0100644 becomes 0644.
    s.mode = quint32(st.st_mode & 07777);
    s.owner = qint64(st.st_uid);
    s.group = qint64(st.st_gid);
    return s;
}

class PosixFile final : public FileHandle
{
public:
    // Takes over fd, which must be open; the destructor closes it.
    explicit PosixFile(int fd) : m_fd(fd) {}
    ~PosixFile() override { ::close(m_fd); }
    PosixFile(const PosixFile&) = delete;
    PosixFile& operator=(const PosixFile&) = delete;

protected:
    int readSome(qint64 offset, char* data, qint64 length, qint64& done) override
    {
        // pread() takes its offset as an argument and leaves the descriptor's own position alone.
        // It may deliver less than asked, and 0 at the end of the file.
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
    int doSync() override { return ::fsync(m_fd) == 0 ? 0 : errno; }
    void doCopyAccess(const FileStatus& from) override
    {
        (void)!::fchmod(m_fd, mode_t(from.mode & 07777));
        // Giving a file away takes the super-user's rights, so under any other effective user the
        // file keeps the owner and group it was created with.
        if (::geteuid() == 0 && from.owner >= 0)
            (void)!::fchown(m_fd, uid_t(from.owner), gid_t(from.group));
    }

private:
    int m_fd = -1;
};

// Must be called directly on the result of ::open(), as another system call in between could
// overwrite errno.
std::unique_ptr<FileHandle> opened(int fd, int& err)
{
    if (fd < 0) {
        err = errno;
        return nullptr;
    }
    err = 0;
    return std::make_unique<PosixFile>(fd);
}

} // namespace

QString PosixFileSystem::resolved(const QString& path)
{
    // Empty when nothing exists at path, which makes placeOf() fall back to the path as given.
    return QFileInfo(path).canonicalFilePath();
}

std::unique_ptr<FileHandle> PosixFileSystem::doOpen(const QString& path, int& err)
{
    if (path.isEmpty()) {
        err = EINVAL;
        return nullptr;
    }
    // Without O_TRUNC an existing file keeps its content. The umask cuts 0666 down for a new one:
    // 022 makes it 0644.
    return opened(::open(native(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666), err);
}

std::unique_ptr<FileHandle> PosixFileSystem::doCreateExclusive(const QString& path, NewFileAccess access, int& err)
{
    if (path.isEmpty()) {
        err = EINVAL;
        return nullptr;
    }
    const mode_t mode = access == NewFileAccess::OwnerOnly ? 0600 : 0666;
    // With O_EXCL a name already in use fails with EEXIST, on which replaceSmallFile() tries
    // another. The mode applies from the moment of creation, so an OwnerOnly file is never open to
    // others in between.
    return opened(::open(native(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode), err);
}

int PosixFileSystem::doRename(const QString& from, const QString& to)
{
    // Replaces an existing target in one step: whoever opens that name gets either the old file or
    // the new one.
    return ::rename(native(from).constData(), native(to).constData()) == 0 ? 0 : errno;
}

int PosixFileSystem::doSyncFolder(const QString& folder)
{
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // The error is saved first, because close() may change errno.
    const int err = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return err;
}

int PosixFileSystem::doUnlink(const QString& path)
{
    return ::unlink(native(path).constData()) == 0 ? 0 : errno;
}

int PosixFileSystem::doLookUp(const QString& path, FileStatus& status)
{
    struct stat st
    {
    };
    if (::stat(native(path).constData(), &st) != 0)
        return errno;
    status = statusOf(st);
    // By the identity that opens files, not the one the program was started under.
    status.writable = ::faccessat(AT_FDCWD, native(path).constData(), W_OK, AT_EACCESS) == 0;
    return 0;
}

#endif
