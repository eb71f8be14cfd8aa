// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QImage>

// The question screen's images, drawn here in the 16 numbered colours on a transparent
// surround, so that a marker box's ground colour shows around the face.
namespace Faces {

inline constexpr int Size = 32;

// Size x Size logical pixels, drawn at the device pixel ratio given.
QImage straightFace(qreal ratio = 1); // the pick marker
QImage smilingFace(qreal ratio = 1);  // the right answer
// At one and two device pixels a pixel.
QIcon windowIcon();

} // namespace Faces
