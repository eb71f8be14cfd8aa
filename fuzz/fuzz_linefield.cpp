// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The line-reading rule over any text: the field comes from the first line only, and
// has the shape the rule gives it.
#include "linefield.h"
#include "require.h"

#include <QString>

#include <cstdint>

namespace {

bool blank(QChar c)
{
    return c == u' ' || c == u'\t';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Settings and code files are 8-bit text; Latin-1 maps every byte to one character.
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<QString> field = LineField::firstField(text);
    require(field.has_value() == !text.isEmpty(), "a field exactly when there is any text");
    if (!field)
        return 0;

    qsizetype lineEnd = 0;
    while (lineEnd < text.size() && text[lineEnd] != u'\n' && text[lineEnd] != u'\r')
        ++lineEnd;
    const QStringView line = QStringView(text).first(lineEnd);
    require(line.contains(*field), "the field is part of the first line");
    require(!field->contains(u'\n') && !field->contains(u'\r'), "no line end in a field");

    qsizetype at = 0;
    while (at < line.size() && blank(line[at]))
        ++at;
    if (at < line.size() && line[at] == u'"') {
        require(!field->contains(u'"'), "a quoted field holds no quote");
        require(line.sliced(at + 1).startsWith(*field), "a quoted field starts right after its quote");
    } else {
        require(!field->contains(u','), "a bare field ends at the first comma");
        require(field->isEmpty() || (!blank(field->front()) && !blank(field->back())),
                "a bare field has no outer blanks");
        require(line.sliced(at).startsWith(*field), "a bare field starts at the first non-blank");
    }

    // The rule looks at the first line only: what follows it changes nothing.
    if (lineEnd < text.size()) {
        const QString firstLineOnly = text.left(lineEnd + 1) + QStringLiteral("\"x,y");
        require(LineField::firstField(firstLineOnly) == field, "later lines do not matter");
    }
    return 0;
}
