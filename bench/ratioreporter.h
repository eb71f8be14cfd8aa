// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Prints, after the usual table, how one benchmark's time compares with another's, as
// "WHAT: RATIO (target <= TARGET) OK" or "... SLOW"; bench.sh gathers these lines.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // Plain text: the lines are gathered from a log.
    RatioReporter() : benchmark::ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (!run.error_occurred)
                m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    // False when either benchmark did not run, or failed.
    bool printRatio(const char* what, const std::string& measured, const std::string& baseline, double target) const
    {
        const auto m = m_times.find(measured);
        const auto b = m_times.find(baseline);
        if (m == m_times.end() || b == m_times.end() || b->second <= 0) {
            std::printf("%s: not measured (target <= %.2f) SLOW\n", what, target);
            return false;
        }
        const double ratio = m->second / b->second;
        std::printf("%s: %.3f (target <= %.2f) %s\n", what, ratio, target, ratio <= target ? "OK" : "SLOW");
        return true;
    }

private:
    std::map<std::string, double> m_times;
};
