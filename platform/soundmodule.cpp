// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound module: the only part of the programs that links Qt Multimedia.
#include "sinkaudioplayer.h"

extern "C" Q_DECL_EXPORT AudioPlayer* quorrelMakeAudioPlayer()
{
    return new SinkAudioPlayer;
}
