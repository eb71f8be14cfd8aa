#pragma once

#include <QString>

// Installation settings, read by both programs from one file in the program folder
// (ProgramFolder::InstallSettingsFileName, INI format). The installer writes it; the
// programs only read it, anew at every use, so both always see the same value.
namespace InstallSettings {

// The build gives it, from the one place it is written (common/CMakeLists.txt).
inline constexpr auto ShippedInitialAuthorizeCode = QUORREL_SHIPPED_INITIAL_CODE;
// [authorize] initial_code=...
inline constexpr auto InitialAuthorizeCodeKey = "authorize/initial_code";

// The authorize code in force until somebody changes it. Without the settings file, or
// without the key in it, the shipped value applies; a value that is there is used as
// written, even an empty one.
QString initialAuthorizeCode(const QString& programFolder);

} // namespace InstallSettings
