// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wavfile.h"

#include <QtEndian>

namespace {

constexpr std::uint16_t FormatPcm = 0x0001;
constexpr std::uint16_t FormatExtensible = 0xFFFE;

// The tail shared by the sub-format identifiers of WAVE_FORMAT_EXTENSIBLE, after the
// 16-bit format code and its two zero bytes.
constexpr unsigned char GuidTail[12] = {0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// The caller must have checked that the bytes are there. Reading through a byte pointer works at
// any alignment.
std::uint16_t u16(QByteArrayView b, qsizetype at)
{
    return qFromLittleEndian<std::uint16_t>(b.data() + at);
}

std::uint32_t u32(QByteArrayView b, qsizetype at)
{
    return qFromLittleEndian<std::uint32_t>(b.data() + at);
}

} // namespace

WavFile WavFile::decode(QByteArrayView bytes)
{
    WavFile wav;
    // The length is tested first, because first() and sliced() must not go beyond the view.
    if (bytes.size() < 12 || bytes.first(4) != "RIFF" || bytes.sliced(8, 4) != "WAVE") {
        wav.m_problem = Problem::NotRiffWave;
        return wav;
    }

    // The RIFF size is often wrong in files from streaming writers; the bytes present decide.
    QByteArrayView format;
    QByteArrayView data;
    bool haveFormat = false;
    bool haveData = false;
    // The first chunk follows "RIFF", the four-byte size and "WAVE".
    qint64 pos = 12;
    while (pos + 8 <= bytes.size() && !(haveFormat && haveData)) {
        const QByteArrayView id = bytes.sliced(pos, 4);
        // Held in 64 bits, so that even the largest 32-bit size neither turns negative nor
        // overflows when added to pos.
        const qint64 size = u32(bytes, pos + 4);
        const qint64 body = pos + 8;
        const qint64 available = bytes.size() - body;
        if (id == "fmt " && !haveFormat) {
            // A cut-off format chunk ends the search and is reported as MissingFormat, whereas
            // cut-off data below is kept as far as it goes.
            if (size > available)
                break;
            format = bytes.sliced(body, size);
            haveFormat = true;
        } else if (id == "data" && !haveData) {
            wav.m_truncated = size > available;
            data = bytes.sliced(body, wav.m_truncated ? available : size);
            haveData = true;
        }
        // A chunk of 5 bytes with its body at 20 puts the next header at 26. A size past the end
        // of the file moves pos there too, which ends the loop.
        pos = body + size + (size & 1); // chunks are padded to an even length
    }

    if (!haveFormat || format.size() < 16) {
        wav.m_problem = Problem::MissingFormat;
        return wav;
    }
    std::uint16_t tag = u16(format, 0);
    // The extensible layout keeps a 16-byte sub-format identifier at offset 24, hence the 40
    // bytes. If its tail matches, its first two bytes are the real format code; otherwise the tag
    // stays as it is and is refused as NotPcm.
    if (tag == FormatExtensible && format.size() >= 40) {
        const QByteArrayView guid = format.sliced(24, 16);
        if (guid.sliced(2, 2) == QByteArrayView("\0\0", 2) &&
            guid.sliced(4) == QByteArrayView(reinterpret_cast<const char*>(GuidTail), sizeof GuidTail))
            tag = u16(guid, 0);
    }
    if (tag != FormatPcm) {
        wav.m_problem = Problem::NotPcm;
        return wav;
    }
    const int channels = u16(format, 2);
    const std::uint32_t rate = u32(format, 4);
    const int bits = u16(format, 14);
    if (bits != 8 && bits != 16) {
        wav.m_problem = Problem::UnsupportedBits;
        return wav;
    }
    if (channels != 1 && channels != 2) {
        wav.m_problem = Problem::UnsupportedChannels;
        return wav;
    }
    if (rate == 0 || rate > 1'000'000) {
        wav.m_problem = Problem::BadRate;
        return wav;
    }
    // Tested last, so a file with a bad format and no data reports the format.
    if (!haveData) {
        wav.m_problem = Problem::MissingData;
        return wav;
    }

    wav.m_channels = channels;
    wav.m_sampleRate = int(rate);
    wav.m_bitsPerSample = bits;
    // Needs the channels and bits set just above. The checks leave 1, 2 or 4 bytes, never 0, so
    // the remainder below is defined; with 4, data of 4103 bytes is cut to 4100.
    const qsizetype frameBytes = wav.bytesPerFrame();
    wav.m_samples = data.first(data.size() - data.size() % frameBytes).toByteArray();
    return wav;
}

qint64 WavFile::frameCount() const
{
    return isValid() ? m_samples.size() / bytesPerFrame() : 0;
}

qint64 WavFile::durationMs() const
{
    // Multiplied before dividing, in 64 bits, to keep the milliseconds: 22050 frames at 44100 per
    // second give 500. Fractions are dropped, so a very short sound can give 0.
    return isValid() ? frameCount() * 1000 / m_sampleRate : 0;
}
