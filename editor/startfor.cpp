// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startfor.h"

#include "editortitle.h"

#include "pictures.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace Editor {

// No frame: no caption text and no buttons. It never takes the focus, so that the keyboard
// goes back to the Record Editor when a box or dialog over it closes.
startfor::startfor(QWidget* parent)
    : PlainWindow(QColor(0xC0, 0xC0, 0xC0), Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus, parent)
{
    setObjectName(QStringLiteral("startfor"));
    setWindowTitle(QString());
    setAccessibleName(QString::fromLatin1(Title));
    // The only task-bar entry of the editor: it shows the editor's icon.
    setWindowIcon(Pictures::windowIcon(Pictures::IconBadge::Pencil));
    setEnabled(false);
    // Without a window manager to maximise it, it still covers the screen.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowState(Qt::WindowMaximized);
}

void startfor::closeEvent(QCloseEvent* event)
{
    if (event->spontaneous() && m_closeRequest) {
        event->ignore();
        m_closeRequest();
        return;
    }
    event->accept();
}

} // namespace Editor
