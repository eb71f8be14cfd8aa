// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QImage>

class QPainter;

// The runner's own pictures, drawn in the 16 numbered colours.
namespace Pictures {

inline constexpr int TitleWidth = 646;
inline constexpr int TitleHeight = 381;
inline constexpr int IconSize = 32;

// The pictures below are given in logical pixels and drawn at a device pixel ratio: an image
// of the device's pixels that carries the ratio, so that it is shown sharp, not enlarged.

// The main window's title picture: 646 x 381, 16 colours. Drawn when the programs are built
// (makepicture), at the ratios 1 and 2, and kept in the program, so that a start does not
// spend its time drawing it; at any other ratio it is drawn when asked for.
QImage titlePicture(qreal ratio = 1);
// The same, drawn now.
QImage drawTitlePicture(qreal ratio = 1);
// The program's icon: 32 x 32, 16 colours.
QImage iconImage(qreal ratio = 1);

// What stands beside the letter: the runner's tick, the editor's pencil, or the bars of the
// teacher's results window.
enum class IconBadge { Tick, Pencil, Bars };
// The icon at any size, smoothed, on a transparent ground; for the desktop's icon theme.
QImage iconImage(int size, IconBadge badge);
// Draws the icon into the square of IconSize units from the origin. Smooth: antialiased,
// the letter as an outline, for drawing at any scale or into a scalable picture.
void drawIcon(QPainter& p, IconBadge badge, bool smooth);
// The icon at one and at two device pixels a pixel.
QIcon windowIcon();
// Another program's icon, smoothed, at the sizes a window manager asks for.
QIcon windowIcon(IconBadge badge);
// The device pixels that hold this many logical ones at the ratio.
int devicePixels(int logical, qreal ratio);

} // namespace Pictures
