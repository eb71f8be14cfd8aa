#pragma once

#include <QIcon>
#include <QImage>

class QPainter;

// The runner's own pictures, drawn in the 16 numbered colours.
namespace Pictures {

inline constexpr int TitleWidth = 646;
inline constexpr int TitleHeight = 381;
inline constexpr int IconSize = 32;

// The main window's title picture: 646 x 381, 16 colours.
QImage titlePicture();
// The program's icon: 32 x 32, 16 colours.
QImage iconImage();

// What stands beside the letter: the runner's tick, or the editor's pencil.
enum class IconBadge { Tick, Pencil };
// The icon at any size, smoothed, on a transparent ground; for the desktop's icon theme.
QImage iconImage(int size, IconBadge badge);
// Draws the icon into the square of IconSize units from the origin. Smooth: antialiased,
// the letter as an outline, for drawing at any scale or into a scalable picture.
void drawIcon(QPainter& p, IconBadge badge, bool smooth);
QIcon windowIcon();

} // namespace Pictures
