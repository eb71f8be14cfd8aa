// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "codepage.h"

#include <QString>
#include <QStringList>

#include <optional>

// Installation settings, read by all four programs from one file in the program folder
// (ProgramFolder::InstallSettingsFileName, INI format). The installer writes it; the
// programs only read it, so all of them always see the same value.
//
// One reader for every key: a line whose first character (after blanks) is ; or # is a
// comment; anywhere else ; and # are part of the value. Blanks around a value go; double
// quotes around it keep them. Backslashes are plain characters, so Windows paths need no
// escapes. When a key is there twice, the last one counts.
namespace InstallSettings {

// The build gives it, from the one place it is written (common/CMakeLists.txt).
inline constexpr auto ShippedInitialAuthorizeCode = QUORREL_SHIPPED_INITIAL_CODE;
// [authorize] initial_code=...
inline constexpr auto InitialAuthorizeCodeKey = "authorize/initial_code";
// [folders] state=...
inline constexpr auto StateFolderKey = "folders/state";
// [files] codepage=...
inline constexpr auto CodePageKey = "files/codepage";
// [folders] tests=...
inline constexpr auto TestsFolderKey = "folders/tests";
// The package's state folder and its results folder, from the build (common/CMakeLists.txt).
inline constexpr auto SystemStateFolder = QUORREL_SYSTEM_STATE_FOLDER;
inline constexpr auto SystemResultsFolder = QUORREL_SYSTEM_RESULTS_FOLDER;
// [results] folder=... and record=...
inline constexpr auto ResultsFolderKey = "results/folder";
inline constexpr auto ResultsRecordKey = "results/record";
// [run] review=...
inline constexpr auto ReviewKey = "run/review";
// [ui] language=...
inline constexpr auto LanguageKey = "ui/language";

// The authorize code in force until somebody changes it, read anew at every use. Without the
// settings file, or without the key in it, the shipped value applies; a value that is there is
// used as written, even an empty one.
QString initialAuthorizeCode(const QString& programFolder);

// Where the files the programs write live (the code file, the settings file, the auto-help
// marker), read anew at every use.
struct StateFolder
{
    // Without a trailing separator. Unset or empty: the program folder itself, so a portable
    // program folder keeps everything together. A relative folder is taken from the program
    // folder. Empty when the settings file cannot be read, so the folder is not known.
    QString folder;
    // Empty when the folder can be used: it exists and this account can search it (writing
    // it is not needed). Otherwise what the user is told, naming the settings file or the
    // folder: nothing in the folder may then count as absent.
    QString problem;
    bool usable() const { return problem.isEmpty(); }
};
StateFolder stateFolder(const QString& programFolder);

// The folder the class's tests are kept in, where the Open dialogs for a test start: absolute
// (a relative one is taken from the program folder, as the state folder is) and clean, or
// empty when it is not set or the settings cannot be read.
QString testsFolder(const QString& programFolder);

// Where the runner records the runs for the teacher, and whether it does, read anew at every use.
struct ResultsSetting
{
    // record=no (in any case) records nothing; unset, yes or anything else records.
    bool record = true;
    // Absolute and clean. Unset or empty: "results" in the state folder, except for the
    // package's state folder, whose teachers could rename it away: SystemResultsFolder then. A
    // relative folder is taken from the state folder. Empty when the state folder is not known
    // (problem says why).
    QString folder;
    QString problem;
};
ResultsSetting results(const QString& programFolder);

// What the result screen may show of the questions once a run is over, read anew at every
// run's end: no (unset, or anything but missed or all: nothing, the answers stay unseen),
// missed (the questions whose first pick was not right) or all. A review of either kind
// offers a second go at the questions missed.
enum class Review { No, Missed, All };
Review review(const QString& programFolder);

// The code page of the test files, which a program reads once at its start. Without the file or
// the key: 1252. A value that is no code page these programs can convert is refused: the code
// page is then 1252, and problem says so for the user, naming the setting.
struct CodePageSetting
{
    CodePage codePage;
    QString problem;
};
CodePageSetting codePage(const QString& programFolder);
// The same rule for a value as written (nothing: no setting).
CodePageSetting codePageFromValue(const std::optional<QString>& value);

// The language the programs speak, read once at a program's start: a language tag such as
// "de" or "pt_BR", or "en" for English whatever the system's language. Without the file, the
// key or a value: nothing, and the system's language applies.
std::optional<QString> language(const QString& programFolder);
// The same rule for a value as written (nothing: no setting).
std::optional<QString> languageFromValue(const std::optional<QString>& value);

// What a program says at its start about its installation settings (the code page refused,
// the state folder unusable), one message each, in that order.
QStringList startProblems(const QString& programFolder, const CodePageSetting& codePage);

} // namespace InstallSettings
