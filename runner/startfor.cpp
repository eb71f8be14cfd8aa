// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startfor.h"

namespace Runner {

startfor::startfor(QWidget* parent)
    // A tool window stays out of the taskbar; kept at the bottom so it never covers the others.
    : PlainWindow(backColour(),
                  Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint | Qt::WindowDoesNotAcceptFocus,
                  parent)
{
    setObjectName(QStringLiteral("startfor"));
    setAccessibleName(tr("Backdrop"));
    setEnabled(false);
    setWindowState(Qt::WindowMaximized);
}

} // namespace Runner
