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
