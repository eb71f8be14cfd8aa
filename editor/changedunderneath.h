// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "testrecord.h"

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

// The name of the copy beside testFile that keeps this account's version: "name (account).txt",
// numbered on where that is taken.
QString copyName(FileSystem& files, const QString& testFile, const QString& account);

// Writes records 1..records as this editor's open file holds them, with record k replaced
// by record (k past the end: added; 0: none), to a new file copy with the access of the file
// now under testFile's name; flushed, its folder too. Throws FileFailure.
void writeCopy(FileSystem& files, const RecordFile& mine, qint64 records, qint64 k, const TestRecord& record,
               const QString& testFile, const QString& copy);

// Tells the user that the file changed and nothing was written, and keeps this editor's
// version (as writeCopy) where the user chooses "Save mine as a copy"; the caller then reads
// the file again. Throws FileFailure.
void tell(Dialogs& dialogs, QWidget* parent, FileSystem& files, const RecordFile& mine, qint64 records, qint64 k,
          const TestRecord& record, const QString& testFile);

} // namespace ChangedUnderneath
