// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runrecord.h"

#include <optional>
#include <span>
#include <vector>

// The item analysis and the test statistics of one test version, over its finished runs
// (docs/RESULTS.md gives the definitions). A figure that is not defined is empty.
namespace Results::Statistics {

// The questions one finished run asked, in the order shown.
using RunAnswers = std::span<const AskedQuestion>;

struct Question
{
    int record = 0;
    int asked = 0;                  // runs that asked it
    int right = 0;                  // of those, right at the first pick
    std::optional<double> facility; // per cent of the runs that asked it right at the first pick
    std::optional<double>
        discrimination;  // 100 x Pearson's r of right (0/1) against the per cent right on the other questions
    int commonWrong = 0; // the wrong answer (1..3) most often picked first; 0: none was
    int commonWrongCount = 0;
    int notPicked = 0; // runs that went on without a pick
};

// One entry per question asked at least once, by record number.
std::vector<Question> items(const std::vector<RunAnswers>& runs);

struct Summary
{
    int runs = 0;
    std::optional<double> mean; // of the per cent right
    std::optional<double> median;
    std::optional<double> deviation; // the sample standard deviation (n - 1)
    int completeRuns = 0;            // runs that asked every question of the test
    std::optional<double> kr20;      // over the complete runs
};

// questionsInTest: how many questions the test file holds.
Summary summary(const std::vector<RunAnswers>& runs, int questionsInTest);

// The per cent right of one run; a run of no questions has none, and counts as 0.
double percentRight(RunAnswers run);

// The fewest runs a correlation or KR-20 is given for.
inline constexpr int MinimumRuns = 3;

} // namespace Results::Statistics
