// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "clock.h"
#include "random.h"

#include <cstdint>
#include <vector>

// The random source and the clock, the only facilities the run's rules use: Qt Core only, so
// that a test of the rules alone links no widget.

// Values in [0, 1) given in advance; after them, a fixed pseudo-random sequence.
class FakeRandom : public RandomSource
{
public:
    void setSequence(std::vector<double> values)
    {
        m_values = std::move(values);
        m_at = 0;
    }
    void seedFromTimeOfDay() override { ++m_seeds; }
    double next() override;
    int seeds() const { return m_seeds; }
    int drawn() const { return m_drawn; }

private:
    std::vector<double> m_values;
    size_t m_at = 0;
    int m_seeds = 0;
    int m_drawn = 0;
    std::uint64_t m_state = 0x9E3779B97F4A7C15ull;
};

class FakeClock : public Clock
{
public:
    QTime time{12, 0, 0};
    QDate date{2026, 12, 22};
    qint64 steady = 1'000'000;

    QTime timeOfDay() const override { return time; }
    QDate today() const override { return date; }
    qint64 steadyMilliseconds() const override { return steady; }
    // Moves both clocks on together.
    void advance(qint64 ms)
    {
        steady += ms;
        time = time.addMSecs(int(ms % 86'400'000));
    }
};
