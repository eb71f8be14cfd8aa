// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>
#include <optional>

// What the Record Editor window shows of the record in hand, decided apart from the window:
// its title, which boxes stand with which captions, and the size of the texts.
struct RecordLayout
{
    static constexpr int Boxes = 11;

    QString title;
    bool question = false;                              // the question view (records 2 and later), else the header view
    std::array<bool, Boxes> shown{};                    // FieldBoxes(i); its label Label(i+1) stands with it
    std::array<std::optional<QString>, Boxes> captions; // nothing: the label keeps its caption
    std::array<int, Boxes> points{};                    // a box's font size; 0: as it is
    QString numberText;                                 // the Question Number box, in the question view
    bool readOnly = false;                              // every box read-only, Add and Delete off, the title says so

    // curRecord and lastRecord as the store counts them (record 1 is the header).
    static RecordLayout of(const QString& dataFileName, qint64 curRecord, qint64 lastRecord,
                           const QString& questionFontSize, bool readOnly = false);
};
