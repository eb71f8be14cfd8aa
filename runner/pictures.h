#pragma once

#include <QIcon>
#include <QImage>

// The runner's own pictures, drawn in the 16 numbered colours.
namespace Pictures {

inline constexpr int TitleWidth = 646;
inline constexpr int TitleHeight = 381;
inline constexpr int IconSize = 32;

// The main window's title picture: 646 x 381, 16 colours. Drawn when the programs are built
// (makepicture) and kept in the program, so that a start does not spend its time drawing it.
QImage titlePicture();
// The same, drawn now.
QImage drawTitlePicture();
// The program's icon: 32 x 32, 16 colours.
QImage iconImage();
QIcon windowIcon();

} // namespace Pictures
