// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "testrecord.h"

#include <QByteArray>
#include <QString>

#include <memory>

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

// The one reader of a test file's records, for the runner's load and every command of the
// converter: the file opened as every file named by the user is (without waiting, a regular
// file only), its whole records counted from the length it has when opened, and the words
// for a file of too few bytes or of a partial record at its end.
class RecordReader
{
public:
    // Opens the file through LocalFile::openRegular; when that fails, isOpen() is false and
    // openProblem() says why ("the file does not exist", ...).
    explicit RecordReader(const QString& path);
    // Over a device already open for reading; its length is the one it gives now.
    explicit RecordReader(QIODevice& device);
    ~RecordReader();
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    bool isOpen() const { return m_device != nullptr; }
    const QString& openProblem() const { return m_openProblem; }

    qint64 length() const { return m_length; }
    qint64 records() const { return TestRecord::recordsIn(m_length); }
    qint64 trailingBytes() const { return m_length - records() * TestRecord::RecordLength; }

    // "the file is 5 bytes long, too short for the header record"
    QString tooShort() const;
    // "the file is 1387 bytes long, not a whole number of 1382-byte records; the last 5 bytes
    // are ignored"
    QString notWhole() const;

    // Records 1 to at most max of them (all of them when max is negative), read at once, as fast
    // as the bytes can be had. A file that gives fewer bytes than its length promised (changed
    // while it was read, or failing) gives the records it gave whole, and the problem.
    RecordBytes read(qint64 max = -1);

private:
    std::unique_ptr<QFile> m_file;
    QIODevice* m_device = nullptr;
    QString m_openProblem;
    qint64 m_length = 0;
};
