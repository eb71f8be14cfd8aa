// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A failed file operation, by the editor's error number and the text that names it.
struct FileFailure
{
    int number = 0;
    QString text;

    // From the system's error code of the failed call.
    static FileFailure fromErrno(int err);
};

// The one place where the system's error codes become the editor's error numbers.
namespace FileError {

inline constexpr int DeviceUnavailable = 68;
inline constexpr int DiskNotReady = 71;
inline constexpr int DiskFull = 57;
inline constexpr int BadFileName = 52;
inline constexpr int BadFileNameOrNumber = 64;
inline constexpr int PathNotFound = 76;
inline constexpr int PathFileAccess = 54;
inline constexpr int FileAlreadyOpen = 55;
inline constexpr int PastEndOfFile = 62;
// Conditions that none of the messages fits get OutsideTable + the system's code.
inline constexpr int OutsideTable = 1000;

int numberFor(int err);
// The message of a number that has one; empty for any other number.
QString message(int number);

} // namespace FileError
