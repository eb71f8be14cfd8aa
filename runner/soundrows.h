// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Which question's sound the question screen's sound button plays.
class SoundRows
{
public:
    // Only the first 50 questions of a test can have their sound played.
    static constexpr int Count = 50;

    // The question on screen at row (counted from 0) of a table of `questions`; none shown: false.
    static constexpr bool playable(bool shown, int row, int questions)
    {
        return shown && row >= 0 && row < Count && row < questions;
    }
};
