// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class FileSystem;

// The sound file names that test files hold, as every program looks them up: the runner to
// play a sound, the editor to decide whether a name is worth keeping, the converter's check to
// warn of a name the editor would drop. One rule for all, so that the editor never drops a name
// the runner would play.
namespace SoundName {

// A wave file of its header alone, or less, has nothing to play.
inline constexpr qint64 HeaderBytes = 44;

// Whether the name can name a file at all: a NUL ends a name in every file system call, so a
// name holding one names no file, and is never handed to one.
bool isFileName(const QString& name);

// The name as a path of this system. Test files made on Windows separate folders with "\".
QString localPath(const QString& name);

// Where the name leads from a folder: an absolute name leads to itself, a relative one into
// the folder.
QString pathIn(const QString& name, const QString& folder);

struct Found
{
    QString path;
    qint64 size = 0;

    // Whether the runner could play it: more than HeaderBytes bytes.
    bool playable() const { return size > HeaderBytes; }
};

// Where a relative name is looked for, in this order: the folder of the test file that names it,
// the program folder, then the folder the program was started in (each once).
QStringList folders(const QString& testFile, const QString& programFolder, const QString& startFolder);

// The first of the folders, in their order, in which the name leads to a regular file (possibly
// through a link), looked up through files; nothing when it leads to none. A blank name, or one
// that is no file name, leads nowhere.
std::optional<Found> find(FileSystem& files, const QString& name, const QStringList& folders);

// Whether the name leads, from one of the folders, to a file the runner could play.
bool isUsable(FileSystem& files, const QString& name, const QStringList& folders);

} // namespace SoundName
