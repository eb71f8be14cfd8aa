#pragma once

#include <QString>
#include <QtGlobal>

// The figures of the result screen, worked out apart from any window.
namespace Grade {

// The letter for a ratio of right first picks, taken before any rounding: each bound is the
// double constant compared as greater or equal, so 0.6 exactly is a "D". There is no "E".
QString letter(double ratio);

// The "0%" percentage and the letter of `score` right of `chosen`. A run of no questions
// has no ratio: it shows "0%" and the letter NoGrade.
struct Mark
{
    QString percent;
    QString letter;
};
Mark mark(int score, int chosen);
inline const QString NoGrade = QStringLiteral("-");

// "hh:mm:ss" of an elapsed time; the hours count round the clock (25 hours show as 01).
// A negative time shows as 00:00:00.
QString elapsedText(qint64 milliseconds);

} // namespace Grade
