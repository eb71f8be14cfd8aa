// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Wave files of any content: a valid decode describes exactly the samples it holds, a
// refused one holds nothing, the header decides whether it is a wave file at all, and
// nothing is ever read past the end of the bytes (AddressSanitizer watches that).
#include "require.h"
#include "wavfile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A copy of exactly the input's size, so that any read past it is caught.
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const WavFile wav = WavFile::decode(bytes);
    const bool riffWave = bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE";
    require((wav.problem() == WavFile::Problem::NotRiffWave) == !riffWave, "only a missing header is NotRiffWave");
    if (!wav.isValid()) {
        require(wav.samples().isEmpty(), "a refused file holds no samples");
        require(wav.frameCount() == 0 && wav.durationMs() == 0, "a refused file plays nothing");
        return 0;
    }
    require(wav.bitsPerSample() == 8 || wav.bitsPerSample() == 16, "8 or 16 bits per sample");
    require(wav.channels() == 1 || wav.channels() == 2, "one or two channels");
    require(wav.sampleRate() > 0 && wav.sampleRate() <= 1'000'000, "a sample rate a sound output can take");
    require(wav.bytesPerFrame() > 0, "frames of at least one byte");
    require(wav.samples().size() % wav.bytesPerFrame() == 0, "whole frames only");
    require(bytes.contains(wav.samples()), "the samples are bytes of the file, in their order");
    require(wav.frameCount() == wav.samples().size() / wav.bytesPerFrame(), "the frame count matches the samples");
    require(wav.durationMs() == wav.frameCount() * 1000 / wav.sampleRate(), "the duration matches the frames");
    return 0;
}
