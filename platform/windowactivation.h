// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// Bringing another process's window to the front through the window manager.
namespace WindowActivation {

// On X11: the topmost managed window whose _NET_WM_PID is pid is made the active window
// with a _NET_ACTIVE_WINDOW request. True once that window is the active one. Elsewhere,
// and without a window manager that keeps the lists, false.
bool activateTopWindowOf(qint64 pid);

} // namespace WindowActivation
