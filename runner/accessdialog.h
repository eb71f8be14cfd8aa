// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "authorizecodefile.h"
#include "lockdialog.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
struct RunState;
struct Platform;
struct SwitchOutcome;

// Which File menu item opened the access dialog.
enum class SelectionRequest { Enable, Disable };

// The switch of test file selection that has been made: the check marks follow it.
using SelectionSwitched = std::function<void(SelectionRequest made)>;

// The runner's access dialog `password`: the authorize code, then the switch of test
// file selection that the request asks for. It holds the main window and is left only
// through Enter or Cancel.
class AccessDialog : public LockDialog
{
    Q_OBJECT
public:
    AccessDialog(QWidget* mainWindow, RunState& state, Platform& platform, SelectionRequest request,
                 SelectionSwitched switched);

    // Form_Load: shows the dialog over the main window, which it holds, and reads the code file.
    void open() override;

private:
    void Command3_Click();
    void Command2_Click();
    bool disableSelecting();
    bool enableSelecting();
    bool switchSelecting(SelectionRequest made, const SwitchOutcome& outcome);

    RunState& m_state;
    Platform& m_platform;
    SelectionRequest m_request = SelectionRequest::Enable;
    SelectionSwitched m_switched;
    AuthorizeCodeFile m_codeFile;

    QLabel* m_Label1 = nullptr;
    QLineEdit* m_Text1 = nullptr;
    QPushButton* m_Command3 = nullptr;
    QPushButton* m_Command2 = nullptr;
};

// Shows the runner's access dialog `password` for the request over the main window, without
// waiting for it; switched is called once the switch has been made.
void showAccessDialog(QWidget* mainWindow, RunState& state, Platform& platform, SelectionRequest request,
                      SelectionSwitched switched);
