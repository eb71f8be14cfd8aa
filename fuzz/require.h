#pragma once

#include <cstdio>
#include <cstdlib>

// A rule every input must keep; breaking it stops the fuzzer with the input saved.
inline void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "broken rule: %s\n", what);
        std::abort();
    }
}
