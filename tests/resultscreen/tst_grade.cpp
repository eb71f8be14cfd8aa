// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "grade.h"

#include <QTest>

#include <cmath>

// Checks how a score becomes a letter, a percentage and a count of questions shown, and how
// milliseconds become clock text. Qt Test pairs slots by name: it runs each "_data" slot first to
// fill a table, then calls its partner once per row, where QFETCH reads the columns back by name
// and type.
class tst_Grade : public QObject
{
    Q_OBJECT
private slots:
    void letterBounds_data();
    void letterBounds();
    void elapsed_data();
    void elapsed();
    void outcome_data();
    void outcome();
};

void tst_Grade::letterBounds_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("letter");
    QTest::newRow("nothing") << 0.0 << "F";
    // The largest double below 0.6, so this row and the next pin the bound as inclusive: 0.6
    // itself is already a D.
    QTest::newRow("just under 0.6") << std::nextafter(0.6, 0.0) << "F";
    QTest::newRow("0.6") << 0.6 << "D";
    QTest::newRow("just under 0.7") << std::nextafter(0.7, 0.0) << "D";
    QTest::newRow("0.7") << 0.7 << "C";
    QTest::newRow("0.8") << 0.8 << "B";
    QTest::newRow("just under 0.9") << std::nextafter(0.9, 0.0) << "B";
    QTest::newRow("0.9") << 0.9 << "A";
    QTest::newRow("all") << 1.0 << "A";
}

void tst_Grade::letterBounds()
{
    QFETCH(double, ratio);
    QFETCH(QString, letter);
    QCOMPARE(Grade::letter(ratio), letter);
}

void tst_Grade::elapsed_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    // The cast matters: a streamed value must have exactly the column's type, and a plain int
    // would fail Qt Test's type check.
    QTest::newRow("four minutes seven") << qint64(247'000) << "00:04:07";
    QTest::newRow("one hour two three") << qint64(3'723'000) << "01:02:03";
    QTest::newRow("part seconds drop") << qint64(59'999) << "00:00:59";
    QTest::newRow("a day less a second") << qint64(86'399'000) << "23:59:59";
    QTest::newRow("24 hours wrap") << qint64(86'400'000) << "00:00:00";
    // 90,030 s less one day of 86,400 s leaves 3,630 s, hence 01:00:30.
    QTest::newRow("25 h 30 s") << qint64((25 * 3600 + 30) * 1000LL) << "01:00:30";
    QTest::newRow("weeks") << qint64((14 * 24 * 3600 + 5 * 3600 + 6 * 60 + 7) * 1000LL) << "05:06:07";
    QTest::newRow("negative") << qint64(-5'000) << "00:00:00";
}

void tst_Grade::elapsed()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(Grade::elapsedText(ms), text);
}

void tst_Grade::outcome_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("chosen"); // -1: none
    QTest::addColumn<int>("ordinal");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("letter");
    // The ordinal is one past the questions shown, so 5 means 4 shown; 3 of 4 is 0.75, within the
    // C band.
    QTest::newRow("3 of 4 chosen") << 3 << 4 << 5 << 4 << "75%"
                                   << "C";
    QTest::newRow("all of 2") << 2 << 2 << 3 << 2 << "100%"
                              << "A";
    QTest::newRow("none chosen, one shown and right") << 1 << 0 << 2 << 1 << "100%"
                                                      << "A";
    QTest::newRow("none chosen, one shown and wrong") << 0 << 0 << 2 << 1 << "0%"
                                                      << "F";
    QTest::newRow("no run chosen at all") << 0 << -1 << 2 << 1 << "0%"
                                          << "F";
    // With nothing shown there is no ratio to grade, so the letter is a dash, not F.
    QTest::newRow("nothing shown") << 0 << 0 << 1 << 0 << "0%"
                                   << "-";
}

// The questions the result screen states, and the mark over them.
void tst_Grade::outcome()
{
    QFETCH(int, score);
    QFETCH(int, chosen);
    QFETCH(int, ordinal);
    QFETCH(int, shown);
    QFETCH(QString, percent);
    QFETCH(QString, letter);
    // Only a negative value becomes an empty optional; 0 is passed on as a real choice of no
    // questions.
    const Grade::Outcome o = Grade::outcome(score, chosen < 0 ? std::nullopt : std::optional<int>(chosen), ordinal);
    QCOMPARE(o.questionsShown, shown);
    QCOMPARE(o.mark.percent, percent);
    QCOMPARE(o.mark.letter, letter);
}

QTEST_APPLESS_MAIN(tst_Grade)
#include "tst_grade.moc"
