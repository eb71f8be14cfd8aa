#include "installsettings.h"

namespace InstallSettings {

QString initialAuthorizeCode(const QString& programFolder)
{
    Q_UNUSED(programFolder);
    return QString::fromLatin1(ShippedInitialAuthorizeCode);
}

} // namespace InstallSettings
