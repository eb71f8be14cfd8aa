// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingsfile.h"

#include "filesystem.h"
#include "linefield.h"
#include "localfile.h"
#include "programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

// Far more than any path needs; a huge settings file must not be read whole.
constexpr qint64 ReadLimit = 64 * 1024;

ProgramFolder::StateFile stateFile(const QString& programFolder)
{
    return ProgramFolder::stateFile(programFolder, ProgramFolder::SettingsFileName);
}

} // namespace

namespace SettingsFile {

QString path(const QString& programFolder)
{
    return stateFile(programFolder).path;
}

bool selectingDisabled(FileSystem& files, const QString& programFolder)
{
    const ProgramFolder::StateFile file = stateFile(programFolder);
    return !file.usable() || LocalFile::presenceOf(files, file.path) != LocalFile::Presence::Absent;
}

Predefined predefinedTestFile(FileSystem& files, const QString& programFolder)
{
    const ProgramFolder::StateFile file = stateFile(programFolder);
    const QString name = QDir::toNativeSeparators(file.path);
    Predefined predefined;
    predefined.outcome = Predefined::Outcome::Unreadable;
    if (!file.usable()) {
        predefined.message = QCoreApplication::translate(
                                 "SettingsFile", "The settings file %1 cannot be read, so no test can be started. %2")
                                 .arg(name, file.problem);
        return predefined;
    }
    const LocalFile::Contents contents = LocalFile::readRegular(files, file.path, ReadLimit);
    if (contents.outcome == LocalFile::Contents::Outcome::Absent) {
        predefined.outcome = Predefined::Outcome::Absent;
        return predefined;
    }
    if (contents.outcome == LocalFile::Contents::Outcome::Unreadable) {
        predefined.message =
            QCoreApplication::translate("SettingsFile",
                                        "The settings file %1 cannot be read (%2), so no test can be started. Ask "
                                        "your teacher or administrator to make it readable.")
                .arg(name, contents.reason);
        return predefined;
    }
    // Written in the file system's encoding by the disable flow.
    const std::optional<QString> named = LineField::firstField(QFile::decodeName(contents.bytes));
    if (!named) {
        predefined.message =
            QCoreApplication::translate("SettingsFile",
                                        "The settings file %1 names no test file, so no test can be started. Ask "
                                        "your teacher or administrator to choose the test file again.")
                .arg(name);
        return predefined;
    }
    predefined.outcome = Predefined::Outcome::Named;
    predefined.testFile = *named;
    return predefined;
}

bool writePredefined(FileSystem& files, const QString& programFolder, const QString& testFile, QString* error)
{
    const QString name = QDir::toNativeSeparators(testFile);
    // The line holds the name between double quotes; one inside it would cut the name short.
    if (name.contains(u'"') || name.contains(u'\r') || name.contains(u'\n')) {
        *error = QCoreApplication::translate("AccessDialog", "The test file %1 can't be made the predefined test file: "
                                                             "its name holds a double quote or a line break.")
                     .arg(name);
        return false;
    }
    // In the file system's own encoding (the ANSI code page on Windows), so that any name the
    // file system can hold is read back whole by Continue.
    const QByteArray line = '"' + QFile::encodeName(name) + "\"\r\n";
    const QString file = path(programFolder);
    const int err = files.replaceSmallFile(file, line, ReplaceRule::StateFile);
    if (err == 0)
        return true;
    *error = QCoreApplication::translate("AccessDialog", "The settings file %1 could not be written: %2")
                 .arg(QDir::toNativeSeparators(file), fileErrorText(err));
    return false;
}

} // namespace SettingsFile
