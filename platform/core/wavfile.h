// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

// A RIFF/WAVE file with PCM samples, decoded from its bytes. Every size in the file is
// checked against the bytes that are really there, so a damaged file gives a problem,
// never a read past the end.
class WavFile
{
public:
    enum class Problem {
        None,
        NotRiffWave,     // no "RIFF....WAVE" header
        MissingFormat,   // no complete "fmt " chunk
        MissingData,     // no "data" chunk
        NotPcm,          // compressed or floating-point samples
        UnsupportedBits, // PCM, but not 8 or 16 bits per sample
        UnsupportedChannels,
        BadRate, // 0, or beyond any sound output
    };

    static WavFile decode(QByteArrayView bytes);

    Problem problem() const { return m_problem; }
    bool isValid() const { return m_problem == Problem::None; }

    int channels() const { return m_channels; }
    int sampleRate() const { return m_sampleRate; }
    int bitsPerSample() const { return m_bitsPerSample; }
    int bytesPerFrame() const { return m_channels * m_bitsPerSample / 8; }

    // Whole frames only: 8-bit samples unsigned, 16-bit samples signed little-endian.
    const QByteArray& samples() const { return m_samples; }
    qint64 frameCount() const;
    qint64 durationMs() const;
    // The data chunk claimed more bytes than the file holds; what is there is kept.
    bool truncated() const { return m_truncated; }

private:
    Problem m_problem = Problem::None;
    int m_channels = 0;
    int m_sampleRate = 0;
    int m_bitsPerSample = 0;
    QByteArray m_samples;
    bool m_truncated = false;
};
