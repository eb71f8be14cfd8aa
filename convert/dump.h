// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "codepage.h"

#include <QString>

class FileSystem;
class QTextStream;

// The records of a test file as readable text, every field by its editor's name.
namespace Dump {

enum class Shown {
    All,     // every whole record
    Refused, // every whole record, after the runner's refusal of the file
    Failed,  // not all: err says why
};

// The file's texts are in codePage; it is read through files, a record at a time, and each is
// written to out as it is read. A file that the runner's load refuses because a save of it was
// interrupted is shown all the same, after that refusal in its words (on err, before any record).
// A file of more records than any test holds is refused unread.
Shown run(FileSystem& files, const QString& path, const CodePage& codePage, QTextStream& out, QTextStream& err);

// The text in double quotes, with quotes, backslashes and control characters written as C escapes.
QString quoted(QStringView text);

} // namespace Dump
