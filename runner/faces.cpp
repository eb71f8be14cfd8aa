// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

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
    if (ratio == 1) {
        p.setPen(QPen(black, 1));
        p.setBrush(paletteColour(14));
        p.drawEllipse(QRect(1, 1, 29, 29));
    } else {
        // A one-pixel line, scaled, straddles its pixels and leaves gaps; the outline is the
        // ring between two filled ellipses instead, one logical pixel wide, over the same pixels.
        p.setPen(Qt::NoPen);
        p.setBrush(black);
        p.drawEllipse(QRectF(1, 1, 30, 30));
        p.setBrush(paletteColour(14));
        p.drawEllipse(QRectF(2, 2, 28, 28));
    }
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
