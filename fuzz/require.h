// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <cstdlib>

// The assertions of the code under test are rules as well; a build that drops them fuzzes less.
#if defined(NDEBUG) || defined(QT_NO_DEBUG)
#error "fuzz targets are built with assertions on (the fuzz presets' Debug build type)"
#endif

// A rule every input must keep; breaking it stops the fuzzer with the input saved.
inline void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "broken rule: %s\n", what);
        std::abort();
    }
}
