// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runprogress.h"
#include "runstate.h"

#include <QTest>

class tst_RunProgress : public QObject
{
    Q_OBJECT
private slots:
    void nextQuestion_data();
    void nextQuestion();
    void score();
};

void tst_RunProgress::nextQuestion_data()
{
    QTest::addColumn<int>("chosen"); // -1: none
    QTest::addColumn<int>("ordinal");
    QTest::addColumn<bool>("results");
    QTest::addColumn<bool>("forward");
    QTest::newRow("first of three") << 3 << 1 << false << true;
    QTest::newRow("to the last of three") << 3 << 2 << false << false;
    QTest::newRow("past the last of three") << 3 << 3 << true << false;
    QTest::newRow("the only one") << 1 << 1 << true << false;
    QTest::newRow("none chosen") << 0 << 1 << true << false;
    QTest::newRow("no run chosen at all") << -1 << 1 << true << false;
}

// NEXT QUESTION moves the ordinal on; the run ends once it has passed the questions chosen, and
// the window comes forward again for every question shown but the last.
void tst_RunProgress::nextQuestion()
{
    QFETCH(int, chosen);
    QFETCH(int, ordinal);
    QFETCH(bool, results);
    QFETCH(bool, forward);
    RunState state;
    state.questionsChosen = chosen < 0 ? std::nullopt : std::optional<int>(chosen);
    state.questionOrdinal = ordinal;
    const RunProgress::Step step = RunProgress::nextQuestion(state);
    QCOMPARE(state.questionOrdinal, ordinal + 1);
    QCOMPARE(step == RunProgress::Step::Results, results);
    if (!results)
        QCOMPARE(RunProgress::bringsWindowForward(state), forward);
}

void tst_RunProgress::score()
{
    RunState state;
    RunProgress::countPick(state, true);
    RunProgress::countPick(state, false);
    RunProgress::countPick(state, true);
    QCOMPARE(state.score, 2);
}

QTEST_GUILESS_MAIN(tst_RunProgress)
#include "tst_runprogress.moc"
