#include "installsettings.h"

#include "localfile.h"
#include "programfolder.h"

#include <QSettings>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace {

// The value of key in the settings file of programFolder, as written; nothing when the file or
// the key is not there.
std::optional<QString> settingOf(const QString& programFolder, const char* key)
{
    const QString path =
        ProgramFolder::file(programFolder, QString::fromLatin1(ProgramFolder::InstallSettingsFileName));
    // A FIFO of that name would block the read.
    if (LocalFile::presenceOf(path) != LocalFile::Presence::RegularFile)
        return std::nullopt;

    const QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return std::nullopt;
    const QVariant value = settings.value(QLatin1String(key));
    if (!value.isValid())
        return std::nullopt;
    // An unquoted comma makes QSettings split the value; the setting is the whole text.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u',');
    return value.toString();
}

} // namespace

namespace InstallSettings {

QString initialAuthorizeCode(const QString& programFolder)
{
    return settingOf(programFolder, InitialAuthorizeCodeKey).value_or(QString::fromLatin1(ShippedInitialAuthorizeCode));
}

CodePageSetting codePageFromValue(const std::optional<QString>& value)
{
    CodePageSetting setting;
    if (!value)
        return setting;
    const QString written = value->trimmed();
    const bool digits = !written.isEmpty() &&
                        std::all_of(written.begin(), written.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    const std::optional<CodePage> named = digits ? CodePage::fromNumber(written.toInt()) : std::nullopt;
    const QString fallback = QStringLiteral(" Test files are read and written in code page %1 until it is changed.")
                                 .arg(setting.codePage.title());
    if (!named) {
        setting.problem =
            QStringLiteral("The setting codepage= in the [files] section of %1 is \"%2\", which is not "
                           "a code page these programs know: %3.")
                .arg(QString::fromLatin1(ProgramFolder::InstallSettingsFileName), *value, CodePage::supportedList()) +
            fallback;
    } else if (!named->isAvailable()) {
        setting.problem = QStringLiteral("The setting codepage= in the [files] section of %1 names code page %2, "
                                         "which this build cannot convert: its Unicode library has no converter "
                                         "for it.")
                              .arg(QString::fromLatin1(ProgramFolder::InstallSettingsFileName), named->title()) +
                          fallback;
    } else {
        setting.codePage = *named;
    }
    return setting;
}

CodePageSetting codePage(const QString& programFolder)
{
    return codePageFromValue(settingOf(programFolder, CodePageKey));
}

} // namespace InstallSettings
