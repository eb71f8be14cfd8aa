// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class FileSystem;
class QFile;

// The note an editor leaves beside a test file while it writes one record in place: what the
// record's bytes were, where they stand and how long the file was. It is on the disk before
// the record is written and gone once the record is, so that a power cut in between leaves a
// complete note that puts the old record back (or cuts off a record being added); a note
// that is itself incomplete means the record was never touched.
namespace RecordJournal {

struct Entry
{
    qint64 offset = 0;    // of the record written
    qint64 oldLength = 0; // of the file before the write
    QByteArray oldBytes;  // the bytes at offset before the write; empty when it added at the end
    QByteArray machineId; // who wrote the note: the machine, its boot and the process
    QByteArray bootId;    // empty in a note of the earlier format
    qint64 processId = 0;
    quint64 startTime = 0; // of the process; 0 in a note of the earlier format
};

enum class State {
    Absent,     // nothing beside the file
    Incomplete, // a note cut short, or not one of ours: the file was never written from it
    Complete,
    Unreadable, // a note that may be the file's own stands there and cannot be read
    // Something that cannot be the file's own note: not a regular file, made by an account
    // that could not have written the file, writable by others than the file is, or with
    // numbers the file cannot have come from. Never acted on, and it never stops a load.
    Stranger,
};

struct Found
{
    State state = State::Absent;
    Entry entry;       // when complete
    QString reason;    // when unreadable, or why a stranger is one
    qint64 owner = -1; // of what stands there, as the file system says; -1: not known
    QString ownerName; // that account's name, or its number
};

// The note's name beside a test file: hidden, and not a name the Open dialog's filter offers.
QString pathFor(const QString& testFile);
// The same beside the file itself where testFile is a link to it, so that a runner and an
// editor that reach it by different names find the same note.
QString placeFor(FileSystem& files, const QString& testFile);

QByteArray encode(const Entry& entry);
// Nothing unless the bytes are one whole note, their checksum right.
std::optional<Entry> decode(const QByteArray& bytes);
// What stands under the note's name beside testFile, judged against the file as it is now:
// the one rule of what counts as a note, for the editor and for the runner's load alike.
Found read(FileSystem& files, const QString& testFile);

// The file as it was before the write the note was made for: the old bytes back at their
// place, the length cut back; never longer than it is.
QByteArray restore(QByteArray fileBytes, const Entry& entry);

// The record the note is about, counting from 1.
qint64 recordOf(const Entry& entry);

// The load's shared lock and its refusal while a note stands are the test file reader's
// (RecordReader), so that every program that reads a test refuses it in the same words.

// How long a load or a write waits for the other before it says so.
inline constexpr int LockWaitMs = 2000;

} // namespace RecordJournal
