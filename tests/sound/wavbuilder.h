// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Wave files for the tests, built chunk by chunk so that each fixture shows its fault.
#include <QByteArray>
#include <QtEndian>

#include <cmath>
#include <cstdint>

namespace WavBuilder {

inline QByteArray le16(std::uint16_t v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

inline QByteArray le32(std::uint32_t v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// A chunk whose size field says claimedSize (default: the body's real size), padded to even.
inline QByteArray chunk(const QByteArray& id, const QByteArray& body, qint64 claimedSize = -1)
{
    const auto size = std::uint32_t(claimedSize < 0 ? body.size() : claimedSize);
    QByteArray c = id + le32(size) + body;
    if (claimedSize < 0 && body.size() % 2)
        c += '\0';
    return c;
}

inline QByteArray fmtBody(std::uint16_t tag, int channels, std::uint32_t rate, int bits)
{
    const int block = channels * bits / 8;
    return le16(tag) + le16(std::uint16_t(channels)) + le32(rate) + le32(rate * block) + le16(std::uint16_t(block)) +
           le16(std::uint16_t(bits));
}

// WAVE_FORMAT_EXTENSIBLE with the given sub-format code.
inline QByteArray extensibleFmtBody(std::uint16_t subFormat, int channels, std::uint32_t rate, int bits)
{
    static const char tail[] = "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71";
    return fmtBody(0xFFFE, channels, rate, bits) + le16(22) + le16(std::uint16_t(bits)) + le32(0) + le16(subFormat) +
           QByteArray(tail, 14);
}

inline QByteArray riff(const QByteArray& chunks, const QByteArray& form = "WAVE")
{
    return "RIFF" + le32(std::uint32_t(4 + chunks.size())) + form + chunks;
}

inline QByteArray pcmFile(int channels, std::uint32_t rate, int bits, const QByteArray& samples)
{
    return riff(chunk("fmt ", fmtBody(1, channels, rate, bits)) + chunk("data", samples));
}

// A quiet 440 Hz tone of the given length.
inline QByteArray tone(int channels, std::uint32_t rate, int bits, int ms)
{
    const qint64 frames = qint64(rate) * ms / 1000;
    QByteArray s;
    for (qint64 i = 0; i < frames; ++i) {
        const double v = 0.2 * std::sin(2 * M_PI * 440.0 * double(i) / rate);
        for (int c = 0; c < channels; ++c) {
            if (bits == 8)
                s += char(std::uint8_t(128 + std::lround(v * 127)));
            else
                s += le16(std::uint16_t(std::int16_t(std::lround(v * 32767))));
        }
    }
    return pcmFile(channels, rate, bits, s);
}

} // namespace WavBuilder
