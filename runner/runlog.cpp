// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runlog.h"

#include "questionrun.h"

#include <algorithm>
#include <limits>

namespace {

// The header is record 1, so row r of the question table is record r + 2.
constexpr int FirstQuestionRecord = 2;

} // namespace

// Must come before the picks on a question, as picked writes to the newest entry; a question left
// without a pick keeps its entry.
void RunLog::questionShown(const QuestionRun& run, qint64 steadyMs)
{
    if (!run.hasQuestion())
        return;
    Results::AskedQuestion q;
    q.record = run.currentRow() + FirstQuestionRecord;
    q.rotation = std::int8_t(run.rotation());
    m_asked.push_back(q);
    m_shownAt = steadyMs;
}

void RunLog::picked(const QuestionRun& run, int place, qint64 steadyMs)
{
    if (m_asked.empty() || !run.hasQuestion() || place < 1 || place > 4)
        return;
    Results::AskedQuestion& q = m_asked.back();
    // The count stops at 32767 instead of overflowing.
    if (q.picks < std::numeric_limits<std::int16_t>::max())
        ++q.picks;
    // Later picks only raise the count; a firstPlace other than 0 means the first pick is already
    // recorded.
    if (q.firstPlace != 0)
        return;
    q.firstPlace = std::int8_t(place);
    q.firstAnswer = std::int8_t(run.answerAt(place));
    q.right = place == run.CorrectPosition();
    // Held between 0 and the int32 limit, so the narrowing below cannot change the value.
    const qint64 ms = std::clamp<qint64>(steadyMs - m_shownAt, 0, std::numeric_limits<std::int32_t>::max());
    q.msToFirstPick = std::int32_t(ms);
}
