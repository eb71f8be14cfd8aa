// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "accessdialog.h"

#include <QMainWindow>

class QAction;
class QLabel;
class QMenu;
class ThreeDButton;
struct RunState;
struct Platform;
class RunnerFlow;

// The runner's main window: title picture, the "WELCOME " button and the menus. Constructing it
// gives the design state (Enable selecting checked); the application object runs the rest of the
// load sequence.
class startfrm : public QMainWindow
{
    Q_OBJECT
public:
    startfrm(RunState& state, Platform& platform, RunnerFlow& flow, QWidget* parent = nullptr);

    static QColor backColour() { return {0, 0, 128}; }
    // Width and height of the area under the menu bar.
    static QSize clientSize();

    // Check marks of "Disable selecting test file" (when disabled) and "Enable selecting test file".
    void setSelectingDisabled(bool disabled);
    // Sets the marks from whether the settings file can be opened for reading.
    void refreshMarks();
    void setAutoHelpMark(bool on);

signals:
    void aboutRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void editTestFile();
    void bringToFront(qint64 pid);
    void selectionChosen(SelectionRequest request);
    void autoHelpChosen();

    RunState& m_state;
    Platform& m_platform;
    RunnerFlow& m_flow;
    bool m_selectionDisabled = false;
    bool m_autoHelpOn = false;

    QLabel* m_Picture1 = nullptr;
    ThreeDButton* m_Command3D1 = nullptr;
    QMenu* m_mfile = nullptr;
    QAction* m_editfile = nullptr;
    QAction* m_sel = nullptr;
    QAction* m_dissel = nullptr;
    QAction* m_mexit = nullptr;
    QMenu* m_mhelp = nullptr;
    QAction* m_mhelps = nullptr;
    QAction* m_autohelp = nullptr;
    QAction* m_mline1 = nullptr;
    QAction* m_mabout = nullptr;
    QAction* m_mcontinue = nullptr;
};
