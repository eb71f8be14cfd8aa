// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct RunState;

// The run's course as the question screen moves it on: which question comes next, when the
// run ends on the result screen, and what a pick adds to the score. The window only shows it.
namespace RunProgress {

enum class Step {
    NextQuestion, // draw and show the next question
    Results,      // the run is over: the result screen follows
};

// NEXT QUESTION: the ordinal moves on; past the questions chosen, the run ends.
Step nextQuestion(RunState& state);
// Whether the window is brought to the front again once the next question is shown: for
// every question but the last, which stays as it is.
bool bringsWindowForward(const RunState& state);
// A pick that scores (the question's first pick, and right) adds one.
void countPick(RunState& state, bool scores);

} // namespace RunProgress
