// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "codepage.h"

#include <QString>

class FileSystem;

// A question's texts as the test file holds them now, for the item analysis: the record is
// read from the file the runs opened, and a file whose digest has changed since is said to be.
namespace QuestionTexts {

struct Shown
{
    QString text;
    bool found = false;
};

// The file is read through files, once, as the runner reads it.
Shown of(FileSystem& files, const QString& file, const QString& digest, int record, const CodePage& codePage);

} // namespace QuestionTexts
