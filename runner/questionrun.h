// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <vector>

class RandomSource;

// What a marker box shows: nothing (the box is hidden), the pick marker or the right-answer face.
enum class MarkFace { None, Straight, Smiling };

struct Mark
{
    MarkFace face = MarkFace::None;
    int ground = 0; // colour number, 0..15
    bool operator==(const Mark&) const = default;
};

// The question screen's rules without its window: which row each question shows and in
// which rotation, what a pick marks, and whether it scores. The window shows the result
// and hands the picks in. Places are numbered 1 (A) to 4 (D).
class QuestionRun
{
public:
    // rows: the rows of the question table this run draws from.
    QuestionRun(int rows, RandomSource& random);
    // A run over these rows of the table only (a second go at the questions missed); the
    // draw and UsedFlags go by their places in the list.
    QuestionRun(std::vector<int> rows, RandomSource& random);

    // Form_Load's part: seeds the random source anew, draws a row not yet shown and the
    // rotation of its answers, and clears the marks and the first pick.
    void drawQuestion();

    // False only for a run without rows: nothing is drawn and nothing is shown.
    bool hasQuestion() const { return m_hasQuestion; }
    int currentRow() const { return m_currentRow; }
    int rotation() const { return m_rotation; } // s, 0..3
    int CorrectPosition() const { return m_CorrectPosition; }
    // Which of the row's answers (0 = the right one, 1..3 the wrong ones) place p shows.
    int answerAt(int place) const;
    const std::vector<bool>& UsedFlags() const { return m_UsedFlags; }
    bool FirstPickDone() const { return m_FirstPickDone; }

    // A pick of place p. True when it adds one to the score: the question's first pick, and right.
    bool pick(int place);
    const Mark& mark(int place) const { return m_marks.at(std::size_t(place - 1)); }

    static constexpr int PickGround = 13;

private:
    RandomSource& m_random;
    std::vector<int> m_rows; // the table's rows to draw from
    std::vector<bool> m_UsedFlags;
    std::array<Mark, 4> m_marks{};
    bool m_hasQuestion = false;
    int m_currentRow = 0;
    int m_rotation = 0;
    int m_CorrectPosition = 1;
    bool m_FirstPickDone = false;
};
