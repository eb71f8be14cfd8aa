#include "startfor.h"

startfor::startfor(QWidget* parent)
    // A tool window stays out of the taskbar; kept at the bottom so it never covers the others.
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("startfor"));
    setAccessibleName(QStringLiteral("Backdrop"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, backColour());
    setPalette(pal);
    setAutoFillBackground(true);
    setEnabled(false);
    setWindowState(Qt::WindowMaximized);
}
