// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runrecord.h"

#include <vector>

class QuestionRun;

// What a run's record says of each question, in the order shown: gathered as the question
// screen draws questions and takes picks, apart from any window.
class RunLog
{
public:
    // A new run: nothing asked yet.
    void clear() { m_asked.clear(); }
    // The question run has drawn a question and it is on the screen; steadyMs from the steady clock.
    void questionShown(const QuestionRun& run, qint64 steadyMs);
    // A pick of place (1..4) on the question shown.
    void picked(const QuestionRun& run, int place, qint64 steadyMs);

    const std::vector<Results::AskedQuestion>& asked() const { return m_asked; }
    // A run's questions as a test plans them.
    void setAsked(std::vector<Results::AskedQuestion> asked) { m_asked = std::move(asked); }

private:
    std::vector<Results::AskedQuestion> m_asked;
    qint64 m_shownAt = 0;
};
