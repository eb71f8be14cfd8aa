// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "codepage.h"

#include <QString>

#include <vector>

class FileSystem;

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
    bool opened = true;    // false: the file could not be opened as the runner opens it
    qint64 questions = 0;
    std::vector<Finding> findings;
};

// The file's texts are in codePage; it is read through files. Sound file names without a folder are
// looked for where the runner looks for them (SoundName::folders): the test file's folder, programFolder,
// startFolder.
Report run(FileSystem& files, const QString& path, const CodePage& codePage, const QString& programFolder,
           const QString& startFolder);

// "record 7, Question Number: 'ab' is not a number"
QString describe(const Finding& finding);

} // namespace Check
