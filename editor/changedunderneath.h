// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "testrecord.h"

#include <QByteArray>
#include <QString>

#include <optional>

class Dialogs;
class FileSystem;
class QWidget;
class RecordFile;

// Another writer's change to the test file while this editor has it open: another file put
// under its name, or records written into it by another editor opened anyway. Seen by the
// file's identity, length and time of its last change, as this editor last left them.
namespace ChangedUnderneath {

struct Snapshot
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 changeTimeNs = 0;
    bool operator==(const Snapshot&) const = default;
};

// What stands under the name now; nothing when it cannot be looked up (gone, say).
std::optional<Snapshot> take(FileSystem& files, const QString& testFile);

// The whole content under the name now, read through an open of its own (a share's client
// keeps attributes that say nothing of another computer's change; content it reads again);
// nothing when it cannot be read.
std::optional<QByteArray> readWhole(FileSystem& files, const QString& testFile);
// Whether the file under the name, read through an open of its own, has the length of image
// and record k's bytes as image holds them (k past the end: only the length).
bool recordAsLoaded(FileSystem& files, const QString& testFile, const QByteArray& image, qint64 k);
// Whether the whole file under the name has image's digest.
bool wholeAsLoaded(FileSystem& files, const QString& testFile, const QByteArray& image);

// The name of the copy beside testFile that keeps this account's version: "name (account).txt",
// numbered on where that is taken.
QString copyName(FileSystem& files, const QString& testFile, const QString& account);

// Writes records 1..records as this editor holds them (image, the file as it last read or
// wrote it), with record k replaced by record (k past the end: added; 0: none), to a new file
// copy with the access of the file now under testFile's name (else fallback's); flushed, its
// folder too. Never from the open file, which another computer's rename may have orphaned.
// Throws FileFailure, and leaves no part of a copy behind; the complete copy made, the error of
// a folder flush that failed, or 0.
int writeCopy(FileSystem& files, const QByteArray& image, qint64 records, qint64 k, const TestRecord& record,
              const QString& testFile, const QString& copy, const RecordFile& fallback);

// Tells the user that the file changed and nothing was written, and keeps this editor's
// version (as writeCopy) where the user chooses "Save mine as a copy". True when the caller
// is to read the file again; false when the copy failed (the user has been told, and the
// work stays in the editor).
bool tell(Dialogs& dialogs, QWidget* parent, FileSystem& files, const RecordFile& mine, const QByteArray& image,
          qint64 records, qint64 k, const TestRecord& record, const QString& testFile);

} // namespace ChangedUnderneath
