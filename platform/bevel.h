// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

class QPainter;

enum class BevelStyle { Raised, Inset, None };

// Light top-left and dark bottom-right edges, width logical pixels wide, on the device's grid
// at any device pixel ratio.
void drawBevel(QPainter& painter, const QRect& rect, BevelStyle style, int width);
