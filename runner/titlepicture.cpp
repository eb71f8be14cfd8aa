#include "titlepicture.h"
#include "pictures.h"

#include "geometry.h"

#include <algorithm>

namespace Pictures {

QImage titlePicture()
{
    QImage image(TitleWidth, TitleHeight, QImage::Format_Indexed8);
    QList<QRgb> colours;
    for (int i = 0; i < 16; ++i)
        colours << paletteColour(i).rgb();
    image.setColorTable(colours);
    int x = 0, y = 0;
    uchar* row = image.scanLine(0);
    for (long i = 0; i + 1 < TitlePicture::RunsSize && y < TitleHeight; i += 2) {
        const int n = std::min<int>(TitlePicture::Runs[i], TitleWidth - x);
        std::fill_n(row + x, n, TitlePicture::Runs[i + 1]);
        x += n;
        if (x == TitleWidth && ++y < TitleHeight) {
            x = 0;
            row = image.scanLine(y);
        }
    }
    return image;
}

} // namespace Pictures
