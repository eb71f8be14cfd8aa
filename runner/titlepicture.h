#pragma once

// The title picture as makepicture wrote it: runs of (count, colour) over the rows.
struct TitlePicture
{
    static const unsigned char Runs[];
    static const long RunsSize;
};
