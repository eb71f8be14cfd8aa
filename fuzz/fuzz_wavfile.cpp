// Wave files of any content: a valid decode describes exactly the samples it holds, and
// nothing is ever read past the end of the bytes (AddressSanitizer watches that).
#include "require.h"
#include "wavfile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A copy of exactly the input's size, so that any read past it is caught.
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const WavFile wav = WavFile::decode(bytes);
    if (!wav.isValid()) {
        require(wav.samples().isEmpty() || wav.problem() != WavFile::Problem::None, "a problem, or samples");
        return 0;
    }
    require(wav.bitsPerSample() == 8 || wav.bitsPerSample() == 16, "8 or 16 bits per sample");
    require(wav.channels() >= 1, "at least one channel");
    require(wav.sampleRate() > 0, "a sample rate");
    require(wav.bytesPerFrame() > 0, "frames of at least one byte");
    require(wav.samples().size() % wav.bytesPerFrame() == 0, "whole frames only");
    require(wav.samples().size() <= bytes.size(), "no more samples than bytes");
    require(wav.frameCount() == wav.samples().size() / wav.bytesPerFrame(), "the frame count matches the samples");
    require(wav.durationMs() >= 0, "a duration");
    return 0;
}
