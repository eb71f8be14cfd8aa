// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

// Sizes in the programs are given in twips: 15 twips make one logical pixel.
constexpr int twips(int t)
{
    return (t + 7) / 15;
}

inline QRect twipsRect(int left, int top, int width, int height)
{
    return {twips(left), twips(top), twips(width), twips(height)};
}

// left = (screen width - window width) / 2, top = (screen height - window height) / 2
void centreOnScreen(QWidget* window);

// The fonts the programs name, mapped to metric-compatible faces that exist here:
// "Times New Roman" and "MS Serif" -> Liberation Serif, "MS Sans Serif" -> Liberation Sans.
QFont platformFont(const QString& family, double points, bool bold = false);

// The 16 numbered colours of the question screen.
QColor paletteColour(int number);
