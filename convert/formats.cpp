// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats.h"

#include "aiken.h"
#include "csv.h"
#include "gift.h"
#include "moodlexml.h"

#include <QFileInfo>

#include <array>

namespace Convert {

namespace {

using namespace Qt::StringLiterals;

// The readers and writers that take no delimiter, as the table's rows hold them.
template <std::vector<Question> (*Read)(QStringView, Notes&)>
std::vector<Question> readWithout(QStringView text, Notes& notes, QChar)
{
    // Read is a template argument, so each instantiation is a plain function of the type
    // FormatEntry::read points to; the delimiter is dropped here.
    return Read(text, notes);
}

template <QString (*Write)(const Quiz&, Notes&)> QString writeWithout(const Quiz& quiz, Notes& notes, QChar)
{
    return Write(quiz, notes);
}

std::vector<Question> readCsv(QStringView text, Notes& notes, QChar delimiter)
{
    return Csv::read(text, notes, delimiter);
}

QString writeCsv(const Quiz& quiz, Notes& notes, QChar delimiter)
{
    return Csv::write(quiz, notes, delimiter);
}

// The platform's export is the only XML the converter reads, so .xml says Moodle XML.
const std::array<FormatEntry, 4> Formats = {{
    {Format::Gift, "gift"_L1, "GIFT"_L1, "gift"_L1, readWithout<Gift::read>, writeWithout<Gift::write>, false, false},
    {Format::Aiken, "aiken"_L1, "Aiken"_L1, "aiken"_L1, readWithout<Aiken::read>, writeWithout<Aiken::write>, false,
     true},
    {Format::Csv, "csv"_L1, "CSV"_L1, "csv"_L1, readCsv, writeCsv, true, false},
    {Format::MoodleXml, "moodlexml"_L1, "Moodle XML"_L1, "xml"_L1, readWithout<MoodleXml::read>,
     writeWithout<MoodleXml::write>, false, false},
}};

} // namespace

std::span<const FormatEntry> formats()
{
    return Formats;
}

// The reference is to a row of the constant table, so it stays valid while the program runs. A
// Format value without a row would reach Q_UNREACHABLE, which is undefined behaviour in a release
// build: add the enumerator and its row together.
const FormatEntry& entryOf(Format format)
{
    for (const FormatEntry& entry : Formats) {
        if (entry.format == format)
            return entry;
    }
    // Every Format has its row.
    Q_UNREACHABLE();
    return Formats.front();
}

std::optional<Format> formatNamed(QStringView name)
{
    for (const FormatEntry& entry : Formats) {
        if (name.compare(entry.option, Qt::CaseInsensitive) == 0)
            return entry.format;
    }
    // No match is an ordinary result here, unlike in entryOf, since the name can be any text.
    return std::nullopt;
}

std::optional<Format> formatOfFile(const QString& path)
{
    // A file named after the format's command-line name is taken for it too.
    const QString suffix = QFileInfo(path).suffix();
    // Extensions are tried before option names: quiz.xml matches the extension of the Moodle XML
    // row, while quiz.moodlexml matches none and is found by formatNamed below. The suffix is what
    // follows the last dot, so unit.1.gift counts as gift.
    for (const FormatEntry& entry : Formats) {
        if (suffix.compare(entry.extension, Qt::CaseInsensitive) == 0)
            return entry.format;
    }
    // An ending that names no format, such as txt, gives nullopt from formatNamed too.
    return suffix.isEmpty() ? std::nullopt : formatNamed(suffix);
}

QString nameOf(Format format)
{
    return entryOf(format).title;
}

bool goes(Format format, Direction direction)
{
    const FormatEntry& entry = entryOf(format);
    // A null function pointer in the row is what marks a direction as not supported, so callers
    // check here before they call through the entry.
    return direction == Direction::Read    ? entry.read != nullptr
           : direction == Direction::Write ? entry.write != nullptr
                                           : true;
}

QStringList formatOptions(Direction direction)
{
    QStringList names;
    // Walks the table, so the names come in the order of its rows.
    for (const FormatEntry& entry : Formats) {
        if (goes(entry.format, direction))
            names << entry.option;
    }
    return names;
}

QStringList formatExtensions()
{
    QStringList endings;
    for (const FormatEntry& entry : Formats)
        endings << u'.' + entry.extension;
    return endings;
}

} // namespace Convert
