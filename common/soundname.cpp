#include "soundname.h"

#include <QFileInfo>

namespace SoundName {

QString localPath(const QString& name)
{
    QString path = name;
    return path.replace(u'\\', u'/');
}

bool isUsable(const QString& name)
{
    if (name.trimmed().isEmpty())
        return false;
    const QFileInfo sound(localPath(name));
    return sound.isFile() && sound.size() > HeaderBytes;
}

} // namespace SoundName
