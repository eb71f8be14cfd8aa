// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Checks of a window and its pictures on a screen of two device pixels to the pixel.
#include "geometry.h"
#include "threedbutton.h"
#include "threedpanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QWindow>

#include <cmath>

namespace HiDpi {

constexpr qreal Ratio = 2;

inline int devicePixels(int logical, qreal ratio)
{
    return int(std::ceil(logical * ratio - 1e-9));
}

// The image a widget paints onto a device of this ratio.
inline QImage rendered(QWidget* widget, qreal ratio)
{
    QImage image(devicePixels(widget->width(), ratio), devicePixels(widget->height(), ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    widget->render(&image);
    return image.convertToFormat(QImage::Format_RGB32);
}

inline QImage enlarged(const QImage& image)
{
    return image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// The squares of 2 x 2 device pixels, on the grid of logical pixels, that are not of one colour.
// A picture drawn at one device pixel a pixel and enlarged has none: what it shows is no finer
// than a logical pixel.
inline int finerThanLogical(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int blocks = 0;
    for (int y = 0; y + 1 < rgb.height(); y += 2)
        for (int x = 0; x + 1 < rgb.width(); x += 2) {
            const QRgb c = rgb.pixel(x, y);
            if (rgb.pixel(x + 1, y) != c || rgb.pixel(x, y + 1) != c || rgb.pixel(x + 1, y + 1) != c)
                ++blocks;
        }
    return blocks;
}

// The colours not among the allowed: a smoothed enlargement mixes new ones in.
inline QSet<QRgb> coloursOutside(const QImage& image, const QSet<QRgb>& allowed)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> outside;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (!allowed.contains(rgb.pixel(x, y) | 0xff000000))
                outside.insert(rgb.pixel(x, y));
    return outside;
}

inline QSet<QRgb> sixteenColours()
{
    QSet<QRgb> colours;
    for (int i = 0; i < 16; ++i)
        colours.insert(paletteColour(i).rgb());
    return colours;
}

// The first device pixel of a bevel of width logical pixels that is not its logical pixel
// doubled (as the same bevel at one device pixel a pixel, enlarged, shows it); none: (-1, -1).
inline QPoint bevelOffGrid(const QImage& atRatio, const QImage& atOne, int width)
{
    const int band = 2 * width;
    for (int y = 0; y < atRatio.height(); ++y)
        for (int x = 0; x < atRatio.width(); ++x) {
            const bool inBand = x < band || y < band || x >= atRatio.width() - band || y >= atRatio.height() - band;
            if (inBand && atRatio.pixel(x, y) != atOne.pixel(x / 2, y / 2))
                return {x, y};
        }
    return {-1, -1};
}

inline QString withoutAccessMark(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// What a control shows in one line, and the room it has for it.
struct Caption
{
    QString name;
    QString text;
    QFont font;
    QSize room;
};

inline QList<Caption> captions(QWidget* window)
{
    QList<Caption> found;
    for (auto* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        if (auto* b = qobject_cast<ThreeDButton*>(w))
            found.append({w->objectName(), withoutAccessMark(b->caption()), w->font(), w->size() - QSize(4, 4)});
        else if (auto* p = qobject_cast<ThreeDPanel*>(w)) {
            const int edge = 2 * p->bevelWidth();
            found.append({w->objectName(), p->caption(), w->font(), w->size() - QSize(edge, edge)});
        } else if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap() && l->pixmap().isNull())
            found.append({w->objectName(), withoutAccessMark(l->text()), w->font(), l->contentsRect().size()});
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            found.append({w->objectName(), withoutAccessMark(b->text()), w->font(), w->size() - QSize(4, 4)});
    }
    found.removeIf([](const Caption& c) { return c.text.trimmed().isEmpty(); });
    return found;
}

// The window's size in logical pixels, and in the window system's pixels twice that.
inline void checkWindowSize(QWidget* w, const QSize& expected)
{
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->size(), expected);
    // The window system's window, in its own pixels (the end-to-end scenario measures it on X).
    QWindow* native = w->windowHandle();
    QCOMPARE(native->devicePixelRatio(), Ratio);
    QCOMPARE(native->size() * native->devicePixelRatio(), expected * 2);
    // What it paints fills those pixels.
    const QPixmap painted = w->grab();
    QCOMPARE(painted.size(), expected * 2);
    QCOMPARE(painted.devicePixelRatio(), Ratio);
}

// Every caption of the window within its control, in the metrics of the ratio in force.
inline void checkCaptionsFit(QWidget* w)
{
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QList<Caption> found = captions(w);
    QVERIFY(!found.isEmpty());
    for (const Caption& c : found) {
        const QFontMetricsF metrics(c.font, w);
        const QSizeF needed(metrics.horizontalAdvance(c.text), metrics.height());
        QVERIFY2(needed.width() <= c.room.width() && needed.height() <= c.room.height(),
                 qPrintable(QStringLiteral("%1 \"%2\" needs %3 x %4, has %5 x %6")
                                .arg(c.name, c.text)
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(c.room.width())
                                .arg(c.room.height())));
    }
    // A caption that wraps keeps all its lines inside.
    for (auto* l : w->findChildren<QLabel*>()) {
        if (!l->wordWrap() || l->text().isEmpty() || !l->isVisibleTo(w))
            continue;
        const int needed = l->heightForWidth(l->width());
        QVERIFY2(needed <= l->height(), qPrintable(QStringLiteral("%1 \"%2\" needs a height of %3, has %4")
                                                       .arg(l->objectName(), l->text())
                                                       .arg(needed)
                                                       .arg(l->height())));
    }
}

} // namespace HiDpi

// The ratio is read once, when the application is made.
#define QUORREL_HIDPI_MAIN(TestClass)                                                                                  \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        qputenv("QT_SCALE_FACTOR", "2");                                                                               \
        QApplication app(argc, argv);                                                                                  \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
