// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures.h"

#include "geometry.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// The values are the numbers paletteColour() takes, and colourTable() lists the same 0 to 15, so
// entry n of a picture's colour table is the colour numbered n here.
enum Colour {
    Black = 0,
    Navy = 1,
    Green = 2,
    Teal = 3,
    Maroon = 4,
    Purple = 5,
    Olive = 6,
    Silver = 7,
    Grey = 8,
    Blue = 9,
    Lime = 10,
    Cyan = 11,
    Red = 12,
    Magenta = 13,
    Yellow = 14,
    White = 15,
};

QColor c(Colour number)
{
    return paletteColour(number);
}

QList<QRgb> colourTable()
{
    QList<QRgb> table;
    for (int i = 0; i < 16; ++i)
        table << paletteColour(i).rgb();
    return table;
}

// Drawn without smoothing so that every pixel is one of the 16 colours before the conversion.
QImage toSixteenColours(const QImage& drawn)
{
    // Passing the table fixes its 16 entries and their order, whatever colours were drawn; without
    // it Qt would choose a table of its own.
    return drawn.convertToFormat(QImage::Format_Indexed8, colourTable(), Qt::ThresholdDither | Qt::AvoidDither);
}

QFont pixelFont(const QString& family, int pixels, bool bold)
{
    // The 10 does not last: setPixelSize() replaces it, so text keeps its size in logical pixels
    // whatever the screen's resolution in dots per inch. The layouts below count on that.
    QFont font = platformFont(family, 10, bold);
    font.setPixelSize(pixels);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void plainPainter(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
}

// The shadow goes first, from the farthest copy inwards, so that the face covers it. A depth of 4
// draws copies 4, 3, 2 and 1 pixels down and right, which join into a solid edge instead of one
// detached copy. The pen is left in the face colour.
void shadowText(QPainter& p, const QRect& box, int flags, const QString& text, Colour face, Colour shadow, int depth)
{
    p.setPen(c(shadow));
    for (int d = depth; d > 0; --d)
        p.drawText(box.translated(d, d), flags, text);
    p.setPen(c(face));
    p.drawText(box, flags, text);
}

// A sheet with a question and four lettered answers, one ticked.
void drawAnswerSheet(QPainter& p, const QRect& sheet)
{
    p.fillRect(sheet.translated(6, 6), c(Black));
    p.fillRect(sheet, c(White));
    p.setPen(c(Grey));
    // With a pen one pixel wide, drawRect() reaches one pixel past the rectangle's width and
    // height; taking 1 off each keeps the frame on the sheet's own outermost pixels.
    p.drawRect(sheet.adjusted(0, 0, -1, -1));

    p.setFont(pixelFont(QStringLiteral("Times New Roman"), 22, true));
    p.setPen(c(Navy));
    p.drawText(QRect(sheet.left() + 14, sheet.top() + 10, sheet.width() - 28, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Question 1 of 20"));
    p.fillRect(sheet.left() + 14, sheet.top() + 42, sheet.width() - 28, 2, c(Navy));

    const QStringList letters = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    for (int i = 0; i < 4; ++i) {
        // Rows are 34 apart: for the sheet at top 150 they start at 208, 242, 276 and 310, and the
        // last circle ends at 334, above the sheet's bottom at 350.
        const int y = sheet.top() + 58 + i * 34;
        const QRect circle(sheet.left() + 16, y, 24, 24);
        p.setBrush(i == 2 ? c(Yellow) : c(Silver));
        p.setPen(c(Black));
        p.drawEllipse(circle);
        p.setFont(pixelFont(QStringLiteral("MS Sans Serif"), 15, true));
        p.drawText(circle, Qt::AlignCenter, letters[i]);
        // A bar stands in for the answer's words. On the sheet 300 wide, bars are 190 and 160 long
        // by turns; the longer ones end at x 282, clear of the marks, which start beyond 295.
        p.fillRect(sheet.left() + 52, y + 10, sheet.width() - 110 - (i % 2) * 30, 4, c(Grey));
    }
    p.setBrush(Qt::NoBrush);

    // The tick beside C and the cross beside A.
    QPen tick(c(Green), 6);
    p.setPen(tick);
    const int tx = sheet.right() - 44;
    // This repeats the row formula above for i = 2, the yellow circle, so the two must change
    // together.
    const int ty = sheet.top() + 58 + 2 * 34;
    p.drawLine(tx, ty + 10, tx + 9, ty + 20);
    p.drawLine(tx + 9, ty + 20, tx + 28, ty - 4);
    QPen cross(c(Red), 5);
    p.setPen(cross);
    const int cy = sheet.top() + 58;
    p.drawLine(tx + 2, cy, tx + 22, cy + 20);
    p.drawLine(tx + 22, cy, tx + 2, cy + 20);
}

// Every point is an offset from the tip, with negative y going up. Neighbouring parts share their
// corner points, such as (18, -10) and (32, 6) for body and wood, so no gap shows between them;
// move such a point in both. The lead lies over the wood and so must follow it.
void drawPencil(QPainter& p, QPoint tip)
{
    p.setPen(c(Black));
    QPolygon body;
    body << tip + QPoint(18, -10) << tip + QPoint(138, -120) << tip + QPoint(152, -104) << tip + QPoint(32, 6);
    p.setBrush(c(Yellow));
    p.drawPolygon(body);
    QPolygon wood;
    wood << tip << tip + QPoint(18, -10) << tip + QPoint(32, 6);
    p.setBrush(c(Olive));
    p.drawPolygon(wood);
    QPolygon lead;
    lead << tip << tip + QPoint(6, -4) << tip + QPoint(10, 2);
    p.setBrush(c(Black));
    p.drawPolygon(lead);
    QPolygon eraser;
    eraser << tip + QPoint(138, -120) << tip + QPoint(150, -131) << tip + QPoint(164, -115) << tip + QPoint(152, -104);
    p.setBrush(c(Magenta));
    p.drawPolygon(eraser);
    p.setBrush(Qt::NoBrush);
}

} // namespace

namespace Pictures {

QImage drawTitlePicture(qreal ratio)
{
    // In logical pixels on an image of the device's pixels: the painter scales, so letters and
    // edges are drawn at the device's resolution instead of being enlarged afterwards.
    QImage image(devicePixels(TitleWidth, ratio), devicePixels(TitleHeight, ratio), QImage::Format_RGB32);
    // Set before the painter is made, since the painter takes its scale from the device when it
    // begins.
    image.setDevicePixelRatio(ratio);
    image.fill(c(Navy));
    QPainter p(&image);
    plainPainter(p);

    // A band of stripes behind the title, in the blues of the main window.
    for (int y = 0; y < 120; y += 8)
        p.fillRect(0, y, TitleWidth, 4, y < 60 ? c(Blue) : c(Teal));
    // Closes the band: the last stripe starts at 112 and ends at 116, one stripe gap above this
    // line.
    p.fillRect(0, 120, TitleWidth, 4, c(Yellow));

    p.setFont(pixelFont(QStringLiteral("Times New Roman"), 78, true));
    shadowText(p, QRect(0, 4, 637, 92), Qt::AlignCenter, QStringLiteral("QUORREL"), Yellow, Black, 4);
    p.setFont(pixelFont(QStringLiteral("Times New Roman"), 26, true));
    shadowText(p, QRect(0, 88, 637, 30), Qt::AlignCenter, QStringLiteral("SYSTEM #1"), White, Black, 2);

    drawAnswerSheet(p, QRect(40, 150, 300, 200));
    // After the sheet, because the tip at x 330 lies on it; the sheet runs from 40 to 340.
    drawPencil(p, QPoint(330, 345));

    p.setFont(pixelFont(QStringLiteral("Times New Roman"), 30, true));
    const QRect words(376, 140, 250, 90);
    shadowText(p, words, Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("Multiple choice tests, fast and easy"),
               Cyan, Black, 2);
    p.end();
    return toSixteenColours(image);
}

// The image needs no fill of its own at the ratios 1 and 2 that windowIcon() asks for, since
// drawIcon() begins by covering the whole square.
QImage iconImage(qreal ratio)
{
    QImage image(devicePixels(IconSize, ratio), devicePixels(IconSize, ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter p(&image);
    plainPainter(p);
    drawIcon(p, IconBadge::Tick, false);
    p.end();
    return toSixteenColours(image);
}

QImage iconImage(int size, IconBadge badge)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Here the size comes from scaling the painter, not from a device pixel ratio: 48 gives a
    // scale of 1.5, and the image still counts as 48 logical pixels. The smoothed edges need
    // blended colours, so there is no reduction to 16.
    p.scale(qreal(size) / IconSize, qreal(size) / IconSize);
    drawIcon(p, badge, true);
    p.end();
    return image;
}

void drawIcon(QPainter& p, IconBadge badge, bool smooth)
{
    p.fillRect(QRectF(0, 0, IconSize, IconSize), c(Navy));
    p.setBrush(Qt::NoBrush);
    // The one-pixel frame, drawn inside the edge at any scale.
    p.setPen(QPen(c(White), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The middle of the pen runs from 0.5 to 31.5, so its width of 1 covers 0 to 1 and 31 to 32
    // and nothing is cut off at the edge.
    p.drawRect(QRectF(0.5, 0.5, IconSize - 1, IconSize - 1));

    QFont font = pixelFont(QStringLiteral("Times New Roman"), 28, true);
    const QRect letterBox(0, -2, 26, 32);
    if (smooth) {
        // As outlines, so a scaled or scalable copy needs no font where it is shown.
        font.setStyleStrategy(QFont::PreferAntialias);
        const QFontMetricsF metrics(font);
        // addText() takes the left end of the baseline and knows no alignment, so the centring is
        // worked out here: half the spare width, and half the spare height plus the ascent. A
        // letter 20 wide in the box of 26 starts at x 3.
        const QPointF baseline(letterBox.left() + (letterBox.width() - metrics.horizontalAdvance(u'Q')) / 2,
                               letterBox.top() + (letterBox.height() - metrics.height()) / 2 + metrics.ascent());
        QPainterPath letter;
        letter.addText(baseline, font, QStringLiteral("Q"));
        p.fillPath(letter.translated(1, 1), c(Black));
        p.fillPath(letter, c(Yellow));
    } else {
        p.setFont(font);
        shadowText(p, letterBox, Qt::AlignCenter, QStringLiteral("Q"), Yellow, Black, 1);
    }

    if (badge == IconBadge::Tick) {
        if (smooth) {
            p.setPen(QPen(c(Lime), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            const QPointF tick[] = {{17, 22}, {21, 27}, {29, 14}};
            p.drawPolyline(tick, 3);
        } else {
            // An odd-width line covers the pixels below and right of its middle; scaled, it
            // would straddle it. Moved so that it covers the same place at any scale.
            const qreal ratio = p.device()->devicePixelRatioF();
            p.save();
            // The shift is 0 at ratio 1 and 0.25 logical pixels, half a device pixel, at ratio 2.
            p.translate(0.5 - 0.5 / ratio, 0.5 - 0.5 / ratio);
            p.setPen(QPen(c(Lime), 3));
            p.drawLine(17, 22, 21, 27);
            p.drawLine(21, 27, 29, 14);
            p.restore();
        }
        return;
    }
    if (badge == IconBadge::Bars) {
        // The results window's: three bars of a chart, standing on a black base line.
        p.setPen(QPen(c(Black), 0.75));
        const struct
        {
            qreal left, top;
            Colour colour;
        } bars[] = {{18, 22, Red}, {22.5, 15, Yellow}, {27, 18, Lime}};
        for (const auto& bar : bars) {
            p.setBrush(c(bar.colour));
            // The height is counted from the top so that all bars end at 29, where the base line
            // begins: tops of 22, 15 and 18 give heights of 7, 14 and 11.
            p.drawRect(QRectF(bar.left, bar.top, 3.5, 29 - bar.top));
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(c(White), 1));
        p.drawLine(QPointF(17, 29.5), QPointF(31, 29.5));
        return;
    }
    // The editor's: a pencil writing in the corner, as on the title picture.
    p.setPen(QPen(c(Black), 0.75));
    const QPointF body[] = {{19, 27}, {28, 15}, {31, 17.5}, {22, 29.5}};
    p.setBrush(c(Yellow));
    p.drawPolygon(body, 4);
    const QPointF wood[] = {{17, 31}, {19, 27}, {22, 29.5}};
    p.setBrush(c(Olive));
    p.drawPolygon(wood, 3);
    const QPointF eraser[] = {{28, 15}, {29.5, 13}, {32, 15.5}, {31, 17.5}};
    p.setBrush(c(Magenta));
    p.drawPolygon(eraser, 4);
    p.setBrush(Qt::NoBrush);
}

QIcon windowIcon()
{
    QIcon icon;
    // With a single argument only the overload taking a ratio fits, so 1 and 2 are ratios, not
    // sizes: the images are 32 and 64 device pixels wide.
    icon.addPixmap(QPixmap::fromImage(iconImage(1)));
    icon.addPixmap(QPixmap::fromImage(iconImage(2)));
    return icon;
}

QIcon windowIcon(IconBadge badge)
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(iconImage(size, badge)));
    return icon;
}

int devicePixels(int logical, qreal ratio)
{
    // Rounds up so that a partly covered pixel is kept: 646 at 1.25 is 807.5 and gives 808. The
    // small subtraction stops a product that rounding left a hair above a whole number from
    // gaining a pixel.
    return int(std::ceil(logical * ratio - 1e-9));
}

} // namespace Pictures
