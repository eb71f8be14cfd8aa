// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The folder that holds the running program, without a trailing separator. A program
// in the root of the file system gives "" (on Windows, the drive: "C:"), so that
// programFile() puts exactly one separator between folder and name.
namespace ProgramFolder {

QString trimmed(const QString& folder);
// Needs a QCoreApplication.
QString ofRunningProgram();
QString file(const QString& folder, const QString& name);
// A file the programs write: SettingsFileName, AuthorizeCodeFileName or AutoHelpFileName,
// in the state folder that the installation settings of programFolder name
// (InstallSettings::stateFolder; unless set, programFolder itself).
struct StateFile
{
    // Where the file is. When the state folder is not usable, for naming it only (just the
    // file's name when the folder is not known): nothing may be read from it or written to it.
    QString path;
    QString problem; // InstallSettings::StateFolder::problem
    bool usable() const { return problem.isEmpty(); }
};
StateFile stateFile(const QString& programFolder, const char* name);

// Names of the files of the program folder; the first three are written, and live in
// its state folder.
inline constexpr auto SettingsFileName = "quorrel.fil";
inline constexpr auto AuthorizeCodeFileName = "quorrel.pws";
inline constexpr auto AutoHelpFileName = "autohelp.fil";
inline constexpr auto InstallSettingsFileName = "quorrel.ini";
QString editorProgramName(); // "pennick", with the platform's executable suffix

} // namespace ProgramFolder
