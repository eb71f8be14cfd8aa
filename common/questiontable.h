// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "codepage.h"
#include "testrecord.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

// One question of a loaded test, its texts with the blanks at both ends removed.
struct QuestionRow
{
    QString question;
    std::array<QString, 4> answers; // [0] is the correct one
    QString sound;
};

// The question records of a loaded test, held as the file's own bytes: a row's texts are decoded
// in the test's code page only when the row is asked for. Decoding all of them at the load would
// take longer than reading the file and about twice its size in memory, for the few questions a
// run shows.
class QuestionTable
{
public:
    QuestionTable() = default;
    // Row r is the record that starts at firstOffset + r * 1382 in bytes; whole records only.
    QuestionTable(QByteArray bytes, qsizetype firstOffset, const CodePage& codePage);
    // Rows made of records, as a file holding them would give.
    static QuestionTable fromRecords(const std::vector<TestRecord>& records, const CodePage& codePage);

    int size() const { return m_rows; }
    bool empty() const { return m_rows == 0; }
    const CodePage& codePage() const { return m_codePage; }

    // r from 0 to size() - 1.
    QuestionRow row(int r) const;
    // Only the question's sound file name, for the key that plays it.
    QString sound(int r) const;

private:
    QString field(int r, int f) const;

    QByteArray m_bytes;
    qsizetype m_first = 0;
    int m_rows = 0;
    CodePage m_codePage;
};
