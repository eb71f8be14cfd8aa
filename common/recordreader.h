// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "testrecord.h"

#include <QByteArray>
#include <QString>

#include <memory>

class FileSystem;
class QFile;
class QIODevice;

// The records of a test file as they were read: whole records only, from record 1.
struct RecordBytes
{
    QByteArray bytes;
    QString problem; // why fewer records were read than were asked for; empty when none were missed

    qint64 count() const { return bytes.size() / TestRecord::RecordLength; }
    // Record k, from 1 to count().
    const char* recordData(qint64 k) const { return bytes.constData() + TestRecord::offsetOf(k); }
    TestRecord record(qint64 k) const;
};

// The one reader of a test file's records, for the runner's load, the results window and every
// command of the converter: the file opened as every file named by the user is (without
// waiting, a regular file only), under the load's shared lock so that no record is read while
// an editor writes it, refused while the note of an interrupted save stands beside it; its
// whole records counted from the length it has when opened, and the words for a file of too
// few bytes, of a partial record at its end or of more records than any test holds.
class RecordReader
{
public:
    // The header and at most 32 766 questions: the runner counts records in 16 bits.
    static constexpr qint64 MaxRecords = 32767;

    // What the note of an interrupted save beside the file does: the file is not opened, as
    // the runner's load refuses it; or it is opened all the same, for a look at its bytes,
    // and noteStanding() says what the load would.
    enum class Note { Refuse, Show };

    // Opens the file through files; when that fails, isOpen() is false and openProblem() says
    // why ("the file does not exist", "the editor stopped while it saved record 3 ...").
    RecordReader(FileSystem& files, const QString& path, Note note = Note::Refuse);
    // Over a device already open for reading, under whatever lock its opener holds; its length
    // is the one it gives now.
    explicit RecordReader(QIODevice& device);
    ~RecordReader();
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    bool isOpen() const { return m_device != nullptr; }
    const QString& openProblem() const { return m_openProblem; }
    // With Note::Show: the load's refusal of a file with a note beside it; empty when none stands.
    const QString& noteStanding() const { return m_noteStanding; }

    qint64 length() const { return m_length; }
    qint64 records() const { return TestRecord::recordsIn(m_length); }
    qint64 trailingBytes() const { return m_length - records() * TestRecord::RecordLength; }
    // More records than the largest test holds: no reader goes through them.
    bool tooLarge() const { return records() > MaxRecords; }

    // "the file is 5 bytes long, too short for the header record"
    QString tooShort() const;
    // "the file is 1387 bytes long, not a whole number of 1382-byte records; the last 5 bytes
    // are ignored"
    QString notWhole() const;
    // "the file holds 40000 question records; the runner loads at most 32766"
    QString tooMany() const;

    // The next records, at most max of them (never beyond MaxRecords), read at once, as fast as
    // the bytes can be had. A file that gives fewer bytes than its length promised (changed
    // while it was read, or failing) gives the records it gave whole, and the problem.
    RecordBytes read(qint64 max);
    // The next record, one at a time from record 1 (never beyond MaxRecords); false at the end,
    // or when the file gave less than its length promised: problem() then says why.
    bool next(TestRecord& record);
    // The number of the record next() gave last.
    qint64 recordNumber() const { return m_next - 1; }
    const QString& problem() const { return m_problem; }

private:
    QString shortRead(qint64 got, bool failed) const;

    std::unique_ptr<QFile> m_file;
    QIODevice* m_device = nullptr;
    QString m_openProblem;
    QString m_noteStanding;
    QString m_problem;
    qint64 m_length = 0;
    qint64 m_next = 1; // the record the next read starts at
};
