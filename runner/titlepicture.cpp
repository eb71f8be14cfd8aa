// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "titlepicture.h"
#include "pictures.h"

#include "geometry.h"

#include <algorithm>

namespace {

// Decodes byte pairs, a pixel count and then an index into 16 colours, row by row from the top.
QImage fromRuns(const unsigned char* runs, long size, int ratio)
{
    const int width = Pictures::TitleWidth * ratio;
    const int height = Pictures::TitleHeight * ratio;
    QImage image(width, height, QImage::Format_Indexed8);
    image.setDevicePixelRatio(ratio);
    QList<QRgb> colours;
    for (int i = 0; i < 16; ++i)
        colours << paletteColour(i).rgb();
    image.setColorTable(colours);
    int x = 0, y = 0;
    uchar* row = image.scanLine(0);
    for (long i = 0; i + 1 < size && y < height; i += 2) {
        // A run is cut at the right edge: with 5 pixels left, a count of 8 fills 5 and drops 3.
        const int n = std::min<int>(runs[i], width - x);
        std::fill_n(row + x, n, runs[i + 1]);
        x += n;
        // Past the last row no scan line is fetched, and the loop ends.
        if (x == width && ++y < height) {
            x = 0;
            row = image.scanLine(y);
        }
    }
    return image;
}

} // namespace

namespace Pictures {

QImage titlePicture(qreal ratio)
{
    if (ratio == 1)
        return fromRuns(TitlePicture::Runs, TitlePicture::RunsSize, 1);
    if (ratio == 2)
        return fromRuns(TitlePicture::DoubleRuns, TitlePicture::DoubleRunsSize, 2);
    // Other ratios, such as 1.5, have no stored runs.
    return drawTitlePicture(ratio);
}

} // namespace Pictures
