// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "codepage.h"

#include <QString>

#include <vector>

// What the runner would make of a test file: every reason it would refuse the file, and what it would
// take without a word although the author would not want it.
namespace Check {

struct Finding
{
    bool refusal = false; // false: a warning
    qint64 record = 0;    // from 1; 0 for the file as a whole
    int field = 0;        // from 1; 0 when no field is concerned
    QString text;
};

struct Report
{
    bool accepted = false; // the runner would load the file
    qint64 questions = 0;
    std::vector<Finding> findings;
};

// The file's texts are in codePage. Sound file names without a folder are looked for in the test file's
// folder and in currentFolder.
Report run(const QString& path, const CodePage& codePage, const QString& currentFolder);

// "record 7, Question Number: 'ab' is not a number"
QString describe(const Finding& finding);

} // namespace Check
