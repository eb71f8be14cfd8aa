#include "faces.h"

#include "geometry.h"

#include <QPainter>
#include <QPixmap>

namespace {

enum class Mouth { Straight, Smiling };

QImage face(Mouth mouth)
{
    QImage image(Faces::Size, Faces::Size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // Hard edges only: the images keep to the 16-colour palette.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor black = paletteColour(0);
    p.setPen(QPen(black, 1));
    p.setBrush(paletteColour(14));
    p.drawEllipse(QRect(1, 1, 29, 29));
    p.fillRect(QRect(10, 10, 3, 4), black);
    p.fillRect(QRect(19, 10, 3, 4), black);
    p.setPen(QPen(black, 2, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    if (mouth == Mouth::Straight)
        p.drawLine(10, 21, 22, 21);
    else
        p.drawArc(QRect(8, 10, 16, 12), 200 * 16, 140 * 16);
    return image;
}

} // namespace

namespace Faces {

QImage straightFace()
{
    static const QImage image = face(Mouth::Straight);
    return image;
}

QImage smilingFace()
{
    static const QImage image = face(Mouth::Smiling);
    return image;
}

QIcon windowIcon()
{
    QPixmap pixmap(Size, Size);
    pixmap.fill(paletteColour(1));
    QPainter p(&pixmap);
    p.drawImage(0, 0, smilingFace());
    p.end();
    return QIcon(pixmap);
}

} // namespace Faces
