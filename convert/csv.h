// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz.h"

#include <QStringList>

// Comma-separated values as RFC 4180 has them, one question a row: question, correct answer, three
// wrong answers, and an optional sound file. The first row names the columns and is not a question.
namespace Csv {

inline constexpr QChar DefaultDelimiter = u',';

struct Row
{
    qint64 line = 0; // where the row starts
    QStringList cells;
    QString error; // the row is malformed
};

std::vector<Row> parse(QStringView text, QChar delimiter = DefaultDelimiter);

std::vector<Question> read(QStringView text, Notes& notes, QChar delimiter = DefaultDelimiter);

// Rows end in CR LF. The header texts have no place in a row.
QString write(const Quiz& quiz, Notes& notes, QChar delimiter = DefaultDelimiter);

} // namespace Csv
