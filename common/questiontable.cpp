// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questiontable.h"

// Keeps the records as one block of bytes and decodes a field only when it is asked for, through
// field(). An incomplete last record is not counted, and an offset past the end gives no rows.
// m_rows is computed from m_bytes, which must be declared before it, as bytes is already moved
// from.
QuestionTable::QuestionTable(QByteArray bytes, qsizetype firstOffset, const CodePage& codePage)
    : m_bytes(std::move(bytes)), m_first(firstOffset),
      m_rows(int(std::max<qsizetype>(0, m_bytes.size() - firstOffset) / TestRecord::RecordLength)), m_codePage(codePage)
{
}

QuestionTable QuestionTable::fromRecords(const std::vector<TestRecord>& records, const CodePage& codePage)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(records.size()) * TestRecord::RecordLength);
    for (const TestRecord& r : records)
        bytes.append(r.bytes());
    return QuestionTable(std::move(bytes), 0, codePage);
}

QString QuestionTable::field(int r, int f) const
{
    Q_ASSERT(r >= 0 && r < m_rows);
    // r is widened before the multiplication, so that the offset is not computed in int.
    const char* record = m_bytes.constData() + m_first + qsizetype(r) * TestRecord::RecordLength;
    return TestRecord::fieldOf(record, f, m_codePage);
}

QuestionRow QuestionTable::row(int r) const
{
    using F = TestRecord::Field;
    return {field(r, F::Question),
            {field(r, F::Correct), field(r, F::Wrong1), field(r, F::Wrong2), field(r, F::Wrong3)},
            field(r, F::Sound)};
}

QString QuestionTable::sound(int r) const
{
    return field(r, TestRecord::Field::Sound);
}
