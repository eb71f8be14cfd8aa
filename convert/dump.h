// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "codepage.h"

#include <QString>

#include <optional>

// The records of a test file as readable text, every field by its editor's name.
namespace Dump {

// The file's texts are in codePage.
std::optional<QString> run(const QString& path, const CodePage& codePage, QString* error);

// The text in double quotes, with quotes, backslashes and control characters written as C escapes.
QString quoted(QStringView text);

} // namespace Dump
