// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "filesystem.h"

#include <QByteArray>
#include <QFile>
#include <QString>

class FileSystem;

// The few questions the programs ask of a file by name before they touch it. Only "there
// is nothing of that name" is ever taken lightly: every other failure comes back with a
// reason a user can read, so that a file that is there but cannot be used is never
// mistaken for one that is missing.
namespace LocalFile {

enum class Presence {
    Absent,      // nothing of that name, not even a dangling link
    RegularFile, // a file (possibly reached through a link)
    Other,       // a folder, FIFO, device or socket: opening it could fail or block
    Unknown,     // the name cannot be looked up (no permission on a folder on the way, say)
};

// Every question goes to files.
Presence presenceOf(FileSystem& files, const QString& path, QString* reason = nullptr);

struct Contents
{
    enum class Outcome { Read, Absent, Unreadable };
    Outcome outcome = Outcome::Absent;
    QByteArray bytes; // at most maxBytes of them
    QString reason;   // why it is unreadable
};

// Opens a regular file for reading. The name is opened without waiting and what was opened
// is checked, so that a FIFO or device put under the name, even at the last moment, is
// refused and never blocks. The programs' own state files are read with Links::Refuse: a
// link under their names is refused too; a file the user names may be reached through one.
// reason says why it could not be opened: "the file does not exist", "the file is not a
// regular file", "the file is a symbolic link, and it is never read through one" or "the
// file cannot be opened: ...".
bool openRegular(FileSystem& files, QFile& file, const QString& path, QString* reason = nullptr,
                 Links links = Links::Follow);

// Reads at most maxBytes of a regular file, opened as openRegular opens it; anything else of
// that name is unreadable.
Contents readRegular(FileSystem& files, const QString& path, qint64 maxBytes, Links links = Links::Follow);

// Removes the file or link under path (never a folder) and flushes the folder that held it,
// so that the removal outlasts a power cut. Nothing of that name counts as done, and so does
// a file system that cannot flush a folder; any other failure gives false and the reason.
bool removeUnlessAbsent(FileSystem& files, const QString& path, QString* reason = nullptr);

} // namespace LocalFile
