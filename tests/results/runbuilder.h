// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runrecord.h"

#include <QString>

#include <vector>

// A run's answers written as a row of characters, one per question from record 2 on:
// R right at the first pick, 1..3 that wrong answer picked first, - no pick, . not asked.
inline std::vector<Results::AskedQuestion> answersOf(const QString& row)
{
    std::vector<Results::AskedQuestion> out;
    for (qsizetype i = 0; i < row.size(); ++i) {
        const QChar c = row.at(i);
        if (c == u'.')
            continue;
        Results::AskedQuestion q;
        q.record = int(i) + 2;
        if (c == u'R') {
            q.firstPlace = 1;
            q.firstAnswer = 0;
            q.right = true;
            q.picks = 1;
            q.msToFirstPick = 1000;
        } else if (c >= u'1' && c <= u'3') {
            q.rotation = std::int8_t(c.digitValue()); // answer n at place 1
            q.firstPlace = 1;
            q.firstAnswer = std::int8_t(c.digitValue());
            q.picks = 2;
            q.msToFirstPick = 2000;
        }
        out.push_back(q);
    }
    return out;
}
