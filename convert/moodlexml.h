// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz.h"

// Moodle XML, the learning platform's own export: a <quiz> of <question type="...">s. Only multichoice
// questions with one answer to pick (<single>true</single>) and four answers, one at fraction 100 and three
// at 0, fit a test; every other question is skipped with a note naming its type and line.
namespace MoodleXml {

// A document that is not well-formed gives no questions and one Error note, at its line, naming the column.
std::vector<Question> read(QStringView text, Notes& notes);

// A document the platform imports: the test's title as the category, then one multichoice question a
// question, in plain text, the answers in the order written (the right one moves from place to place).
QString write(const Quiz& quiz, Notes& notes);

} // namespace MoodleXml
