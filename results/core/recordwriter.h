// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runrecord.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

class QRandomGenerator;

// Each record as the one line of JSON it is stored as: UTF-8, the fields always in the same
// order, no raw control character inside (so a line break always ends a record), ending in
// a line break.
namespace Results::RecordWriter {

QByteArray line(const StartRecord& record);
QByteArray line(const EndRecord& record);
QByteArray line(const CertificateRecord& record);

// The bytes one append writes: the line, after a line break when the file's last byte is
// not one (a torn record then loses only itself). lastByte: none for an empty file.
QByteArray bytesToAppend(QByteArrayView line, std::optional<char> lastByte);

// A new run's id: 32 hex digits from the random source (the system's unless given).
QString newRunId(QRandomGenerator* random = nullptr);

} // namespace Results::RecordWriter
