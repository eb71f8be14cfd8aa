// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questionrun.h"

#include "numbers.h"
#include "random.h"

#include <algorithm>
#include <numeric>

QuestionRun::QuestionRun(int rows, RandomSource& random) : m_random(random), m_UsedFlags(size_t(std::max(rows, 0)))
{
    m_rows.resize(m_UsedFlags.size());
    std::iota(m_rows.begin(), m_rows.end(), 0);
}

QuestionRun::QuestionRun(std::vector<int> rows, RandomSource& random)
    : m_random(random), m_rows(std::move(rows)), m_UsedFlags(m_rows.size())
{
}

void QuestionRun::drawQuestion()
{
    m_marks.fill(Mark{});
    m_random.seedFromTimeOfDay();
    const int rows = int(m_UsedFlags.size());
    if (rows == 0)
        return;
    // A run never asks for more questions than the test holds; should it, repeat rather than hang.
    if (std::find(m_UsedFlags.begin(), m_UsedFlags.end(), false) == m_UsedFlags.end())
        std::fill(m_UsedFlags.begin(), m_UsedFlags.end(), false);
    int drawn = 0;
    do {
        drawn = std::clamp(int(rows * m_random.next()), 0, rows - 1);
        m_FirstPickDone = false;
    } while (m_UsedFlags[size_t(drawn)]);
    m_UsedFlags[size_t(drawn)] = true;
    m_currentRow = m_rows[size_t(drawn)];
    m_hasQuestion = true;

    m_rotation = std::clamp(int(4 * m_random.next()), 0, 3);
    // Place p shows answer s + p in the stored cyclic order, so the right one (index 0)
    // stands where s + p wraps round to it.
    m_CorrectPosition = (4 - m_rotation) % 4 + 1;
}

int QuestionRun::answerAt(int place) const
{
    return (m_rotation + place - 1) % 4;
}

bool QuestionRun::pick(int place)
{
    Mark& mark = m_marks.at(size_t(place - 1));
    mark = {MarkFace::Straight, PickGround};
    const bool right = place == m_CorrectPosition;
    if (right) {
        // 15 x r rounded half to even: 0 and 15 come up half as often as the others.
        const int k = int(Numbers::roundHalfEven(15.0 * m_random.next()));
        mark = {MarkFace::Smiling, std::clamp(k, 0, 15)};
    }
    if (m_FirstPickDone)
        return false;
    m_FirstPickDone = true;
    return right;
}
