// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questionrun.h"

#include <QWidget>

#include <array>

struct RunState;
struct Platform;
class RunnerFlow;
class MarkerBox;
class QLabel;
class ThreeDButton;

// The question screen. It shows the question run and hands it the picks; constructing it
// runs Form_Load for question 1. It sees every key aimed at it or its controls before they
// do, and lets none of them through.
class Form1 : public QWidget
{
    Q_OBJECT
public:
    Form1(RunState& state, Platform& platform, RunnerFlow& flow, QWidget* parent = nullptr);
    ~Form1() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildWindow();
    void buildControls();
    void Form_Load();
    void showQuestion();
    void showMarks(); // the marker boxes as the run has them: hidden where a place has no mark
    void showTestText(QLabel* label, const QString& text);

    void Form_KeyDown(int keyCode);
    void pick(int place);
    void showHeaderTexts();
    void Command3D5_Click(); // NEXT QUESTION
    void Command3D6_Click(); // EXIT
    void Command3D8_Click(); // the question's sound

    RunState& m_state;
    Platform& m_platform;
    RunnerFlow& m_flow;

    QLabel* m_Label1 = nullptr;
    std::array<QLabel*, 4> m_answerLabels{};        // Label2 .. Label5
    std::array<ThreeDButton*, 4> m_answerButtons{}; // Command3D1 .. Command3D4
    std::array<MarkerBox*, 4> m_markers{};          // Picture3 .. Picture6
    ThreeDButton* m_Command3D5 = nullptr;
    ThreeDButton* m_Command3D6 = nullptr;
    ThreeDButton* m_Command3D7 = nullptr;

    QuestionRun m_run;
    bool m_shownOnce = false;
};
