// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runprogress.h"

#include "runstate.h"

namespace RunProgress {

Step nextQuestion(RunState& state)
{
    ++state.questionOrdinal;
    // With 3 questions chosen, the steps to 2 and 3 give NextQuestion and the step to 4 gives
    // Results; with no count set, the first step ends the run.
    return state.questionOrdinal >= state.questionsChosen.value_or(0) + 1 ? Step::Results : Step::NextQuestion;
}

bool bringsWindowForward(const RunState& state)
{
    return state.questionOrdinal < state.questionsChosen.value_or(0);
}

void countPick(RunState& state, bool scores)
{
    if (scores)
        ++state.score;
}

} // namespace RunProgress
