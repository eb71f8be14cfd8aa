/*
 * Hands the fuzzer's bytes unchanged to the shared round trip, fixed to Moodle XML.
 */
#include "fuzzround.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzzRoundTrip(data, size, Convert::Format::MoodleXml);
}
