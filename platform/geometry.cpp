#include "geometry.h"

#include <QColor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <array>

void centreOnScreen(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect s = screen->geometry();
    const QSize w = window->frameGeometry().size();
    window->move(s.left() + (s.width() - w.width()) / 2, s.top() + (s.height() - w.height()) / 2);
}

QFont platformFont(const QString& family, double points, bool bold)
{
    QString face = family;
    if (family == u"Times New Roman" || family == u"MS Serif")
        face = QStringLiteral("Liberation Serif");
    else if (family == u"MS Sans Serif")
        face = QStringLiteral("Liberation Sans");
    QFont font(face);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setStyleHint(face.contains(u"Sans") ? QFont::SansSerif : QFont::Serif);
    return font;
}

QColor paletteColour(int number)
{
    static constexpr std::array<QRgb, 16> Colours = {
        qRgb(0, 0, 0),       qRgb(0, 0, 128),     qRgb(0, 128, 0),   qRgb(0, 128, 128),
        qRgb(128, 0, 0),     qRgb(128, 0, 128),   qRgb(128, 128, 0), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(0, 0, 255),     qRgb(0, 255, 0),   qRgb(0, 255, 255),
        qRgb(255, 0, 0),     qRgb(255, 0, 255),   qRgb(255, 255, 0), qRgb(255, 255, 255),
    };
    return QColor(Colours.at(number & 15));
}
