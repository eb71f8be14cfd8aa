#include "settingsfile.h"

#include "linefield.h"
#include "localfile.h"
#include "programfolder.h"

#include <QFile>

namespace {

// Far more than any path needs; a huge settings file must not be read whole.
constexpr qint64 ReadLimit = 64 * 1024;

} // namespace

namespace SettingsFile {

QString path(const QString& programFolder)
{
    return ProgramFolder::stateFile(programFolder, ProgramFolder::SettingsFileName);
}

bool selectingDisabled(const QString& programFolder)
{
    QFile file;
    return LocalFile::openRegular(file, path(programFolder));
}

std::optional<QString> predefinedTestFile(const QString& programFolder)
{
    const LocalFile::Contents contents = LocalFile::readRegular(path(programFolder), ReadLimit);
    if (contents.outcome != LocalFile::Contents::Outcome::Read)
        return std::nullopt;
    // Written in the file system's encoding by the disable flow.
    return LineField::firstField(QFile::decodeName(contents.bytes));
}

} // namespace SettingsFile
