// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Lets the event loop run, without user input, until the shown window has been painted on
// the screen, or limitMs have passed. A window that builds something slow right after it is
// shown (a dialog over it) is then seen at once, not only when that is ready.
void waitUntilPainted(QWidget* window, int limitMs);
