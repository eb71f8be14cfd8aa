// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz.h"

// GIFT, the text format of learning platforms' question banks. Only multiple-choice questions with one
// right (=) and three wrong (~) answers fit a test; every other question is skipped with a note.
namespace Gift {

std::vector<Question> read(QStringView text, Notes& notes);

// Header texts have no place in GIFT; they go into comment lines at the top.
QString write(const Quiz& quiz, Notes& notes);

// The format's escapes: \~ \= \# \{ \} \: \\ and \n for a line break.
bool isSpecial(QChar c);
QString escape(QStringView text);
QString unescape(QStringView text);

} // namespace Gift
