// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>

class QKeyEvent;

// The Latin letter key of a key press whatever the keyboard layout. Where the layout gives a Latin
// letter, that letter (an AZERTY keyboard's A is A); where it gives a letter of another script (a
// Cyrillic or Greek layout), the letter of the same physical key on a US keyboard, so that a learner
// presses the same keys in every layout. Any other key is returned as it is.
int latinLetterKey(const QKeyEvent& event);
// The same on a named Qt platform ("xcb", "wayland", "windows", ...), whose native key codes it reads.
int latinLetterKey(const QKeyEvent& event, QStringView platformName);
