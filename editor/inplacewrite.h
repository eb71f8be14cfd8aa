// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>

class Dialogs;
class FileSystem;
class QWidget;
class RecordFile;
namespace RecordJournal {
struct Found;
}

// A record written in place over the test file, so that neither a reader nor a power cut
// ever meets it half written: the writer holds the file's exclusive lock, and a note of the
// old bytes (RecordJournal) is on the disk beside the file until the new ones are.
namespace InPlaceWrite {

// Takes the exclusive lock on the test file; while readers keep it, the user is told after a
// while and chooses Retry or Cancel. False when the user cancelled: nothing is to be written.
bool lockOrAsk(Dialogs& dialogs, QWidget* parent, RecordFile& file);

// Writes bytes at offset of the test file testFile, open in file, under a note of what they
// replace; the caller holds the lock. Throws FileFailure. A write that fails puts the old
// bytes back at once where it can; where it cannot, the note stays for the next opening.
void write(FileSystem& files, RecordFile& file, const QString& testFile, qint64 offset, QByteArrayView bytes);

// Whether anything stands under the note's name beside testFile.
bool notePresent(FileSystem& files, const QString& testFile);

// What the user is told of a file under the note's name that is not the test file's note.
QString strangerText(FileSystem& files, const QString& testFile, const RecordJournal::Found& found);

// Whether the note's writer ran on another computer, where whether it still runs, in the
// middle of its save, cannot be told from here.
bool writtenElsewhere(const RecordJournal::Found& found);

// Acts on a note left beside testFile, open in file, by a write that never finished; the
// caller holds the exclusive lock. A complete note puts the old record back (or cuts off a
// record being added); an incomplete one is removed, the file kept as it is; one that a
// running editor of this machine wrote, and anything that is not the file's own note, are
// left alone. The sentence to tell the user, empty when there was nothing to do. Throws
// FileFailure.
QString recover(FileSystem& files, RecordFile& file, const QString& testFile);

} // namespace InPlaceWrite
