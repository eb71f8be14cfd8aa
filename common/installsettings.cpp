#include "installsettings.h"

#include "localfile.h"
#include "programfolder.h"

#include <QDir>
#include <QSettings>
#include <QStringList>

#include <optional>

namespace {

// Far more than any settings file needs; a huge one is not read whole.
constexpr qint64 SettingsReadLimit = 64 * 1024;

QString settingsPath(const QString& programFolder)
{
    return ProgramFolder::file(programFolder, QString::fromLatin1(ProgramFolder::InstallSettingsFileName));
}

// The value of key in the settings file of programFolder, as written; nothing when the
// file or the key is not there.
std::optional<QString> settingOf(const QString& programFolder, const char* key)
{
    const QString path = settingsPath(programFolder);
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

// A folder setting, read from its line as written: QSettings would take each backslash of a
// Windows path for an escape and split a name at its commas. Blanks around the value go;
// double quotes around it keep them. Only whole lines are comments.
std::optional<QString> folderSetting(const QString& programFolder, const char* key)
{
    const QString path = settingsPath(programFolder);
    const LocalFile::Contents contents = LocalFile::readRegular(path, SettingsReadLimit);
    if (contents.outcome != LocalFile::Contents::Outcome::Read)
        return std::nullopt;
    const QByteArray& bytes = contents.bytes;
    const QString wanted = QString::fromLatin1(key);
    const QString section = wanted.section(u'/', 0, 0);
    const QString name = wanted.section(u'/', 1);

    std::optional<QString> found;
    QString current;
    for (QString line : QString::fromUtf8(bytes).split(u'\n')) {
        line = line.trimmed();
        if (line.startsWith(QChar(0xFEFF)))
            line = line.mid(1).trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            current = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0 || current != section || line.left(equals).trimmed() != name)
            continue;
        QString value = line.mid(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.mid(1, value.size() - 2);
        // The last one wins, as it does for QSettings.
        found = value;
    }
    return found;
}

} // namespace

namespace InstallSettings {

QString initialAuthorizeCode(const QString& programFolder)
{
    return settingOf(programFolder, InitialAuthorizeCodeKey).value_or(QString::fromLatin1(ShippedInitialAuthorizeCode));
}

QString stateFolder(const QString& programFolder)
{
    const QString folder = folderSetting(programFolder, StateFolderKey).value_or(QString());
    if (folder.isEmpty())
        return programFolder;
    const QString native = QDir::fromNativeSeparators(folder);
    const QString absolute = QDir::isRelativePath(native) ? ProgramFolder::file(programFolder, native) : native;
    return ProgramFolder::trimmed(QDir::cleanPath(absolute));
}

CodePageSetting codePageFromValue(const std::optional<QString>& value)
{
    CodePageSetting setting;
    if (!value)
        return setting;
    const std::optional<CodePage> named = CodePage::fromText(*value);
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
