// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editorpassword.h"

#include "codechange.h"
#include "codefileopening.h"
#include "geometry.h"
#include "platform.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

EditorPassword::EditorPassword(QWidget* editorWindow, Platform& platform, QString programFolder, bool& codeAccepted,
                               std::function<void()> endProgram)
    : LockDialog(editorWindow), m_platform(platform), m_programFolder(std::move(programFolder)),
      m_codeAccepted(codeAccepted), m_endProgram(std::move(endProgram)), m_codeFile(platform.files)
{
    setObjectName(QStringLiteral("password"));
    setWindowTitle(tr("Password"));
    setFixedSize(twips(4170), twips(3810));
    // Not bold: in bold, "Type in your authorize number" is wider than its label.
    setFont(platformFont(QStringLiteral("MS Sans Serif"), 8.25, false));
    // Moving over the dialog brings it back to the centre, not only dragging over it.
    setMouseTracking(true);

    m_Label1 = label(QStringLiteral("Label1"), tr("Type in your authorize number"), twipsRect(120, 120, 2295, 255));
    m_Text1 = codeBox(QStringLiteral("Text1"), twipsRect(120, 360, 2895, 375));
    m_Command1 = new QPushButton(tr("Changing your authorize number "), this);
    m_Command1->setObjectName(QStringLiteral("Command1"));
    m_Command1->setGeometry(twipsRect(120, 840, 3975, 495));
    //: Label before the box for the authorize code now in force.
    m_Label2 = label(QStringLiteral("Label2"), tr("Old #"), twipsRect(120, 1560, 735, 255));
    m_Text2 = codeBox(QStringLiteral("Text2"), twipsRect(840, 1440, 2895, 375));
    m_Label3 = label(QStringLiteral("Label3"), tr("New #"), twipsRect(120, 2040, 735, 255));
    m_Text3 = codeBox(QStringLiteral("Text3"), twipsRect(840, 1920, 2895, 375));
    //: Label before the box where the new authorize code is typed a second time.
    m_Label4 = label(QStringLiteral("Label4"), tr("Verify New #"), twipsRect(120, 2640, 735, 375));
    m_Label4->setWordWrap(true);
    m_Text4 = codeBox(QStringLiteral("Text4"), twipsRect(840, 2640, 2895, 375));
    m_Command3 = new QPushButton(tr("Enter"), this);
    m_Command3->setObjectName(QStringLiteral("Command3"));
    m_Command3->setGeometry(twipsRect(840, 3240, 1215, 375));
    m_Command2 = new QPushButton(tr("Exit"), this);
    m_Command2->setObjectName(QStringLiteral("Command2"));
    m_Command2->setGeometry(twipsRect(2520, 3240, 1215, 375));

    m_Text1->setAccessibleName(m_Label1->text());
    m_Text2->setAccessibleName(m_Label2->text());
    m_Text3->setAccessibleName(m_Label3->text());
    m_Text4->setAccessibleName(m_Label4->text());

    // Enter in a box is Enter; no button of the dialog takes the Return key for itself.
    for (QPushButton* button : {m_Command1, m_Command3, m_Command2})
        button->setAutoDefault(false);
    connect(m_Command1, &QPushButton::clicked, this, &EditorPassword::Command1_Click);
    connect(m_Command3, &QPushButton::clicked, this, &EditorPassword::Command3_Click);
    connect(m_Command2, &QPushButton::clicked, this, &EditorPassword::Command2_Click);
    for (QLineEdit* box : {m_Text1, m_Text2, m_Text3, m_Text4})
        connect(box, &QLineEdit::returnPressed, m_Command3, &QPushButton::click);
}

QLabel* EditorPassword::label(const QString& name, const QString& caption, QRect geometry)
{
    auto* l = new QLabel(caption, this);
    l->setObjectName(name);
    l->setGeometry(geometry);
    return l;
}

QLineEdit* EditorPassword::codeBox(const QString& name, QRect geometry)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    return box;
}

void EditorPassword::open()
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_Label2, m_Label3, m_Label4, m_Text2, m_Text3, m_Text4})
        w->hide();
    LockDialog::open();
    centreOnScreen(this);
    activateWindow();
    m_Text1->setFocus();

    for (const QString& message : CodeFileOpening::load(m_codeFile, m_programFolder))
        m_platform.dialogs.message(this, message, EditorTitle);
}

void EditorPassword::mouseMoveEvent(QMouseEvent* event)
{
    centreOnScreen(this);
    QWidget::mouseMoveEvent(event);
}

void EditorPassword::Command1_Click()
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_Label2, m_Label3, m_Label4, m_Text2, m_Text3, m_Text4})
        w->show();
    m_Label1->hide();
    m_Text1->hide();
    m_Text2->setFocus();
}

void EditorPassword::Command3_Click()
{
    // Both tests read the boxes whether they are on view or not.
    const CodeChange::Boxes boxes{m_Text1->text(), m_Text2->text(), m_Text3->text(), m_Text4->text(),
                                  !m_Text2->isHidden()};
    switch (CodeChange::decide(boxes, [this](const QString& code) { return m_codeFile.accept(code); })) {
    case CodeChange::Step::Nothing:
        return;
    case CodeChange::Step::EmptyRefused:
        m_platform.dialogs.message(this, tr("The new authorize number cannot be empty."), EditorTitle);
        m_Text3->setFocus();
        return;
    case CodeChange::Step::Change: {
        // Stored first: saying "updated" about a code that never reached the file would
        // leave the user with a code that does not work.
        QString error;
        if (!m_codeFile.store(m_Text3->text(), &error)) {
            m_platform.dialogs.message(this, error, EditorTitle);
            return;
        }
        m_platform.dialogs.message(
            this, tr("Your new password is updated, please keep it in a safe place for future use."), EditorTitle);
        unlock();
        return;
    }
    case CodeChange::Step::Unlock:
        unlock();
        return;
    case CodeChange::Step::UnlockWithoutCode: {
        Dialogs& dialogs = m_platform.dialogs;
        QPointer<QWidget> editor = parentWidget();
        unlock();
        // The dialog comes once a run at most (the code is then accepted), and so does this.
        dialogs.message(editor,
                        tr("This lock has no authorize number: anyone can open the test files. Please "
                           "give it one with \"Changing your authorize number\"."),
                        EditorTitle, MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    }
}

void EditorPassword::Command2_Click()
{
    // Ends the program, this dialog with it; nothing here may run after it.
    if (m_endProgram)
        m_endProgram();
}

void EditorPassword::unlock()
{
    m_codeAccepted = true;
    QWidget* editor = parentWidget();
    leave();
    // The keyboard goes back to the Record Editor.
    if (editor)
        editor->activateWindow();
}

void showEditorAccessDialog(QWidget* editorWindow, Platform& platform, const QString& programFolder, bool& codeAccepted,
                            std::function<void()> endProgram)
{
    // It deletes itself when it closes.
    auto* dialog = new EditorPassword(editorWindow, platform, programFolder, codeAccepted, std::move(endProgram));
    dialog->open();
}
