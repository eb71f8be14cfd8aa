// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bevel.h"

#include <QPainter>

void drawBevel(QPainter& painter, const QRect& rect, BevelStyle style, int width)
{
    if (style == BevelStyle::None || width <= 0)
        return;
    const QColor light(255, 255, 255);
    const QColor dark(128, 128, 128);
    const QColor& topLeft = style == BevelStyle::Raised ? light : dark;
    const QColor& bottomRight = style == BevelStyle::Raised ? dark : light;
    // Filled rows and columns, not lines: a one-pixel line lands half a pixel off the device's
    // grid once the painter scales, and then covers one device row where it should cover two.
    for (int i = 0; i < width; ++i) {
        const QRect r = rect.adjusted(i, i, -i - 1, -i - 1);
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
    }
}
