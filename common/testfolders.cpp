// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testfolders.h"

#include "filesystem.h"
#include "installsettings.h"
#include "linefield.h"
#include "localfile.h"
#include "programfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace TestFolders {

namespace {

// Far more than a folder name needs.
constexpr qint64 RememberedReadLimit = 8 * 1024;

// Gives the first candidate that is set and passes isFolder, or an empty string when none does.
// The emptiness test comes first, so isFolder is not asked about an unset place.
QString firstFolder(std::initializer_list<QString> candidates, const IsFolder& isFolder)
{
    for (const QString& folder : candidates)
        if (!folder.isEmpty() && isFolder(folder))
            return folder;
    return {};
}

// An empty result stands for nothing remembered: the file could not be read as a regular one
// within the limit, or it holds no first field.
QString readRemembered(FileSystem& files)
{
    const LocalFile::Contents contents = LocalFile::readRegular(files, rememberedFile(), RememberedReadLimit);
    if (contents.outcome != LocalFile::Contents::Outcome::Read)
        return {};
    return LineField::firstField(QString::fromUtf8(contents.bytes)).value_or(QString());
}

} // namespace

QString initialFolder(const Places& places, bool windows, const IsFolder& isFolder)
{
    if (windows) {
        const QString chosen = firstFolder({places.tests, places.remembered}, isFolder);
        // The literal is not put to isFolder, so this branch gives a non-empty folder in every
        // case, while the one below gives an empty string when none of its four places is a
        // folder.
        return chosen.isEmpty() ? QStringLiteral("c:\\") : chosen;
    }
    return firstFolder({places.tests, places.remembered, places.sample, places.home}, isFolder);
}

QStringList sidebar(const Places& places, const IsFolder& isFolder)
{
    QStringList folders;
    for (const QString& folder : {places.tests, places.sample, places.remembered, places.home, places.documents}) {
        if (folder.isEmpty() || !isFolder(folder))
            continue;
        // Cleaned before the comparison, so that "/tests/" and "/tests" make one entry. The
        // earlier place in the list keeps its position.
        const QString clean = QDir::cleanPath(folder);
        if (!folders.contains(clean))
            folders << clean;
    }
    return folders;
}

Places placesFor(FileSystem& files, const QString& programFolder)
{
    Places places;
    places.tests = InstallSettings::testsFolder(programFolder);
    places.remembered = readRemembered(files);
    // The sample place is set only when the sample file is there. An empty programFolder becomes
    // the root path, because firstFolder and sidebar pass over an empty place.
    if (LocalFile::presenceOf(files, ProgramFolder::file(programFolder, QString::fromLatin1(SampleTestFileName))) ==
        LocalFile::Presence::RegularFile)
        places.sample = programFolder.isEmpty() ? QDir::rootPath() : programFolder;
    places.home = QDir::homePath();
    places.documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return places;
}

QString rememberedFile()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return config.isEmpty() ? QString() : QDir(config).filePath(QStringLiteral("quorrel/last-test-folder"));
}

void remember(FileSystem& files, const QString& testFile)
{
    const QString file = rememberedFile();
    if (file.isEmpty() || testFile.isEmpty())
        return;
    // "/tests/a.txt" gives "/tests"; a relative path is resolved against the current directory, so
    // that the stored folder still holds for a program started elsewhere.
    const QString folder = QFileInfo(QDir::fromNativeSeparators(testFile)).absolutePath();
    // An unchanged folder costs one read and no write.
    if (folder == readRemembered(files))
        return;
    // The account's own configuration folder, made as any program makes it.
    if (files.makeFolder(QFileInfo(file).absolutePath()) != 0)
        return;
    // Quoted, so that a folder with a comma or blanks around it comes back whole.
    files.replaceSmallFile(file, QByteArray("\"") + folder.toUtf8() + "\"\n", ReplaceRule::UserFile);
}

} // namespace TestFolders
