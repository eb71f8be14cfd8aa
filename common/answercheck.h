// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>
#include <vector>

// What makes a question doubtful though the runner takes it: an empty question or answer,
// or two answers the same. Both the converter's import and its check warn of these.
namespace AnswerCheck {

struct Finding
{
    int field = 0;  // 1: the question; 3, 5, 7, 9: the answer
    int sameAs = 0; // the earlier answer's field when two are the same; 0 when a text is empty
    QString text;   // the answer both hold
};

// The texts as they would be stored: blanks at either end do not count.
std::vector<Finding> findings(const QString& question, const std::array<QString, 4>& answers);

} // namespace AnswerCheck
