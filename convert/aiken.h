// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz.h"

// Aiken: a question line, options "A." to "D." (or "A)"), then "ANSWER: X". Only questions with exactly
// four options fit a test; others are skipped with a note.
namespace Aiken {

std::vector<Question> read(QStringView text, Notes& notes);

// The right answer takes the places A, B, C, D in turn, so that it is not always the same letter.
QString write(const Quiz& quiz, Notes& notes);

} // namespace Aiken
