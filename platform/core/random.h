// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

// The process-wide random source: uniform values in [0, 1), seeded from the time of day.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void seedFromTimeOfDay() = 0;
    virtual double next() = 0; // 0 <= r < 1
};

std::unique_ptr<RandomSource> makeSystemRandom();
