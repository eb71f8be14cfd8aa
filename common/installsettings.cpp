#include "installsettings.h"

#include "localfile.h"
#include "programfolder.h"

#include <QSettings>
#include <QStringList>

namespace InstallSettings {

QString initialAuthorizeCode(const QString& programFolder)
{
    const QString shipped = QString::fromLatin1(ShippedInitialAuthorizeCode);
    const QString path =
        ProgramFolder::file(programFolder, QString::fromLatin1(ProgramFolder::InstallSettingsFileName));
    // A FIFO of that name would block the read.
    if (LocalFile::presenceOf(path) != LocalFile::Presence::RegularFile)
        return shipped;

    const QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return shipped;
    const QVariant value = settings.value(QLatin1String(InitialAuthorizeCodeKey));
    if (!value.isValid())
        return shipped;
    // An unquoted comma makes QSettings split the value; the code is the whole text.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u',');
    return value.toString();
}

} // namespace InstallSettings
