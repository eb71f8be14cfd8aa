// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "testrecord.h"

#include <QString>

#include <memory>

class FileHandle;
class FileSystem;
struct FileStatus;
enum class LockKind;

// An open test file (or the temporary file of a rewrite) for random access by byte
// ranges and by records. Every failure throws FileFailure with the system's error
// mapped to the editor's numbers; a read short of the asked length is error 62.
class RecordFile
{
public:
    // Opens for reading and writing; a missing file is created empty. Null and err set on failure.
    static std::unique_ptr<RecordFile> open(FileSystem& files, const QString& name, int& err);
    // A new, empty file of its own under name: whatever file or link stood there is removed
    // first, and the new one is made without following links, so that nothing written to it
    // can land in another file. A folder of that name is not removed. Null and err on failure.
    static std::unique_ptr<RecordFile> createFresh(FileSystem& files, const QString& name, int& err);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    const QString& name() const { return m_name; }

    qint64 size() const;
    void readAt(qint64 offset, char* data, qint64 length) const;
    void writeAt(qint64 offset, const char* data, qint64 length);
    void resize(qint64 length);
    // Flushes the file's data to the disk.
    void sync();
    // The permissions (and, where allowed, the owner) of another file; refusals are no failure.
    void copyAccessOf(const RecordFile& other);
    void copyAccessFrom(const FileStatus& status);

    // The lock on the whole file, waiting at most timeoutMs; false when another program held
    // it all that time. Any other failure throws.
    bool lock(LockKind kind, int timeoutMs);
    void unlock();
    // What the open file is: its length and access.
    FileStatus status() const;

    TestRecord readRecord(qint64 k) const;
    void writeRecord(qint64 k, const TestRecord& record);

private:
    RecordFile(QString name, std::unique_ptr<FileHandle> file);

    QString m_name;
    std::unique_ptr<FileHandle> m_file;
};
