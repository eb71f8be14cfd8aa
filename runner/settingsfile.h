#pragma once

#include <QString>

#include <optional>

// Reading the settings file "quorrel.fil" of the state folder: it is there exactly while
// selecting the test file is disabled, and its first line names the predefined test file.
// Only a regular file counts; anything else of that name (a folder, or a FIFO, whose
// opening would block) is as good as absent.
namespace SettingsFile {

QString path(const QString& programFolder);

// The refresh of the File menu's marks: the settings file can be opened for reading.
bool selectingDisabled(const QString& programFolder);

// What Continue loads: the test file the settings file names. nullopt when it cannot be
// read or holds no line at all.
std::optional<QString> predefinedTestFile(const QString& programFolder);

} // namespace SettingsFile
