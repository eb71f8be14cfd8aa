// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testrecord.h"

#include <QFileDevice>

#include <algorithm>
#include <cstring>
#include <numeric>

// Maps field numbers to byte ranges of a fixed-length record and moves text, raw bytes and whole
// records through those ranges. The offsets are summed from the widths at compile time, and this
// assertion stops the build when the widths no longer add up to the record length. Text is read by
// cutting out the field, stripping its spaces and decoding the rest; it is written by encoding and
// padding. File access seeks by record number and transfers the whole array.
static_assert(std::accumulate(TestRecord::Widths.begin(), TestRecord::Widths.end(), 0) == TestRecord::RecordLength);

namespace {

constexpr std::array<int, TestRecord::FieldCount> computeOffsets()
{
    std::array<int, TestRecord::FieldCount> offsets{};
    int at = 0;
    for (int i = 0; i < TestRecord::FieldCount; ++i) {
        offsets[i] = at;
        // Each field starts where the one before it ends: 0, 256, 276, 532 and so on, up to 1380
        // for the two-byte field 11.
        at += TestRecord::Widths[i];
    }
    return offsets;
}

constexpr auto Offsets = computeOffsets();

} // namespace

TestRecord::TestRecord()
{
    m_bytes.fill(' ');
}

int TestRecord::fieldOffset(int field)
{
    Q_ASSERT(field >= 1 && field <= FieldCount);
    return Offsets[field - 1];
}

int TestRecord::fieldWidth(int field)
{
    Q_ASSERT(field >= 1 && field <= FieldCount);
    return Widths[field - 1];
}

QStringList TestRecord::setField(int field, QStringView text, const CodePage& codePage)
{
    const int width = fieldWidth(field);
    QStringList lost;
    const QByteArray encoded = codePage.encode(text, width, &lost);
    char* dst = m_bytes.data() + fieldOffset(field);
    const int n = std::min<int>(width, encoded.size());
    std::memcpy(dst, encoded.constData(), n);
    // Clears what a longer earlier text left behind: two encoded bytes in a 20-byte field are
    // followed by 18 spaces.
    std::memset(dst + n, ' ', width - n);
    return lost;
}

QByteArrayView TestRecord::rawField(int field) const
{
    return rawFieldOf(m_bytes.data(), field);
}

QString TestRecord::field(int field, const CodePage& codePage) const
{
    return fieldOf(m_bytes.data(), field, codePage);
}

QString TestRecord::fieldOf(const char* record, int field, const CodePage& codePage)
{
    return codePage.decode(stripSpaces(rawFieldOf(record, field)));
}

QByteArrayView TestRecord::rawFieldOf(const char* record, int field)
{
    // The view points into the record and copies nothing, so it is valid only as long as those
    // bytes are.
    return {record + fieldOffset(field), fieldWidth(field)};
}

bool TestRecord::setBytes(QByteArrayView bytes)
{
    if (bytes.size() != RecordLength)
        return false;
    std::memcpy(m_bytes.data(), bytes.data(), RecordLength);
    return true;
}

bool TestRecord::read(QFileDevice& file, qint64 k)
{
    if (k < 1 || !file.seek(offsetOf(k)))
        return false;
    // The bytes go to a local buffer first, so that a short read leaves the record as it was.
    std::array<char, RecordLength> buffer;
    if (file.read(buffer.data(), RecordLength) != RecordLength)
        return false;
    m_bytes = buffer;
    return true;
}

bool TestRecord::write(QFileDevice& file, qint64 k) const
{
    if (k < 1 || !file.seek(offsetOf(k)))
        return false;
    return file.write(m_bytes.data(), RecordLength) == RecordLength;
}

namespace {

template <class View> View stripped(View text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // On a text of spaces only, begin runs up to end and the result is an empty view.
    while (begin < end && text[begin] == ' ')
        ++begin;
    while (end > begin && text[end - 1] == ' ')
        --end;
    return text.sliced(begin, end - begin);
}

} // namespace

QByteArrayView stripSpaces(QByteArrayView stored)
{
    return stripped(stored);
}

QString stripSpaces(QStringView text)
{
    return stripped(text).toString();
}
