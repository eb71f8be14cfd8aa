// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filesystem.h"

#include "posixfilesystem.h"
#include "qtfilesystem.h"

// The one place that chooses the file system of the computer the program runs on.
FileSystem& systemFileSystem()
{
#ifdef Q_OS_UNIX
    static PosixFileSystem files;
#else
    static QtFileSystem files;
#endif
    return files;
}
