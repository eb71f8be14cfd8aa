// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plainwindow.h"

#include <QGuiApplication>

#ifdef QUORREL_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace {

#ifdef QUORREL_HAVE_XCB
xcb_connection_t* xConnection()
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}
#endif

} // namespace

PlainWindow::PlainWindow(const QColor& colour, Qt::WindowFlags flags, QWidget* parent) : QWidget(parent, flags)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
#ifdef QUORREL_HAVE_XCB
    m_serverFilled = xConnection() != nullptr;
#endif
    if (m_serverFilled) {
        // Painted by nobody in the program: no backing image, no flush to the screen.
        setAttribute(Qt::WA_PaintOnScreen);
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_OpaquePaintEvent);
    } else {
        setAutoFillBackground(true);
    }
}

QPaintEngine* PlainWindow::paintEngine() const
{
    return m_serverFilled ? nullptr : QWidget::paintEngine();
}

void PlainWindow::paintEvent(QPaintEvent* event)
{
    if (!m_serverFilled)
        QWidget::paintEvent(event);
}

void PlainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
#ifdef QUORREL_HAVE_XCB
    if (!m_serverFilled)
        return;
    xcb_connection_t* connection = xConnection();
    if (!connection)
        return;
    const QColor colour = palette().color(QPalette::Window);
    // A TrueColor visual, as every X server of today offers: the pixel is the colour itself.
    const uint32_t pixel = uint32_t(colour.red()) << 16 | uint32_t(colour.green()) << 8 | uint32_t(colour.blue());
    const auto window = xcb_window_t(winId());
    xcb_change_window_attributes(connection, window, XCB_CW_BACK_PIXEL, &pixel);
    xcb_clear_area(connection, 0, window, 0, 0, 0, 0);
    xcb_flush(connection);
#endif
}
