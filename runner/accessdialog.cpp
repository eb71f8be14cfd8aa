// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessdialog.h"

#include "codefileopening.h"
#include "geometry.h"
#include "loadtest.h"
#include "menuswitches.h"
#include "platform.h"
#include "runstate.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Asks for the authorize code, then turns test file selection on or off as the request says.
// open() shows the dialog and loads the code file; Enter checks the typed text with it, and both
// kinds of switch end in switchSelecting(), which shows a failure or tells the caller of success.
// A refused code or a failed switch keeps the dialog open for another try. The state and platform
// are held by reference and must outlive the dialog.
AccessDialog::AccessDialog(QWidget* mainWindow, RunState& state, Platform& platform, SelectionRequest request,
                           SelectionSwitched switched)
    : LockDialog(mainWindow), m_state(state), m_platform(platform), m_request(request), m_switched(std::move(switched)),
      m_codeFile(platform.files)
{
    setObjectName(QStringLiteral("password"));
    //: Title of the box that asks for the authorize code.
    setWindowTitle(tr("Password"));
    setFixedSize(twips(3210), twips(1395));
    setFont(platformFont(QStringLiteral("MS Sans Serif"), 8.25, true));

    m_Label1 = new QLabel(tr("Type in your authorize number"), this);
    m_Label1->setObjectName(QStringLiteral("Label1"));
    m_Label1->setGeometry(twipsRect(120, 120, 2970, 255));

    m_Text1 = new QLineEdit(this);
    m_Text1->setObjectName(QStringLiteral("Text1"));
    m_Text1->setGeometry(twipsRect(120, 420, 2970, 315));
    m_Text1->setEchoMode(QLineEdit::Password);
    // The property takes a Unicode code point: 42 shows an asterisk for each typed character.
    m_Text1->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    m_Text1->setAccessibleName(m_Label1->text());

    //: Button: accepts the typed authorize code (to enter, not the key).
    m_Command3 = new QPushButton(tr("Enter"), this);
    m_Command3->setObjectName(QStringLiteral("Command3"));
    m_Command3->setGeometry(twipsRect(120, 870, 1215, 375));

    m_Command2 = new QPushButton(tr("Cancel"), this);
    m_Command2->setObjectName(QStringLiteral("Command2"));
    m_Command2->setGeometry(twipsRect(1875, 870, 1215, 375));

    // Enter in the box is Enter; no button of the dialog takes the Return key for itself.
    for (QPushButton* button : {m_Command3, m_Command2})
        button->setAutoDefault(false);
    connect(m_Command3, &QPushButton::clicked, this, &AccessDialog::Command3_Click);
    connect(m_Command2, &QPushButton::clicked, this, &AccessDialog::Command2_Click);
    // Return goes through the button's own click, so both ways of accepting end in
    // Command3_Click().
    connect(m_Text1, &QLineEdit::returnPressed, m_Command3, &QPushButton::click);
}

void AccessDialog::open()
{
    LockDialog::open();
    centreOnScreen(this);
    activateWindow();
    m_Text1->setFocus();

    // Loading follows the showing of the dialog, so that its messages have a visible parent, and
    // comes before the user can press Enter, which relies on m_codeFile.
    for (const QString& message : CodeFileOpening::load(m_codeFile, m_state.programFolder))
        m_platform.dialogs.message(this, message);
}

void AccessDialog::Command3_Click()
{
    // A refused code ends the click with no message from here, and the typed text is left in the
    // box.
    if (!m_codeFile.accept(m_Text1->text()))
        return;
    if (m_request == SelectionRequest::Disable) {
        if (!disableSelecting())
            return;
    } else if (!enableSelecting()) {
        return;
    }
    leave();
}

void AccessDialog::Command2_Click()
{
    leave();
}

bool AccessDialog::disableSelecting()
{
    // SelectionSwitch::disable() has already returned when switchSelecting() starts, so that
    // method only deals with the outcome. Disabling also needs a file dialog, which gets this
    // dialog as its parent; enabling needs none.
    return switchSelecting(SelectionRequest::Disable,
                           SelectionSwitch::disable(m_platform.files, m_state.programFolder,
                                                    CommonDialog1(m_platform, this, m_state.programFolder)));
}

bool AccessDialog::enableSelecting()
{
    return switchSelecting(SelectionRequest::Enable, SelectionSwitch::enable(m_platform.files, m_state.programFolder));
}

bool AccessDialog::switchSelecting(SelectionRequest made, const SwitchOutcome& outcome)
{
    // An empty message means a failure that is not announced; either way false keeps the dialog
    // open.
    if (!outcome.done) {
        if (!outcome.message.isEmpty())
            m_platform.dialogs.message(this, outcome.message);
        return false;
    }
    // Reached only when the switch is done, and before the dialog is left, so check marks that
    // follow this call cannot show a failed switch. The callback may be empty.
    if (m_switched)
        m_switched(made);
    return true;
}

void showAccessDialog(QWidget* mainWindow, RunState& state, Platform& platform, SelectionRequest request,
                      SelectionSwitched switched)
{
    // It deletes itself when it closes.
    auto* dialog = new AccessDialog(mainWindow, state, platform, request, std::move(switched));
    dialog->open();
}
