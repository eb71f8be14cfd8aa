#pragma once

#include <QString>

// Installation settings, read by both programs from one file in the program folder.
namespace InstallSettings {

inline constexpr auto ShippedInitialAuthorizeCode = "plover";

// The authorize code in force until somebody changes it.
QString initialAuthorizeCode(const QString& programFolder);

} // namespace InstallSettings
