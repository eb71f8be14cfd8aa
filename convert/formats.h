// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

namespace Convert {

enum class Format { Gift, Aiken, Csv, MoodleXml };

// What the converter knows of one text format; a new format is one more row of formats().
struct FormatEntry
{
    Format format;
    QLatin1StringView option;    // as --from and --to name it
    QLatin1StringView title;     // as messages name it
    QLatin1StringView extension; // the file name ending, without the dot, that says a file holds it
    // Null when the format is not read (import), or not written (export). CSV cells end at the delimiter.
    std::vector<Question> (*read)(QStringView text, Notes& notes, QChar delimiter);
    QString (*write)(const Quiz& quiz, Notes& notes, QChar delimiter);
    bool byteOrderMark;        // a file written starts with one, so spreadsheet programs take it for UTF-8
    bool dropsQuestionWithout; // the format cannot hold a question without text: the writer leaves it out
};

// Every format, in the order the usage text and the messages list them.
std::span<const FormatEntry> formats();
const FormatEntry& entryOf(Format format);

// Case does not count.
std::optional<Format> formatNamed(QStringView name);
// By the file name's extension (or the format's name as one); .txt, or none, tells nothing.
std::optional<Format> formatOfFile(const QString& path);
QString nameOf(Format format);

enum class Direction { Any, Read, Write };
// The --from / --to names of the formats read, written or either, and their extensions with the dot.
QStringList formatOptions(Direction direction = Direction::Any);
QStringList formatExtensions();
// Whether format is read (Read), written (Write) or either.
bool goes(Format format, Direction direction);

} // namespace Convert
