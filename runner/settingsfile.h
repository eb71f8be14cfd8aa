// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Reading the settings file "quorrel.fil" of the state folder: it is there exactly while
// selecting the test file is disabled, and its first line names the predefined test file.
// Only its absence means "selecting enabled": a file that is there but cannot be read (no
// permission, a folder or a FIFO of that name, a link to nothing), or a state folder that
// cannot be used, keeps selecting disabled, so an unreadable file never frees the choice.
class FileSystem;

namespace SettingsFile {

// Where it is; only for naming it when the state folder cannot be used.
QString path(const QString& programFolder);

// The refresh of the File menu's marks: anything but absence counts as disabled.
bool selectingDisabled(FileSystem& files, const QString& programFolder);

// What Continue loads.
struct Predefined
{
    enum class Outcome {
        Absent,     // selecting is enabled: the learner chooses
        Named,      // testFile is the predefined test file
        Unreadable, // selecting is disabled, but the file names nothing that can be loaded
    };
    Outcome outcome = Outcome::Absent;
    QString testFile;
    QString message; // for Unreadable: what the learner is told, naming the file
};
Predefined predefinedTestFile(FileSystem& files, const QString& programFolder);

// The disable flow's write: testFile becomes the predefined test file, as a quoted line in the
// file system's own encoding. False, with the message in error, when its name cannot be held
// by that line or the file cannot be written.
bool writePredefined(FileSystem& files, const QString& programFolder, const QString& testFile, QString* error);

} // namespace SettingsFile
