// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// What the programs ask of the system they run on beyond the files behind FileSystem: how it
// names a program's file, whose conventions its folders follow, and the names in a folder.
namespace LocalSystem {

// Whether the folders a user knows are Windows' (a test's Open dialog starts elsewhere there).
#ifdef Q_OS_WIN
constexpr bool Windows = true;
#else
constexpr bool Windows = false;
#endif

// The name this machine goes by on the network (its identity is ProcessInfo::self).
QString hostName();

// A program's file name as the system spells it: "pennick", "pennick.exe" on Windows.
QString programFileName(const char* name);

// What stands under the name of a program to start: a file this account may run, something
// else, or nothing.
enum class ProgramFile { Runnable, NotAProgram, Absent };
ProgramFile programFileAt(const QString& path);

// The names in a folder ("." and ".." left out), in no order. The system's error code (ENOENT,
// ENOTDIR, EACCES...) when it cannot be listed, which tells a folder that cannot be read from an
// empty one; 0 on success.
int listFolder(const QString& folder, QStringList& names);

} // namespace LocalSystem
