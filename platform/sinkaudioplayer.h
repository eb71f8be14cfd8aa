#pragma once

#include "audioplayer.h"

// Plays through the desktop's default sound output. While the sound plays the program
// paints but takes no user input; the wait ends at the sound's length plus a margin at the
// latest, so a stalled sound server never hangs the program.
class SinkAudioPlayer : public AudioPlayer
{
public:
    static constexpr int DefaultMarginMs = 5000;
    explicit SinkAudioPlayer(int marginMs = DefaultMarginMs) : m_marginMs(marginMs) {}

    MciError play(const WavFile& wav) override;

private:
    int m_marginMs = DefaultMarginMs;
};
