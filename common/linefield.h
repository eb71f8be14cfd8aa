// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

// The rule by which one field is taken from the first line of the settings file and
// from a plain line of the authorize-code file.
//
// Leading blanks (spaces, tabs) are skipped. A field that starts with a double quote
// runs to the next double quote, neither included. Otherwise it runs to the first
// comma or the end of the line, with trailing blanks dropped. An empty line gives an
// empty field; text with no line at all (nothing before the end) gives no field.
namespace LineField {

// text is the whole content of the file, already decoded; lines end in LF, CR LF or CR.
std::optional<QString> firstField(QStringView text);

} // namespace LineField
