// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordfile.h"

#include "fileerror.h"
#include "filesystem.h"

#include <cerrno>

namespace {

// Turns a nonzero error code into a thrown FileFailure; zero passes, so the methods below can wrap
// a handle's call directly.
void check(int err)
{
    if (err)
        throw FileFailure::fromErrno(err);
}

} // namespace

RecordFile::RecordFile(QString name, std::unique_ptr<FileHandle> file)
    : m_name(std::move(name)), m_file(std::move(file))
{
}

// Defined here because the header only declares FileHandle, and unique_ptr needs the complete type
// to delete it.
RecordFile::~RecordFile() = default;

std::unique_ptr<RecordFile> RecordFile::open(FileSystem& files, const QString& name, int& err)
{
    auto file = files.open(name, err);
    if (!file)
        return nullptr;
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<RecordFile>(new RecordFile(name, std::move(file)));
}

std::unique_ptr<RecordFile> RecordFile::createFresh(FileSystem& files, const QString& name, int& err)
{
    // Refused before the unlink; err is set by hand because no file system call has run yet.
    if (name.isEmpty()) {
        err = EINVAL;
        return nullptr;
    }
    err = files.unlink(name);
    // ENOENT only means that nothing stood under the name, so creation goes on.
    if (err && err != ENOENT)
        return nullptr;
    // Exclusive creation fails if another file takes the name after the unlink, instead of opening
    // that file.
    auto file = files.createExclusive(name, NewFileAccess::OwnerOnly, err);
    if (!file)
        return nullptr;
    return std::unique_ptr<RecordFile>(new RecordFile(name, std::move(file)));
}

qint64 RecordFile::size() const
{
    qint64 bytes = 0;
    check(m_file->size(bytes));
    return bytes;
}

FileStatus RecordFile::status() const
{
    FileStatus status;
    check(m_file->status(status));
    return status;
}

void RecordFile::readAt(qint64 offset, char* data, qint64 length) const
{
    qint64 done = 0;
    check(m_file->readAt(offset, data, length, done));
    // The handle can succeed with fewer bytes than asked: with length 100 and 40 bytes left, done
    // is 40 and this throws.
    if (done < length)
        throw FileFailure{FileError::PastEndOfFile, FileError::message(FileError::PastEndOfFile)};
}

void RecordFile::writeAt(qint64 offset, const char* data, qint64 length)
{
    check(m_file->writeAt(offset, data, length));
}

void RecordFile::resize(qint64 length)
{
    check(m_file->truncate(length));
}

void RecordFile::sync()
{
    check(m_file->sync());
}

bool RecordFile::lock(LockKind kind, int timeoutMs)
{
    const int err = m_file->lock(kind, timeoutMs);
    // Tested before check, so that a lock still held after the wait returns false instead of
    // throwing.
    if (err == FileSystem::LockHeld)
        return false;
    check(err);
    return true;
}

void RecordFile::unlock()
{
    m_file->unlock(); // closing the file would let go of it too
}

void RecordFile::copyAccessFrom(const FileStatus& status)
{
    m_file->copyAccess(status);
}

void RecordFile::copyAccessOf(const RecordFile& other)
{
    // Reading the other file's status can still throw, though a refused copy does not.
    m_file->copyAccess(other.status());
}

TestRecord RecordFile::readRecord(qint64 k) const
{
    char buffer[TestRecord::RecordLength];
    // A record cut short by the end of the file throws here, so no partly filled record is
    // returned.
    readAt(TestRecord::offsetOf(k), buffer, TestRecord::RecordLength);
    TestRecord record;
    record.setBytes({buffer, TestRecord::RecordLength});
    return record;
}

void RecordFile::writeRecord(qint64 k, const TestRecord& record)
{
    writeAt(TestRecord::offsetOf(k), record.bytes().data(), TestRecord::RecordLength);
}
