// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geometry.h"

#include <QColor>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <array>

namespace {

// A window manager puts its frame round a window only once the window is on screen; until
// then the frame is taken to be the window itself, and the window would sit half a title bar
// off centre. This centres it once more when its frame first shows.
class CentreWithFrame : public QObject
{
public:
    explicit CentreWithFrame(QWidget* window) : QObject(window)
    {
        setObjectName(QStringLiteral("CentreWithFrame"));
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Move && window->frameGeometry().size() != window->size()) {
            window->removeEventFilter(this);
            deleteLater();
            // Not from inside the move that brought the frame: the window system is still placing the window.
            QTimer::singleShot(0, window, [window] { centreOnScreen(window); });
        }
        return false;
    }
};

} // namespace

void centreOnScreen(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect s = screen->geometry();
    const QSize w = window->frameGeometry().size();
    if (w == window->size() && !(window->windowFlags() & Qt::FramelessWindowHint) &&
        !window->findChild<CentreWithFrame*>(QStringLiteral("CentreWithFrame"), Qt::FindDirectChildrenOnly))
        new CentreWithFrame(window);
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
        qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
        qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
        qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255),
    };
    return QColor(Colours.at(number & 15));
}
