// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "audioplayer.h"

#include <memory>

// Plays through the desktop's default sound output. While the sound plays the program
// paints but takes no user input. The sound output is driven from a thread of its own,
// because a sound server that hangs also hangs the calls that connect to it; the wait for
// it ends at the sound's length plus a margin at the latest, so the program never hangs.
// The thread serves every player of the process and ends with the application (a thread
// stuck in a hung server is left behind after a short wait, so the exit never hangs either).
class SinkAudioPlayer : public AudioPlayer
{
public:
    static constexpr int DefaultMarginMs = 5000;
    explicit SinkAudioPlayer(int marginMs = DefaultMarginMs);
    ~SinkAudioPlayer() override;

    MciError play(const WavFile& wav) override;

private:
    struct Job;
    int m_marginMs = DefaultMarginMs;
    std::shared_ptr<Job> m_job; // the last sound handed to the sound thread
};
