// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The figures of the result screen, worked out apart from any window: the runner shows them,
// and the results tools check a recorded finish against them.
namespace Grade {

// The letter for a ratio of right first picks, taken before any rounding: each bound is the
// double constant compared as greater or equal, so 0.6 exactly is a "D". There is no "E".
QString letter(double ratio);

// The "0%" percentage and the letter of `score` right of `chosen`. A run of no questions
// has no ratio: it shows "0%" and the letter NoGrade.
struct Mark
{
    QString percent;
    QString letter;
};
Mark mark(int score, int chosen);
inline const QString NoGrade = QStringLiteral("-");

// What the result screen states of a run that reached it: the questions shown and their mark.
// A run of no questions chosen still shows one, and is graded over the questions shown, so
// that the screen and the certificate agree with the number of questions they state.
struct Outcome
{
    int questionsShown = 0;
    Mark mark;
};
Outcome outcome(int score, std::optional<int> chosen, int questionOrdinal);

// "hh:mm:ss" of an elapsed time; the hours count round the clock (25 hours show as 01).
// A negative time shows as 00:00:00.
QString elapsedText(qint64 milliseconds);

} // namespace Grade
