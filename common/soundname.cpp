// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "soundname.h"

#include <QDir>
#include <QFileInfo>

namespace SoundName {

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

std::optional<Found> find(const QString& name, const QStringList& folders)
{
    if (name.trimmed().isEmpty() || !isFileName(name))
        return std::nullopt;
    QStringList looked;
    for (const QString& folder : folders) {
        const QString path = pathIn(name, folder);
        if (looked.contains(path))
            continue;
        looked.append(path);
        const QFileInfo sound(path);
        if (sound.isFile())
            return Found{path, sound.size()};
    }
    return std::nullopt;
}

bool isUsable(const QString& name, const QStringList& folders)
{
    const auto found = find(name, folders);
    return found && found->playable();
}

} // namespace SoundName
