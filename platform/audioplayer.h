// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mcierror.h"

class WavFile;

// Plays decoded samples to the end before it returns.
class AudioPlayer
{
public:
    virtual ~AudioPlayer() = default;
    virtual MciError play(const WavFile& wav) = 0;
};
