// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "codepage.h"
#include "formats.h"
#include "quiz.h"
#include "testfile.h"

#include <optional>

class FileSystem;

// Whole conversions between a text file and a test file, as the command line runs them.
namespace Convert {

// The program's exit codes.
enum Status {
    Done = 0,         // written; for check: the runner accepts the file
    Refused = 1,      // check: the runner refuses the file; import: nothing fit a test, or too much
    Usage = 2,        // unknown command or option, missing argument
    InputFailed = 3,  // the input is missing, unreadable, not UTF-8 or not a test file
    OutputFailed = 4, // the output cannot be written, or would overwrite the input
};

struct Options
{
    std::optional<QString> title; // none: the input file's name without its extension
    QString fontSize = QString::number(TestFile::DefaultFontSize);
    QString intro;
    QString help;
    QChar delimiter = u',';
    bool force = false; // allows the output to be the input
    bool cut = false;   // transcode: a text longer than its field in the target is cut, not refused
    CodePage codePage;  // of the test file
};

struct Outcome
{
    Status status = Done;
    QString error; // set when status is not Done
    Notes notes;
    qint64 questions = 0; // written
    QByteArray text;      // export to standard output: what to print
};

// Each of the three writes its output through files, as writeSafely does.

// Reads a text file and writes a test file that the runner loads.
Outcome importFile(const QString& input, Format format, const Options& options, const QString& output,
                   FileSystem& files);

// Reads a test file and writes a text file; an empty output or "-" gives the text in Outcome::text.
Outcome exportFile(const QString& input, Format format, const Options& options, const QString& output,
                   FileSystem& files);

// Rewrites a test file from one code page into another, field by field. A character the target cannot
// hold, or bytes that are no character in the source, refuse the whole file (an Error note each, record
// by record, nothing written); with replace, such a character becomes '?' with a Warning. So does a text
// that takes more bytes in the target than its field holds, unless options.cut cuts it with a Warning.
Outcome transcodeFile(const QString& input, const CodePage& from, const CodePage& to, bool replace,
                      const Options& options, const QString& output, FileSystem& files);

// The questions of a text, without any file: for tests and fuzzing. A text that cannot be read at all
// (broken XML) gives no questions and an Error note.
std::vector<Question> readText(QStringView text, Format format, Notes& notes, QChar delimiter = u',');
QString writeText(const Quiz& quiz, Format format, Notes& notes, QChar delimiter = u',');

// Replaces the file in one step, so that a failed write, or a power loss at any moment, leaves the old
// content or the new one, never a part of it.
bool writeSafely(FileSystem& files, const QString& path, QByteArrayView bytes, QString* error);

} // namespace Convert
