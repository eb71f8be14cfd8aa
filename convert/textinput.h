// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

class FileSystem;

// The text formats are read as UTF-8, with or without a byte order mark.
namespace TextInput {

// The decoded text, or nullopt with *error naming the first line that is not UTF-8.
std::optional<QString> decodeUtf8(QByteArrayView bytes, QString* error);

// Lines end in LF, CR LF or CR; a final line ending does not start another line.
QStringList splitLines(QStringView text);

// The text, or nullopt with *error saying why the file could not be read.
std::optional<QString> readFile(FileSystem& files, const QString& path, QString* error);

} // namespace TextInput
