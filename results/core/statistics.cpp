// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statistics.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Results::Statistics {

namespace {

// Sums for Pearson's r of one question. The extremes are kept so that "no variance" is
// decided exactly, not from a difference of sums that rounding leaves a hair above zero.
struct Pairs
{
    int n = 0;
    double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    // Starting the wrong way round works because x is only 0 or 1: the first pair sets both, so a
    // single 1 gives low 1 and high 1.
    int xLow = 1, xHigh = 0;
    double yLow = 0, yHigh = 0;

    void add(int x, double y)
    {
        // The first y has to replace the zeros; otherwise three runs at 50 would seem to range
        // from 0 to 50.
        if (n == 0)
            yLow = yHigh = y;
        ++n;
        sx += x;
        sy += y;
        sxx += x * x;
        syy += y * y;
        sxy += x * y;
        xLow = std::min(xLow, x);
        xHigh = std::max(xHigh, x);
        yLow = std::min(yLow, y);
        yHigh = std::max(yHigh, y);
    }

    std::optional<double> r() const
    {
        if (n < MinimumRuns || xLow == xHigh || yLow == yHigh)
            return std::nullopt;
        // All three are scaled by n squared, which cancels in the quotient. Pairs (1, 100), (1,
        // 50), (0, 0): cov = 450 - 300 = 150, vx = 6 - 4 = 2, vy = 37500 - 22500 = 15000, so r =
        // 150 / sqrt(30000), about 0.87.
        const double cov = n * sxy - sx * sy;
        const double vx = n * sxx - sx * sx;
        const double vy = n * syy - sy * sy;
        // Differing extremes do not rule out a rounded difference of zero or less, which would
        // spoil the root or the division.
        if (vx <= 0 || vy <= 0)
            return std::nullopt;
        return std::clamp(cov / std::sqrt(vx * vy), -1.0, 1.0);
    }
};

struct Slot
{
    Question q;
    Pairs pairs;
    std::array<int, 4> firstAnswers{}; // by answer; [0] the right one
};

} // namespace

double percentRight(RunAnswers run)
{
    // Without this, an empty run would divide zero by zero.
    if (run.empty())
        return 0;
    int right = 0;
    for (const AskedQuestion& a : run)
        right += a.right;
    return 100.0 * right / double(run.size());
}

std::vector<Question> items(const std::vector<RunAnswers>& runs)
{
    std::vector<int> slotOf(32768, -1); // record numbers are 16-bit
    std::vector<Slot> perQuestion;
    for (const RunAnswers& run : runs) {
        // The whole score is needed before the second loop, which takes each question's own point
        // off it.
        int score = 0;
        for (const AskedQuestion& a : run)
            score += a.right;
        const int n = int(run.size());
        // In a run of 5 with 3 right, a question answered right is paired with 2 of 4, or 50, and
        // one answered wrong with 3 of 4, or 75. Leaving its own point in would tie the question
        // to itself.
        for (const AskedQuestion& a : run) {
            if (a.record < 0 || a.record >= int(slotOf.size()))
                continue;
            int& s = slotOf[size_t(a.record)];
            if (s < 0) {
                s = int(perQuestion.size());
                perQuestion.push_back({});
                perQuestion.back().q.record = a.record;
            }
            // Taken only after the push_back above, which may move the slots.
            Slot& slot = perQuestion[size_t(s)];
            ++slot.q.asked;
            slot.q.right += a.right;
            // firstAnswer is 0 by default, the right answer's number, so without a pick it must
            // not be counted. The clamp keeps a stray value inside the array.
            if (a.firstPlace > 0)
                ++slot.firstAnswers[size_t(std::clamp<int>(a.firstAnswer, 0, 3))];
            else
                ++slot.q.notPicked;
            // The rest of the run, without this question: a run of one question has no rest.
            if (n >= 2)
                slot.pairs.add(a.right ? 1 : 0, 100.0 * (score - (a.right ? 1 : 0)) / double(n - 1));
        }
    }
    std::vector<Question> out;
    out.reserve(perQuestion.size());
    for (Slot& slot : perQuestion) {
        Question& q = slot.q;
        q.facility = 100.0 * q.right / q.asked;
        if (const auto r = slot.pairs.r())
            q.discrimination = 100.0 * *r;
        for (int answer = 1; answer <= 3; ++answer) {
            // Strictly greater, so a tie goes to the lower number: counts 2, 5, 5 give answer 2.
            if (slot.firstAnswers[size_t(answer)] > q.commonWrongCount) {
                q.commonWrong = answer;
                q.commonWrongCount = slot.firstAnswers[size_t(answer)];
            }
        }
        out.push_back(q);
    }
    // The slots stand in the order the questions were first met; each record has one slot, so
    // there are no ties.
    std::sort(out.begin(), out.end(), [](const Question& a, const Question& b) { return a.record < b.record; });
    return out;
}

Summary summary(const std::vector<RunAnswers>& runs, int questionsInTest)
{
    Summary s;
    s.runs = int(runs.size());
    if (runs.empty())
        return s;
    std::vector<double> percents;
    percents.reserve(runs.size());
    for (const RunAnswers& run : runs)
        percents.push_back(percentRight(run));
    double sum = 0;
    for (double p : percents)
        sum += p;
    const double mean = sum / double(percents.size());
    s.mean = mean;
    std::sort(percents.begin(), percents.end());
    const size_t mid = percents.size() / 2;
    // An even count takes the middle of two: 40, 60, 80, 90 give 70.
    s.median = percents.size() % 2 ? percents[mid] : (percents[mid - 1] + percents[mid]) / 2;
    if (percents.size() >= 2) {
        double squares = 0;
        for (double p : percents)
            squares += (p - mean) * (p - mean);
        s.deviation = std::sqrt(squares / double(percents.size() - 1));
    }

    // KR-20 needs every run to have answered the same questions: the runs that asked all of them.
    const int k = questionsInTest;
    std::vector<int> slotOf(32768, -1);
    std::vector<int> rightOf; // per question, over the complete runs
    std::vector<int> totals;
    for (const RunAnswers& run : runs) {
        // With fewer than two questions, k / (k - 1) below would divide by zero.
        if (k < 2 || int(run.size()) != k)
            continue;
        int total = 0;
        for (const AskedQuestion& a : run) {
            if (a.record < 0 || a.record >= int(slotOf.size()))
                continue;
            int& slot = slotOf[size_t(a.record)];
            if (slot < 0) {
                slot = int(rightOf.size());
                rightOf.push_back(0);
            }
            rightOf[size_t(slot)] += a.right;
            total += a.right;
        }
        totals.push_back(total);
    }
    s.completeRuns = int(totals.size());
    // Runs of the right length may still differ in their questions: with k = 10, one foreign
    // record makes 11 entries, and KR-20 stays empty. completeRuns is reported all the same.
    if (s.completeRuns < MinimumRuns || int(rightOf.size()) != k)
        return s;
    const double n = double(totals.size());
    double pq = 0;
    for (int right : rightOf) {
        const double p = right / n;
        pq += p * (1 - p);
    }
    double totalSum = 0;
    for (int t : totals)
        totalSum += t;
    const double totalMean = totalSum / n;
    double variance = 0;
    for (int t : totals)
        variance += (t - totalMean) * (t - totalMean);
    // Divided by n, unlike the deviation above, to match p * (1 - p), which is also a variance
    // over n.
    variance /= n;
    // Equal totals in all complete runs leave nothing to divide by.
    if (variance <= 0)
        return s;
    // Two questions, three runs with totals 2, 1, 0, and 2 and 1 right per question: pq = 4/9,
    // variance = 2/3, so 2 * (1 - 2/3), about 0.67. The result is not clamped and is negative when
    // pq exceeds the variance.
    s.kr20 = double(k) / double(k - 1) * (1 - pq / variance);
    return s;
}

} // namespace Results::Statistics
