// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fakeplatform.h"
#include "form1.h"
#include "geometry.h"
#include "markerbox.h"
#include "runnerflow.h"
#include "runstate.h"
#include "testfilebuilder.h"
#include "threedbutton.h"

#include <QLabel>
#include <QTest>

#include <algorithm>
#include <memory>

// Counts the calls and does nothing else, so a test can tell which hand-over the form asked for
// and how often.
struct RecordingFlow : RunnerFlow
{
    int startRuns = 0;
    int results = 0;
    int reloads = 0;
    int ends = 0;
    void startRun() override { ++startRuns; }
    void showResults() override { ++results; }
    void reloadMainWindow() override { ++reloads; }
    void endProgram() override { ++ends; }
};

// Row r: "Question r", the right answer "Right r", the wrong ones "Wrong r.1" .. "Wrong r.3".
inline QuestionTexts questionTexts(int r)
{
    // The sixth text is cut to two characters: row 8 gives "9", row 98 gives "99" and row 99 gives
    // "10".
    return {QStringLiteral("Question %1").arg(r), QStringLiteral("Right %1").arg(r),
            QStringLiteral("Wrong %1.1").arg(r),  QStringLiteral("Wrong %1.2").arg(r),
            QStringLiteral("Wrong %1.3").arg(r),  QString::number(r + 1).left(2),
            QStringLiteral("sound%1.wav").arg(r)};
}

// A run over rows 0 to questions - 1.
inline RunState makeRunState(int questions, int chosen)
{
    RunState state;
    state.appTitle = QStringLiteral("Geography");
    state.introText = QStringLiteral("Intro text");
    state.helpText = QStringLiteral("Help text");
    state.questionCount = questions;
    std::vector<TestRecord> records;
    for (int r = 0; r < questions; ++r)
        records.push_back(questionRecord(questionTexts(r)));
    state.questionTable = QuestionTable::fromRecords(records, state.codePage);
    // May differ from the number of rows: a run can choose 3 questions out of 40, or 0 out of 4.
    state.questionsChosen = chosen;
    return state;
}

// Random values that make the draw land on a row, and the rotation on s.
inline double drawRow(int row, int rows)
{
    // Aims at the middle of the row's share of 0 to 1, so rounding cannot tip it into a neighbour:
    // row 2 of 5 gives 0.5, and 0.5 * 5 = 2.5 still falls in row 2.
    return (row + 0.5) / rows;
}
inline double rotationDraw(int s)
{
    // The same with four shares: s = 1 gives 0.375, and 0.375 * 4 = 1.5 falls in share 1.
    return (s + 0.5) / 4;
}

struct Form1Fixture
{
    FakePlatform fake{RunState::ProgramTitle};
    RecordingFlow flow;
    RunState state;
    // Declared last so that it is destroyed first, before the state, platform and flow it was
    // built with. Null until open(), so the helpers below need open() first.
    std::unique_ptr<Form1> form;

    Form1Fixture(int questions, int chosen) : state(makeRunState(questions, chosen))
    {
        fake.dialogs.setAutoAcceptOk(true);
    }

    // Changes to state that the first question should show, such as the font size or the table,
    // must be made before this call. The random sequence is set first because the form draws its
    // first question from it.
    Form1& open(std::vector<double> sequence = {})
    {
        fake.random.setSequence(std::move(sequence));
        form = std::make_unique<Form1>(state, fake.platform, flow);
        form->show();
        return *form;
    }

    template <typename T> T* control(const char* name) const
    {
        // Finds the control by its object name. A wrong name aborts the whole test program, so
        // callers never have to check for null.
        T* child = form->findChild<T*>(QString::fromLatin1(name));
        if (!child)
            qFatal("no control %s", name);
        return child;
    }
    QLabel* label(int n) const { return control<QLabel>(qPrintable(QStringLiteral("Label%1").arg(n))); }
    ThreeDButton* button(int n) const
    {
        return control<ThreeDButton>(qPrintable(QStringLiteral("Command3D%1").arg(n)));
    }
    MarkerBox* marker(int place) const // place 1..4: Picture3..Picture6
    {
        return control<MarkerBox>(qPrintable(QStringLiteral("Picture%1").arg(place + 2)));
    }
    QStringList answerTexts() const { return {label(2)->text(), label(3)->text(), label(4)->text(), label(5)->text()}; }
    // The place (1..4) that shows the right answer of the question on screen.
    int rightPlace() const
    {
        // Takes the number from the question, so "Question 12" looks for "Right 12" among the
        // answers. It works just for texts made by questionTexts(); 0 means that no place shows
        // the right answer.
        const int at = int(answerTexts().indexOf(QStringLiteral("Right ") + label(1)->text().section(u' ', 1)));
        return at < 0 ? 0 : at + 1;
    }
    // The places (1..4) whose marker boxes show.
    QList<int> shownMarkers() const
    {
        QList<int> places;
        // isVisible() is also false while the form itself is hidden, so this tells something only
        // after open().
        for (int p = 1; p <= 4; ++p)
            if (marker(p)->isVisible())
                places << p;
        return places;
    }
    void next() const { QTest::mouseClick(button(5), Qt::LeftButton); }
};
