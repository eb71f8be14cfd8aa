#pragma once

#include <QIcon>
#include <QImage>

// The question screen's images, drawn here in the 16 numbered colours on a transparent
// surround, so that a marker box's ground colour shows around the face.
namespace Faces {

inline constexpr int Size = 32;

QImage straightFace(); // the pick marker
QImage smilingFace();  // the right answer
QIcon windowIcon();

} // namespace Faces
