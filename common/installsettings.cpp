// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "installsettings.h"

#include "filesystem.h"
#include "localfile.h"
#include "programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QStringList>

namespace {

// Far more than any settings file needs; a huge one is not read whole.
constexpr qint64 SettingsReadLimit = 64 * 1024;

// QT_TRANSLATE_NOOP only marks the text for extraction. stateFolder passes it through translate()
// when it builds a message, so the language in force at that moment applies.
const char* const AskSomeone = QT_TRANSLATE_NOOP("InstallSettings", "Ask your teacher or administrator.");

QString settingsPath(const QString& programFolder)
{
    return ProgramFolder::file(programFolder, QString::fromLatin1(ProgramFolder::InstallSettingsFileName));
}

// An absent file leaves unreadable false and values empty, just like a file with no keys in it. An
// unreadable file leaves values empty too, so a caller that must tell the two apart has to check
// unreadable, as stateFolder does.
struct SettingsFileRead
{
    bool unreadable = false;
    QString reason;                 // why it is unreadable
    QHash<QString, QString> values; // "section/key" -> value as written
};

// The installed program folder holds a link to the settings in /etc, so a link is followed
// here, by name, before the file itself is looked at (never opening a FIFO or a folder). The
// settings are read before a program has a file system to hand on, and by everything that
// finds the state folder: the machine's own, here.
LocalFile::Contents readFollowingLinks(const QString& path)
{
    LocalFile::Contents contents;
    QString target = path;
    FileStatus status;
    // With Links::Refuse the look-up reports the link itself, not what it leads to. A failed
    // look-up needs no handling here: readRegular then tries the same name and sorts the failure
    // into absent or unreadable.
    if (systemFileSystem().lookUp(path, status, Links::Refuse) == 0 && status.kind == FileKind::Link) {
        target = systemFileSystem().resolved(path);
        if (target.isEmpty()) {
            // A link to nothing, or a loop of links.
            LocalFile::presenceOf(systemFileSystem(), path, &contents.reason);
            // presenceOf gives no reason when it finds a regular file or nothing at all, which can
            // happen if the name changes between the two looks. The text must not stay empty,
            // because stateFolder shows it in brackets.
            if (contents.reason.isEmpty())
                contents.reason = QCoreApplication::translate("InstallSettings", "it is a link that leads to no file");
            contents.outcome = LocalFile::Contents::Outcome::Unreadable;
            return contents;
        }
    }
    // When path is no link, target is still path itself. A file longer than the limit is cut there
    // without an error, so a key beyond the first 65536 bytes counts as not set.
    contents = LocalFile::readRegular(systemFileSystem(), target, SettingsReadLimit);
    // Only a followed link makes target differ from path. Its target vanished after it was
    // resolved; passing that on as Absent would make the defaults apply as if no settings file had
    // been installed.
    if (contents.outcome == LocalFile::Contents::Outcome::Absent && target != path) {
        contents.outcome = LocalFile::Contents::Outcome::Unreadable;
        contents.reason =
            QCoreApplication::translate("InstallSettings", "it is a link to something that does not exist");
    }
    return contents;
}

// Keys are stored as section, slash, name: the line state=data under [folders] becomes
// "folders/state" with the value "data". Case is kept and matters, so [Folders] would not match
// StateFolderKey. A key above the first section header is stored with a leading slash.
void parseInto(const QByteArray& bytes, QHash<QString, QString>& values)
{
    QString section;
    // Splitting at LF is enough for CR LF files as well, because the trimming below removes the CR
    // left at the end of each line.
    for (QString line : QString::fromUtf8(bytes).split(u'\n')) {
        line = line.trimmed();
        // trimmed() does not count a byte order mark as a blank. Left in front of the first
        // header, it would hide the '[' and the keys below would be filed under no section.
        if (line.startsWith(QChar(0xFEFF)))
            line = line.mid(1).trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        // The header test comes before the search for '=', so a line such as [a=b] is a section
        // and not a key. The bracket must end the line; text after it makes the line no header,
        // and the section before it stays in force.
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        // The first '=' divides name from value, so a value may itself contain '='.
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        QString value = line.mid(equals + 1).trimmed();
        // Blanks outside the quotes are already gone here, so those inside survive: "  ab " in
        // quotes keeps all three blanks. The size check stops a lone quote from counting as both
        // the opening and the closing one.
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.mid(1, value.size() - 2);
        values.insert(section + u'/' + line.left(equals).trimmed(), value);
    }
}

SettingsFileRead readSettings(const QString& programFolder)
{
    SettingsFileRead read;
    const LocalFile::Contents contents = readFollowingLinks(settingsPath(programFolder));
    switch (contents.outcome) {
    // Having no settings file is a valid installation: every key is then unset and its default
    // applies.
    case LocalFile::Contents::Outcome::Absent:
        break;
    case LocalFile::Contents::Outcome::Unreadable:
        read.unreadable = true;
        read.reason = contents.reason;
        break;
    case LocalFile::Contents::Outcome::Read:
        parseInto(contents.bytes, read.values);
        break;
    }
    return read;
}

// A missing key gives nothing, while a key with an empty value gives an empty string.
// initialAuthorizeCode depends on that difference; callers that treat both alike flatten it with
// value_or(QString()).
std::optional<QString> valueOf(const SettingsFileRead& read, const char* key)
{
    const auto found = read.values.constFind(QString::fromLatin1(key));
    if (found == read.values.cend())
        return std::nullopt;
    return *found;
}

// Why the folder cannot be used, or nothing when this account can search it.
std::optional<QString> folderUnusable(const QString& folder)
{
    FileSystem& files = systemFileSystem();
    FileStatus status;
    const int err = files.lookUp(folder, status);
    if (err == 0 && status.kind == FileKind::Folder) {
        // Looking up a name inside the folder is what searching it means, by the identity
        // that opens files.
        if (files.lookUp(folder + QStringLiteral("/."), status) == 0)
            return std::nullopt;
        return QCoreApplication::translate("InstallSettings", "cannot be opened by this account");
    }
    if (err == 0)
        return QCoreApplication::translate("InstallSettings", "is not a folder");
    // This looks at the name itself and comes before the test for a missing folder, so that a link
    // gets a message of its own.
    if (files.lookUp(folder, status, Links::Refuse) == 0 && status.kind == FileKind::Link)
        return QCoreApplication::translate("InstallSettings", "is a link to something that does not exist");
    // Only a definite Absent is reported as missing. When the look-up fails for another reason,
    // such as a lack of permission on the way, the last message applies.
    if (LocalFile::presenceOf(systemFileSystem(), folder) == LocalFile::Presence::Absent)
        return QCoreApplication::translate("InstallSettings", "does not exist");
    return QCoreApplication::translate("InstallSettings", "cannot be reached by this account");
}

// A setting names a file system path, never one of Qt's resources: a leading ':' is an
// ordinary relative name, joined to the folder the setting is taken from like any other.
QString folderFromSetting(const QString& base, const QString& written)
{
    const QString native = QDir::fromNativeSeparators(written);
    // Qt's isRelativePath takes a leading ':' for a resource and calls it absolute, hence the
    // separate test.
    const bool relative = native.startsWith(u':') || QDir::isRelativePath(native);
    // With the base /opt/q, the setting ../data/ is joined to /opt/q/../data/ and cleaned to
    // /opt/data. Nothing here checks that the folder exists.
    return ProgramFolder::trimmed(QDir::cleanPath(relative ? ProgramFolder::file(base, native) : native));
}

} // namespace

namespace InstallSettings {

QString initialAuthorizeCode(const QString& programFolder)
{
    return valueOf(readSettings(programFolder), InitialAuthorizeCodeKey)
        .value_or(QString::fromLatin1(ShippedInitialAuthorizeCode));
}

// There are three ways out: settings unreadable gives a problem and no folder; state= unset or
// empty gives the program folder, unchecked; a named folder is resolved and then tested with
// folderUnusable.
StateFolder stateFolder(const QString& programFolder)
{
    StateFolder state;
    const SettingsFileRead read = readSettings(programFolder);
    const QString ini = QDir::toNativeSeparators(settingsPath(programFolder));
    if (read.unreadable) {
        state.problem =
            QCoreApplication::translate("InstallSettings",
                                        "The installation settings file %1 cannot be read (%2), so the state folder "
                                        "that holds the authorize code and the choice of test file is not known. %3")
                .arg(ini, read.reason, QCoreApplication::translate("InstallSettings", AskSomeone));
        return state;
    }
    const QString written = valueOf(read, StateFolderKey).value_or(QString());
    if (written.isEmpty()) {
        state.folder = programFolder;
        return state;
    }
    // The folder is filled in before it is tested and stays filled in when the test fails, so that
    // stateFile can still name it. An empty folder together with a problem therefore means that it
    // is not known.
    state.folder = folderFromSetting(programFolder, written);
    if (const auto why = folderUnusable(state.folder)) {
        state.problem =
            QCoreApplication::translate("InstallSettings",
                                        "The state folder %1, which state= in the [folders] section of %2 names, %3, "
                                        "so the authorize code and the choice of test file cannot be read.")
                .arg(QDir::toNativeSeparators(state.folder), ini, *why);
        // With state=/srv/q ; shared the whole text after '=' becomes the path, so the message
        // adds a hint about the comment rule.
        if (written.contains(u';') || written.contains(u'#'))
            state.problem += QCoreApplication::translate("InstallSettings",
                                                         " (A ; or # starts a comment only at the start of a line.)");
        state.problem += u' ' + QCoreApplication::translate("InstallSettings", AskSomeone);
    }
    return state;
}

QString testsFolder(const QString& programFolder)
{
    const QString written = valueOf(readSettings(programFolder), TestsFolderKey).value_or(QString());
    if (written.isEmpty())
        return {};
    return folderFromSetting(programFolder, written);
}

ResultsSetting results(const QString& programFolder)
{
    ResultsSetting setting;
    const SettingsFileRead read = readSettings(programFolder);
    const QString record = valueOf(read, ResultsRecordKey).value_or(QString());
    // Only the whole word no turns recording off. Values such as 0 or false still record, and so
    // does an unset key, which compares as an empty string.
    setting.record = record.compare(u"no", Qt::CaseInsensitive) != 0;
    const StateFolder state = stateFolder(programFolder);
    // Both tests are needed: a state folder that is known but not usable goes on and still yields
    // a results folder. When it is not known, this returns before results/folder is looked at,
    // even if that names an absolute path.
    if (state.folder.isEmpty() && !state.problem.isEmpty()) {
        setting.problem = state.problem;
        return setting;
    }
    QString written = valueOf(read, ResultsFolderKey).value_or(QString());
    if (written.isEmpty()) {
        // This is an exact text comparison, so it matches only if the build's constant is spelled
        // as folderFromSetting leaves a path: clean and without a trailing separator.
        if (state.folder == QLatin1String(SystemStateFolder)) {
            setting.folder = QString::fromLatin1(SystemResultsFolder);
            return setting;
        }
        // The default takes the same way as a written relative folder: a state folder /srv/q gives
        // /srv/q/results.
        written = QStringLiteral("results");
    }
    setting.folder = folderFromSetting(state.folder, written);
    return setting;
}

Review review(const QString& programFolder)
{
    const QString value = valueOf(readSettings(programFolder), ReviewKey).value_or(QString());
    if (value.compare(u"missed", Qt::CaseInsensitive) == 0)
        return Review::Missed;
    if (value.compare(u"all", Qt::CaseInsensitive) == 0)
        return Review::All;
    return Review::No;
}

CodePageSetting codePageFromValue(const std::optional<QString>& value)
{
    CodePageSetting setting;
    if (!value)
        return setting;
    const std::optional<CodePage> named = CodePage::fromText(*value);
    // This is built while setting.codePage still holds its default, so the title it shows is that
    // of the code page that stays in force after a refusal. The text starts with a blank because
    // it is appended to either message.
    const QString fallback =
        QCoreApplication::translate("InstallSettings",
                                    " Test files are read and written in code page %1 until it is changed.")
            .arg(setting.codePage.title());
    if (!named) {
        setting.problem =
            QCoreApplication::translate("InstallSettings",
                                        "The setting codepage= in the [files] section of %1 is \"%2\", which is not "
                                        "a code page these programs know: %3.")
                .arg(QString::fromLatin1(ProgramFolder::InstallSettingsFileName), *value, CodePage::supportedList()) +
            fallback;
    } else if (!named->isAvailable()) {
        setting.problem =
            QCoreApplication::translate("InstallSettings",
                                        "The setting codepage= in the [files] section of %1 names code page %2, "
                                        "which this build cannot convert: its Unicode library has no converter "
                                        "for it.")
                .arg(QString::fromLatin1(ProgramFolder::InstallSettingsFileName), named->title()) +
            fallback;
    } else {
        // Only a value that is both recognised and convertible replaces the default.
        setting.codePage = *named;
    }
    return setting;
}

CodePageSetting codePage(const QString& programFolder)
{
    return codePageFromValue(valueOf(readSettings(programFolder), CodePageKey));
}

std::optional<QString> languageFromValue(const std::optional<QString>& value)
{
    if (!value || value->trimmed().isEmpty())
        return std::nullopt;
    // A language tag has no blanks; quotes around one keep none worth keeping.
    QString tag = value->trimmed();
    // Both spellings of a tag are accepted and lead to one form: pt-BR becomes pt_BR.
    tag.replace(u'-', u'_');
    return tag;
}

std::optional<QString> language(const QString& programFolder)
{
    return languageFromValue(valueOf(readSettings(programFolder), LanguageKey));
}

// The code page comes from the caller, who read it at the start, so the message matches the one in
// use. The state folder is looked up anew here.
QStringList startProblems(const QString& programFolder, const CodePageSetting& codePage)
{
    QStringList problems;
    if (!codePage.problem.isEmpty())
        problems << codePage.problem;
    const StateFolder state = stateFolder(programFolder);
    if (!state.usable())
        problems << state.problem;
    return problems;
}

} // namespace InstallSettings
