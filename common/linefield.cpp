// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "linefield.h"

namespace {

// Cuts the content down in two steps, first to its first line and then to one field inside it, and
// copies only the result. Only space and tab count as blanks, so other white space stays part of a
// field.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

} // namespace

namespace LineField {

std::optional<QString> firstField(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;

    qsizetype lineEnd = 0;
    while (lineEnd < text.size() && text[lineEnd] != u'\n' && text[lineEnd] != u'\r')
        ++lineEnd;
    const QStringView line = text.first(lineEnd);

    qsizetype at = 0;
    while (at < line.size() && isBlank(line[at]))
        ++at;

    if (at < line.size() && line[at] == u'"') {
        const qsizetype close = line.indexOf(u'"', at + 1);
        // An unclosed quote runs to the end of the line.
        const qsizetype end = close < 0 ? line.size() : close;
        return line.sliced(at + 1, end - at - 1).toString();
    }

    // In "  ab , c" the field starts at 2 and the comma is at 5; the blank before it moves end
    // back to 4, giving "ab".
    qsizetype end = line.indexOf(u',', at);
    if (end < 0)
        end = line.size();
    while (end > at && isBlank(line[end - 1]))
        --end;
    return line.sliced(at, end - at).toString();
}

} // namespace LineField
