#include "faces.h"

#include "geometry.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace {

enum class Mouth { Straight, Smiling };

QImage face(Mouth mouth, qreal ratio)
{
    const int side = int(std::ceil(Faces::Size * ratio));
    QImage image(side, side, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // Hard edges only: the images keep to the 16-colour palette.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor black = paletteColour(0);
    // A one-pixel outline covers the pixel below and right of its line; once scaled it would
    // straddle the line and hang one device pixel out. Moved so that it covers the same place.
    p.save();
    p.translate(0.5 - 0.5 / ratio, 0.5 - 0.5 / ratio);
    p.setPen(QPen(black, 1));
    p.setBrush(paletteColour(14));
    p.drawEllipse(QRect(1, 1, 29, 29));
    p.restore();
    p.fillRect(QRect(10, 10, 3, 4), black);
    p.fillRect(QRect(19, 10, 3, 4), black);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(black, 2, Qt::SolidLine, Qt::FlatCap));
    if (mouth == Mouth::Straight)
        p.drawLine(10, 21, 22, 21);
    else
        p.drawArc(QRect(8, 10, 16, 12), 200 * 16, 140 * 16);
    return image;
}

// Drawn once for each device pixel ratio the boxes are painted at.
QImage cachedFace(Mouth mouth, qreal ratio)
{
    static QHash<int, QImage> faces;
    const int key = qRound(ratio * 100) * 2 + (mouth == Mouth::Smiling ? 1 : 0);
    auto found = faces.constFind(key);
    if (found == faces.constEnd())
        found = faces.insert(key, face(mouth, ratio));
    return *found;
}

QPixmap iconPixmap(qreal ratio)
{
    const int side = int(std::ceil(Faces::Size * ratio));
    QPixmap pixmap(side, side);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(paletteColour(1));
    QPainter p(&pixmap);
    p.drawImage(0, 0, cachedFace(Mouth::Smiling, ratio));
    p.end();
    return pixmap;
}

} // namespace

namespace Faces {

QImage straightFace(qreal ratio)
{
    return cachedFace(Mouth::Straight, ratio);
}

QImage smilingFace(qreal ratio)
{
    return cachedFace(Mouth::Smiling, ratio);
}

QIcon windowIcon()
{
    QIcon icon;
    icon.addPixmap(iconPixmap(1));
    icon.addPixmap(iconPixmap(2));
    return icon;
}

} // namespace Faces
