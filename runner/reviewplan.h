// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "installsettings.h"
#include "runrecord.h"

#include <QString>

#include <array>
#include <vector>

class QuestionTable;

// What the review after a run shows, decided apart from its window: the questions in the
// order they were asked, each with its answers in the places the learner saw them, the place
// picked first and the place of the right answer.
struct ReviewItem
{
    int ordinal = 0; // 1 for the first question asked
    int record = 0;  // in the test file; the header is record 1
    QString question;
    std::array<QString, 4> answers; // places A..D, as shown
    int firstPick = 0;              // 1..4; 0: not answered
    int rightPlace = 1;             // 1..4
    bool firstPickRight() const { return firstPick == rightPlace; }
    bool operator==(const ReviewItem&) const = default;
};

class ReviewPlan
{
public:
    // The questions of a run (the run's log) that the setting lets the learner see again.
    static std::vector<ReviewItem> plan(const std::vector<Results::AskedQuestion>& asked, const QuestionTable& table,
                                        InstallSettings::Review review);
    // The rows of the question table whose first pick was not right, in the order asked:
    // what a second go asks. Empty where the setting allows no review.
    static std::vector<int> missedRows(const std::vector<Results::AskedQuestion>& asked, int tableRows,
                                       InstallSettings::Review review);
    // The place (1..4) that shows the right answer in a rotation.
    static int rightPlace(int rotation);
};
