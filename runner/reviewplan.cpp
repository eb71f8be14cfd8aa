// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reviewplan.h"

#include "questiontable.h"

namespace {

// The header is record 1, so row r of the question table is record r + 2.
constexpr int FirstQuestionRecord = 2;

bool missed(const Results::AskedQuestion& q)
{
    return !q.right;
}

} // namespace

// The outer % 4 turns the 4 of rotation 0 into 0, hence place 1; rotation 1 gives 3 + 1, place 4.
int ReviewPlan::rightPlace(int rotation)
{
    // Place p shows answer rotation + p - 1 of the record's cyclic order; the right one is answer 0.
    return (4 - rotation % 4) % 4 + 1;
}

std::vector<ReviewItem> ReviewPlan::plan(const std::vector<Results::AskedQuestion>& asked, const QuestionTable& table,
                                         InstallSettings::Review review)
{
    std::vector<ReviewItem> out;
    if (review == InstallSettings::Review::No)
        return out;
    for (size_t i = 0; i < asked.size(); ++i) {
        const Results::AskedQuestion& q = asked[i];
        const int row = q.record - FirstQuestionRecord;
        // A record outside the table, such as the header (record 1, row -1), is skipped before the
        // table is read.
        if (row < 0 || row >= table.size())
            continue;
        if (review == InstallSettings::Review::Missed && !missed(q))
            continue;
        const QuestionRow texts = table.row(row);
        ReviewItem item;
        // Counted by position in the log, so skipped questions leave gaps: with only the first and
        // third missed, the items get 1 and 3.
        item.ordinal = int(i) + 1;
        item.record = q.record;
        item.question = texts.question;
        // With rotation 1, places 1 to 4 show answers 1, 2, 3, 0; this must stay in step with
        // rightPlace, which gives 4.
        for (int p = 1; p <= 4; ++p)
            item.answers[size_t(p - 1)] = texts.answers[size_t((q.rotation + p - 1) % 4)];
        item.firstPick = q.firstPlace;
        item.rightPlace = rightPlace(q.rotation);
        out.push_back(std::move(item));
    }
    return out;
}

std::vector<int> ReviewPlan::missedRows(const std::vector<Results::AskedQuestion>& asked, int tableRows,
                                        InstallSettings::Review review)
{
    std::vector<int> out;
    if (review == InstallSettings::Review::No)
        return out;
    for (const Results::AskedQuestion& q : asked) {
        const int row = q.record - FirstQuestionRecord;
        // Rows count from 0, so record 2 goes out as row 0; Missed narrows nothing further here.
        if (missed(q) && row >= 0 && row < tableRows)
            out.push_back(row);
    }
    return out;
}
