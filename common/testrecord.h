// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "codepage.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <array>

class QFileDevice;

// One 1382-byte record of a test file: eleven fixed-width text fields, left-aligned and padded
// with spaces. The record holds bytes and gives back exactly the bytes it was given; texts go in
// and out through the test's code page, and the widths count bytes.
class TestRecord
{
public:
    static constexpr int RecordLength = 1382;
    static constexpr int FieldCount = 11;
    static constexpr std::array<int, FieldCount> Widths = {256, 20, 256, 20, 256, 20, 256, 20, 256, 20, 2};

    // The fields by number, as the header (record 1) and a question record use them. Every
    // text field but the header's Font Size and the record numbers is followed by its sound file
    // name.
    struct Field
    {
        static constexpr int Title = 1;
        static constexpr int FontSize = 2;
        static constexpr int Intro = 3;
        static constexpr int Help = 7;
        static constexpr int RecordMark = 11;

        static constexpr int Question = 1;
        static constexpr int Sound = 2;
        static constexpr int Correct = 3;
        static constexpr int Wrong1 = 5;
        static constexpr int Wrong2 = 7;
        static constexpr int Wrong3 = 9;
        static constexpr int QuestionNumber = 11;

        // Answer a of a question, 0 the correct one, 1 to 3 the wrong ones.
        static constexpr int answer(int a) { return Correct + 2 * a; }
    };

    // A blank record: every field all spaces.
    TestRecord();

    // Fields are numbered 1 to 11.
    static int fieldOffset(int field);
    static int fieldWidth(int field);

    // Cuts the text to the field's width, at a character boundary, and pads it with spaces. Gives
    // the characters the code page cannot hold, which are stored as '?'; empty when there are none.
    QStringList setField(int field, QStringView text, const CodePage& codePage);
    // The field's text with leading and trailing spaces (only spaces) removed.
    QString field(int field, const CodePage& codePage) const;
    // The field's bytes as stored, padding included.
    QByteArrayView rawField(int field) const;
    // The same two for a record's bytes held elsewhere (RecordLength of them at record).
    static QString fieldOf(const char* record, int field, const CodePage& codePage);
    static QByteArrayView rawFieldOf(const char* record, int field);

    QByteArrayView bytes() const { return {m_bytes.data(), RecordLength}; }
    // Takes exactly RecordLength bytes; returns false (record unchanged) for any other size.
    bool setBytes(QByteArrayView bytes);

    // Record k (from 1) of an open file: bytes (k-1)*1382 to k*1382-1. A short read fails.
    bool read(QFileDevice& file, qint64 k);
    // Writing past the end extends the file.
    bool write(QFileDevice& file, qint64 k) const;

    static qint64 offsetOf(qint64 k) { return (k - 1) * RecordLength; }
    // Whole records in a file of the given length; a partial record at the end does not count.
    static qint64 recordsIn(qint64 fileLength) { return fileLength / RecordLength; }

    // Field by field over the padded fields, which is comparing the bytes.
    bool operator==(const TestRecord& other) const = default;

private:
    std::array<char, RecordLength> m_bytes;
};

// Removes leading and trailing spaces (0x20) only; tabs and zero bytes are text. The one rule
// by which a field's text is read, for its stored bytes and for a text about to be stored. In
// the double-byte code pages no trail byte is 0x20, so a blank byte is always a blank.
QByteArrayView stripSpaces(QByteArrayView stored);
QString stripSpaces(QStringView text);
