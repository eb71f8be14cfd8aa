// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inplacewrite.h"

#include "dialogs.h"
#include "fileerror.h"
#include "filesystem.h"
#include "processinfo.h"
#include "recordfile.h"
#include "recordjournal.h"
#include "testrecord.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

#include <cerrno>

namespace InPlaceWrite {

namespace {

// The folder that holds the note, which is the test file's own.
void flushFolder(FileSystem& files, const QString& testFile)
{
    // A synced file can still lose its directory entry in a power cut, so the folder is flushed as
    // well. An error that only says the file system cannot flush folders is passed over; any other
    // is thrown.
    const int err = files.syncFolder(QFileInfo(RecordJournal::placeFor(files, testFile)).absolutePath());
    if (err && !folderFlushUnsupported(err))
        throw FileFailure::fromErrno(err);
}

// Puts the note on the disk: its bytes, and its name in the folder.
void writeNote(FileSystem& files, RecordFile& file, const QString& testFile, const RecordJournal::Entry& entry)
{
    int err = 0;
    auto note = RecordFile::createFresh(files, RecordJournal::placeFor(files, testFile), err);
    if (!note)
        throw FileFailure::fromErrno(err);
    const QByteArray bytes = RecordJournal::encode(entry);
    // Whoever may read the test file may read what it held; but the note lets nobody write it
    // whom the test file does not, or it would not be taken for the file's own.
    FileStatus access = file.status();
    access.mode &= 0664;
    note->copyAccessFrom(access);
    if (note->status().group != access.group && (access.mode & 0020)) {
        access.mode &= ~quint32(0020);
        note->copyAccessFrom(access);
    }
    try {
        note->writeAt(0, bytes.constData(), bytes.size());
        note->sync();
    } catch (const FileFailure&) {
        // The record was never touched: no note is to stay for it.
        note.reset();
        files.unlink(RecordJournal::placeFor(files, testFile));
        throw;
    }
    note.reset();
    flushFolder(files, testFile);
}

// A note that is already gone counts as removed. The folder is flushed here too, since a note that
// came back after a power cut would make recover() undo a save that had finished.
void removeNote(FileSystem& files, const QString& testFile)
{
    const int err = files.unlink(RecordJournal::placeFor(files, testFile));
    if (err && err != ENOENT)
        throw FileFailure::fromErrno(err);
    flushFolder(files, testFile);
}

// Never past the file's end: a note that does not fit the file as it is is no note
// (RecordJournal::read), and the caller's lock keeps its length as it was read.
void putBack(RecordFile& file, const RecordJournal::Entry& entry)
{
    if (!entry.oldBytes.isEmpty())
        file.writeAt(entry.offset, entry.oldBytes.constData(), entry.oldBytes.size());
    if (file.size() != entry.oldLength)
        file.resize(entry.oldLength);
    file.sync();
}

ProcessInfo::Writer writerOf(const RecordJournal::Entry& entry)
{
    return {entry.machineId, entry.bootId, entry.processId, entry.startTime};
}

// Another editor that runs may be in the middle of its write; this process's own note is
// one of a write that failed here.
bool ownerRuns(const RecordJournal::Entry& entry)
{
    const ProcessInfo::Writer writer = writerOf(entry);
    const ProcessInfo::Writer us = ProcessInfo::self();
    const bool ours = writer.machineId == us.machineId && writer.processId == us.processId &&
                      (writer.startTime == 0 || writer.startTime == us.startTime);
    return !ours && ProcessInfo::stateOf(writer, us) == ProcessInfo::WriterState::Runs;
}

} // namespace

bool writtenElsewhere(const RecordJournal::Found& found)
{
    // A note that names no machine is one of a system that has no id for any: told by its
    // process, as always.
    return found.state == RecordJournal::State::Complete && !found.entry.machineId.isEmpty() &&
           found.entry.machineId != ProcessInfo::self().machineId;
}

bool lockOrAsk(Dialogs& dialogs, QWidget* parent, RecordFile& file)
{
    // Every round asks for the lock anew with the same wait. An answer other than Retry, whatever
    // it is, leaves the file unlocked and returns false.
    while (!file.lock(LockKind::Exclusive, RecordJournal::LockWaitMs)) {
        const MsgAnswer answer = dialogs.message(
            parent,
            QCoreApplication::translate("InPlaceWrite",
                                        "The test file is being read by another program, so it cannot be written "
                                        "just now.\n\nChoose Retry to try again, or Cancel to leave it unwritten "
                                        "for now."),
            QString(), MsgButtons::RetryCancel, MsgIcon::Exclamation);
        if (answer != MsgAnswer::Retry)
            return false;
    }
    return true;
}

void write(FileSystem& files, RecordFile& file, const QString& testFile, qint64 offset, QByteArrayView bytes)
{
    RecordJournal::Entry entry;
    entry.offset = offset;
    entry.oldLength = file.size();
    const ProcessInfo::Writer us = ProcessInfo::self();
    entry.machineId = us.machineId;
    entry.bootId = us.bootId;
    entry.processId = us.processId;
    entry.startTime = us.startTime;
    const qint64 old = std::clamp<qint64>(entry.oldLength - offset, 0, bytes.size());
    entry.oldBytes.resize(old);
    if (old > 0)
        file.readAt(offset, entry.oldBytes.data(), old);
    writeNote(files, file, testFile, entry);
    try {
        file.writeAt(offset, bytes.data(), bytes.size());
        file.sync();
    } catch (const FileFailure&) {
        try {
            putBack(file, entry);
            removeNote(files, testFile);
        } catch (const FileFailure&) {
            // The note stays and puts the record back at the next opening.
        }
        throw;
    }
    removeNote(files, testFile);
}

bool notePresent(FileSystem& files, const QString& testFile)
{
    FileStatus status;
    // Every result but ENOENT counts as present, so a lookup that fails for another reason is not
    // mistaken for a missing note.
    return files.lookUp(RecordJournal::placeFor(files, testFile), status, Links::Refuse) != ENOENT;
}

QString strangerText(FileSystem& files, const QString& testFile, const RecordJournal::Found& found)
{
    return QCoreApplication::translate(
               "InPlaceWrite",
               "%1 stands beside this test file under the name of the editor's note of an unfinished save, but it "
               "cannot be this file's own: %2. It belongs to the account %3. It is not acted on, and the test file is "
               "used as it stands.")
        .arg(RecordJournal::placeFor(files, testFile), found.reason, found.ownerName);
}

QString recover(FileSystem& files, RecordFile& file, const QString& testFile)
{
    const RecordJournal::Found found = RecordJournal::read(files, testFile);
    switch (found.state) {
    case RecordJournal::State::Absent:
        return {};
    case RecordJournal::State::Stranger:
        return strangerText(files, testFile, found);
    case RecordJournal::State::Unreadable:
        return QCoreApplication::translate(
                   "InPlaceWrite", "A note of an unfinished save stands beside this test file, %1, and cannot be read "
                                   "(%2). The file is opened as it stands; a record saved while that note was made may "
                                   "be damaged.")
            .arg(RecordJournal::placeFor(files, testFile), found.reason);
    case RecordJournal::State::Incomplete:
        // The note never reached the disk whole, so the record it was for was never written.
        removeNote(files, testFile);
        return QCoreApplication::translate(
            "InPlaceWrite", "An unfinished note of a save stood beside this test file. The save had not begun, so "
                            "the file is kept as it is; the note has been removed.");
    case RecordJournal::State::Complete:
        break;
    }
    const RecordJournal::Entry& entry = found.entry;
    if (ownerRuns(entry))
        return {};
    putBack(file, entry);
    removeNote(files, testFile);
    if (entry.offset + TestRecord::RecordLength > entry.oldLength)
        return QCoreApplication::translate(
                   "InPlaceWrite",
                   "A record was being added to this test file when an editor stopped. The file has been "
                   "cut back to the %1 records it had before.")
            .arg(TestRecord::recordsIn(entry.oldLength));
    return QCoreApplication::translate(
               "InPlaceWrite",
               "Record %1 of this test file was being saved when an editor stopped. It has been put back "
               "as it was before that save.")
        .arg(RecordJournal::recordOf(entry));
}

} // namespace InPlaceWrite
