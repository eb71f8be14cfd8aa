// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "latinkey.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <array>

namespace {

// The letter keys by row of a US keyboard, as X11's key codes number them (the evdev code + 8):
// the same numbers under X11 and Wayland whatever layout is chosen.
constexpr std::array<char, 10> TopRow = {'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P'}; // 24..33
constexpr std::array<char, 9> HomeRow = {'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L'};      // 38..46
constexpr std::array<char, 7> BottomRow = {'Z', 'X', 'C', 'V', 'B', 'N', 'M'};              // 52..58

template <size_t N> int fromRow(const std::array<char, N>& row, quint32 first, quint32 code)
{
    return code >= first && code < first + N ? Qt::Key_A + (row[code - first] - 'A') : 0;
}

int letterOfX11KeyCode(quint32 code)
{
    if (const int key = fromRow(TopRow, 24, code))
        return key;
    if (const int key = fromRow(HomeRow, 38, code))
        return key;
    return fromRow(BottomRow, 52, code);
}

bool isOtherScriptLetter(int key)
{
    return key > 0xFF && key <= 0xFFFF && QChar(char16_t(key)).isLetter();
}

} // namespace

int latinLetterKey(const QKeyEvent& event)
{
    return latinLetterKey(event, QGuiApplication::platformName());
}

int latinLetterKey(const QKeyEvent& event, QStringView platformName)
{
    const int key = event.key();
    if (!isOtherScriptLetter(key))
        return key;
    int latin = 0;
    if (platformName == u"xcb" || platformName == u"wayland") {
        latin = letterOfX11KeyCode(event.nativeScanCode());
    } else if (platformName == u"windows") {
        // Windows names the letter keys of a non-Latin layout by their US letters.
        const quint32 virtualKey = event.nativeVirtualKey();
        if (virtualKey >= 'A' && virtualKey <= 'Z')
            latin = Qt::Key_A + int(virtualKey - 'A');
    }
    return latin ? latin : key;
}
