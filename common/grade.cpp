// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "grade.h"

#include "numbers.h"

namespace Grade {

QString letter(double ratio)
{
    QString grade;
    // The tests run upward with no else, so the last bound met wins: 0.85 is set to D, then C,
    // then B.
    if (ratio < 0.6)
        grade = QStringLiteral("F");
    if (ratio >= 0.6)
        grade = QStringLiteral("D");
    if (ratio >= 0.7)
        grade = QStringLiteral("C");
    if (ratio >= 0.8)
        grade = QStringLiteral("B");
    if (ratio >= 0.9)
        grade = QStringLiteral("A");
    return grade;
}

Mark mark(int score, int chosen)
{
    if (chosen <= 0)
        return {QStringLiteral("0%"), NoGrade};
    const qint64 percent = Numbers::percentHalfUp(qMax(score, 0), chosen);
    // The letter takes the unrounded ratio, not percent: 179 of 200 is 0.895, a B whatever
    // percentage is shown.
    return {QString::number(percent) + u'%', letter(double(score) / double(chosen))};
}

QString elapsedText(qint64 milliseconds)
{
    // Part seconds are dropped, so 1999 ms shows as 00:00:01.
    const qint64 seconds = qMax<qint64>(milliseconds, 0) / 1000;
    const qint64 hours = (seconds / 3600) % 24;
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

Outcome outcome(int score, std::optional<int> chosen, int questionOrdinal)
{
    const int shown = questionOrdinal - 1;
    // An absent count and a zero one both fall back to shown; with ordinal 1 that is 0 too, which
    // mark() turns into NoGrade.
    const int over = chosen.value_or(0) > 0 ? *chosen : shown;
    return {shown, mark(score, over)};
}

} // namespace Grade
