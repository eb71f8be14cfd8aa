#pragma once

#include "codepage.h"

#include <QString>

#include <optional>

// Installation settings, read by both programs from one file in the program folder
// (ProgramFolder::InstallSettingsFileName, INI format). The installer writes it; the
// programs only read it, so both always see the same value.
namespace InstallSettings {

// The build gives it, from the one place it is written (common/CMakeLists.txt).
inline constexpr auto ShippedInitialAuthorizeCode = QUORREL_SHIPPED_INITIAL_CODE;
// [authorize] initial_code=...
inline constexpr auto InitialAuthorizeCodeKey = "authorize/initial_code";
// [folders] state=...
inline constexpr auto StateFolderKey = "folders/state";
// [files] codepage=...
inline constexpr auto CodePageKey = "files/codepage";

// The authorize code in force until somebody changes it, read anew at every use. Without the
// settings file, or without the key in it, the shipped value applies; a value that is there is
// used as written, even an empty one.
QString initialAuthorizeCode(const QString& programFolder);

// Where the files the programs write live (the code file, the settings file, the
// auto-help marker), without a trailing separator. Unset or empty: the program folder
// itself, so a portable program folder keeps everything together. A relative folder is
// taken from the program folder.
QString stateFolder(const QString& programFolder);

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

} // namespace InstallSettings
