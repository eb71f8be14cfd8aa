// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answercheck.h"

#include "testrecord.h"

namespace AnswerCheck {

std::vector<Finding> findings(const QString& question, const std::array<QString, 4>& answers)
{
    std::vector<Finding> found;
    if (stripSpaces(question).isEmpty())
        found.push_back({TestRecord::Field::Question, 0, {}});
    for (int i = 0; i < 4; ++i) {
        const QString a = stripSpaces(answers[i]);
        if (a.isEmpty()) {
            found.push_back({TestRecord::Field::answer(i), 0, {}});
            // An empty answer gets this one finding; two empty ones are not also reported as the
            // same.
            continue;
        }
        // Looks only at earlier answers and stops at the first match, so a pair is reported once,
        // at the later answer: if the first, second and fourth are alike, the second and fourth
        // both name the first.
        for (int j = 0; j < i; ++j) {
            if (stripSpaces(answers[j]) == a) {
                found.push_back({TestRecord::Field::answer(i), TestRecord::Field::answer(j), a});
                break;
            }
        }
    }
    return found;
}

} // namespace AnswerCheck
