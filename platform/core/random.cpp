// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "random.h"

#include <chrono>
#include <random>

namespace {

class SystemRandom : public RandomSource
{
public:
    SystemRandom() { seedFromTimeOfDay(); }

    void seedFromTimeOfDay() override
    {
        // Nanoseconds, so that two seeds in the same second still differ.
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        m_engine.seed(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    }

    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }

private:
    std::mt19937_64 m_engine;
};

} // namespace

std::unique_ptr<RandomSource> makeSystemRandom()
{
    return std::make_unique<SystemRandom>();
}
