// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz.h"
#include "testrecord.h"

#include <optional>

class FileSystem;

// Between a quiz and the records of a test file.

namespace Records {

// The header and one record per question in the code page, numbered as the editor numbers them. Texts
// that are cut or hold characters the code page lacks are noted; more questions than the runner loads
// is an Error note and gives nothing.
std::optional<std::vector<TestRecord>> fromQuiz(const Quiz& quiz, const CodePage& codePage, Notes& notes);

// Every whole record of a test file in the code page, whatever the runner would make of it; notes name
// records. nullopt with *error when the file cannot be read or holds no header record.
// The file is read through files, a record at a time, as the runner's load opens it; one of more
// records than any test holds is refused unread.
std::optional<Quiz> toQuiz(FileSystem& files, const QString& path, const CodePage& codePage, Notes& notes,
                           QString* error);

// "Title of the header" or "Question": a field as the converter's messages name it.
QString fieldWhere(qint64 record, int field);

// "code page 1252 (Western European) cannot hold 'Ж', 'Ω'"
QString cannotHold(const CodePage& codePage, const QStringList& characters);

// What goes into a question record's field 11: the record number less one, its first two digits.
QString questionNumber(qint64 record);

} // namespace Records
