// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The title picture as makepicture wrote it, at one and at two device pixels a pixel: runs
// of (count, colour) over the rows.
struct TitlePicture
{
    static const unsigned char Runs[];
    static const long RunsSize;
    static const unsigned char DoubleRuns[];
    static const long DoubleRunsSize;
};
