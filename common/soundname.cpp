// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "soundname.h"

#include "filesystem.h"

#include <QDir>
#include <QFileInfo>

namespace SoundName {

// Turns a sound name from a test file into the path of a file on disk. folders() sets the search
// order; find() rejects names that cannot lead anywhere, builds a path per folder with pathIn()
// and takes the first regular file, whose size then decides in isUsable() whether it can be
// played.
bool isFileName(const QString& name)
{
    return !name.contains(QChar(u'\0'));
}

QString localPath(const QString& name)
{
    QString path = name;
    return path.replace(u'\\', u'/');
}

QString pathIn(const QString& name, const QString& folder)
{
    const QString local = localPath(name);
    return QFileInfo(local).isAbsolute() ? local : QDir(folder).filePath(local);
}

QStringList folders(const QString& testFile, const QString& programFolder, const QString& startFolder)
{
    QStringList in;
    for (const QString& folder :
         {testFile.isEmpty() ? QString() : QFileInfo(testFile).absolutePath(), programFolder, startFolder}) {
        // An empty path would make QDir stand for the current directory.
        if (folder.isEmpty())
            continue;
        const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
        if (!in.contains(clean))
            in.append(clean);
    }
    return in;
}

std::optional<Found> find(FileSystem& files, const QString& name, const QStringList& folders)
{
    if (name.trimmed().isEmpty() || !isFileName(name))
        return std::nullopt;
    QStringList looked;
    for (const QString& folder : folders) {
        const QString path = pathIn(name, folder);
        // An absolute name gives the same path from each folder, so it is looked up once.
        if (looked.contains(path))
            continue;
        looked.append(path);
        FileStatus sound;
        if (files.lookUp(path, sound, Links::Follow) == 0 && sound.kind == FileKind::Regular)
            return Found{path, sound.size};
    }
    return std::nullopt;
}

bool isUsable(FileSystem& files, const QString& name, const QStringList& folders)
{
    const auto found = find(files, name, folders);
    return found && found->playable();
}

} // namespace SoundName
