// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mcierror.h"
#include "wavfile.h"

#include <QString>

#include <memory>

class AudioPlayer;
class FileSystem;

// An open wave device: the whole file read and decoded at open, so that a file that
// cannot be played fails at open and leaves nothing open.
class WaveDevice
{
public:
    // Larger files are refused rather than read into memory (about ten minutes of CD sound).
    static constexpr qint64 MaxFileBytes = 128 * 1024 * 1024;

    // fileName as given; a relative name is taken from the current folder.
    static std::unique_ptr<WaveDevice> open(FileSystem& files, const QString& fileName, MciError& error);

    MciError play(AudioPlayer& player) const;
    const WavFile& wav() const { return m_wav; }

private:
    explicit WaveDevice(WavFile wav) : m_wav(std::move(wav)) {}
    WavFile m_wav;
};
