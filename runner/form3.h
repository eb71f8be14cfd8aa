// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <array>

struct RunState;
struct Platform;
class RunnerFlow;
class ThreeDPanel;

// The result screen. Constructing it runs its set-up from the run state; the application
// object shows it and closes the question screen and the main window.
class Form3 : public QWidget
{
    Q_OBJECT
public:
    Form3(RunState& state, Platform& platform, RunnerFlow& flow, QWidget* parent = nullptr);

    // Panel3D1 .. Panel3D9.
    ThreeDPanel* panel(int number) const { return m_panels.at(number - 1); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createPanels();
    void setUp();
    void certificateWithName(); // F2
    void printClicked();        // Panel3D3
    void showName(const QString& name);
    void printCertificate();

    RunState& m_state;
    Platform& m_platform;
    RunnerFlow& m_flow;
    std::array<ThreeDPanel*, 9> m_panels{};
};
