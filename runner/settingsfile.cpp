#include "settingsfile.h"

#include "linefield.h"
#include "localfile.h"
#include "programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

// Far more than any path needs; a huge settings file must not be read whole.
constexpr qint64 ReadLimit = 64 * 1024;

ProgramFolder::StateFile stateFile(const QString& programFolder)
{
    return ProgramFolder::stateFile(programFolder, ProgramFolder::SettingsFileName);
}

} // namespace

namespace SettingsFile {

QString path(const QString& programFolder)
{
    return stateFile(programFolder).path;
}

bool selectingDisabled(const QString& programFolder)
{
    const ProgramFolder::StateFile file = stateFile(programFolder);
    return !file.usable() || LocalFile::presenceOf(file.path) != LocalFile::Presence::Absent;
}

Predefined predefinedTestFile(const QString& programFolder)
{
    const ProgramFolder::StateFile file = stateFile(programFolder);
    const QString name = QDir::toNativeSeparators(file.path);
    Predefined predefined;
    predefined.outcome = Predefined::Outcome::Unreadable;
    if (!file.usable()) {
        predefined.message = QCoreApplication::translate(
                                 "SettingsFile", "The settings file %1 cannot be read, so no test can be started. %2")
                                 .arg(name, file.problem);
        return predefined;
    }
    const LocalFile::Contents contents = LocalFile::readRegular(file.path, ReadLimit);
    if (contents.outcome == LocalFile::Contents::Outcome::Absent) {
        predefined.outcome = Predefined::Outcome::Absent;
        return predefined;
    }
    if (contents.outcome == LocalFile::Contents::Outcome::Unreadable) {
        predefined.message =
            QCoreApplication::translate("SettingsFile",
                                        "The settings file %1 cannot be read (%2), so no test can be started. Ask "
                                        "your teacher or administrator to make it readable.")
                .arg(name, contents.reason);
        return predefined;
    }
    // Written in the file system's encoding by the disable flow.
    const std::optional<QString> named = LineField::firstField(QFile::decodeName(contents.bytes));
    if (!named) {
        predefined.message =
            QCoreApplication::translate("SettingsFile",
                                        "The settings file %1 names no test file, so no test can be started. Ask "
                                        "your teacher or administrator to choose the test file again.")
                .arg(name);
        return predefined;
    }
    predefined.outcome = Predefined::Outcome::Named;
    predefined.testFile = *named;
    return predefined;
}

} // namespace SettingsFile
