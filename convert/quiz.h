// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "testfile.h"

#include <QString>

#include <array>
#include <vector>

// A test as the text formats see it: the header's texts and four-answer questions.
struct Question
{
    QString text;
    QString correct;
    std::array<QString, 3> wrong;
    QString sound;
    qint64 origin = 0; // line of the source text, or record of the test file, it came from
};

struct Quiz
{
    QString title;
    QString fontSize = QString::number(TestFile::DefaultFontSize);
    QString intro;
    QString help;
    std::vector<Question> questions;
};

// What a reader or writer has to say about its input; origin names the line or record (0: the whole input).
struct Note
{
    enum Kind { Warning, Skipped, Error };
    Kind kind = Warning;
    qint64 origin = 0;
    QString text;
};

using Notes = std::vector<Note>;
