#include "recordfile.h"

#include "fileerror.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// POSIX calls throughout: this file is the one to port to another system's file calls.

namespace {

[[noreturn]] void fail(int err)
{
    throw FileFailure::fromErrno(err);
}

} // namespace

std::unique_ptr<RecordFile> RecordFile::open(const QString& name, int& err)
{
    const QByteArray path = QFile::encodeName(name);
    int fd;
    do
        fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        err = name.isEmpty() ? EINVAL : errno;
        return nullptr;
    }
    err = 0;
    return std::unique_ptr<RecordFile>(new RecordFile(name, fd));
}

std::unique_ptr<RecordFile> RecordFile::createFresh(const QString& name, int& err)
{
    if (name.isEmpty()) {
        err = EINVAL;
        return nullptr;
    }
    const QByteArray path = QFile::encodeName(name);
    if (::unlink(path.constData()) != 0 && errno != ENOENT) {
        err = errno;
        return nullptr;
    }
    int fd;
    do
        fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        err = errno;
        return nullptr;
    }
    err = 0;
    return std::unique_ptr<RecordFile>(new RecordFile(name, fd));
}

RecordFile::~RecordFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

qint64 RecordFile::size() const
{
    struct stat st
    {
    };
    if (::fstat(m_fd, &st) != 0)
        fail(errno);
    return st.st_size;
}

void RecordFile::readAt(qint64 offset, char* data, qint64 length) const
{
    while (length > 0) {
        const ssize_t n = ::pread(m_fd, data, size_t(length), off_t(offset));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        if (n == 0)
            throw FileFailure{FileError::PastEndOfFile, FileError::message(FileError::PastEndOfFile)};
        data += n;
        offset += n;
        length -= n;
    }
}

void RecordFile::writeAt(qint64 offset, const char* data, qint64 length)
{
    while (length > 0) {
        const ssize_t n = ::pwrite(m_fd, data, size_t(length), off_t(offset));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        if (n == 0)
            fail(ENOSPC);
        data += n;
        offset += n;
        length -= n;
    }
}

void RecordFile::resize(qint64 length)
{
    if (::ftruncate(m_fd, off_t(length)) != 0)
        fail(errno);
}

void RecordFile::sync()
{
    if (::fsync(m_fd) != 0)
        fail(errno);
}

TestRecord RecordFile::readRecord(qint64 k) const
{
    char buffer[TestRecord::RecordLength];
    readAt(TestRecord::offsetOf(k), buffer, TestRecord::RecordLength);
    TestRecord record;
    record.setBytes({buffer, TestRecord::RecordLength});
    return record;
}

void RecordFile::writeRecord(qint64 k, const TestRecord& record)
{
    writeAt(TestRecord::offsetOf(k), record.bytes().data(), TestRecord::RecordLength);
}
