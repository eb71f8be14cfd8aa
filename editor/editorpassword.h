// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "authorizecodefile.h"
#include "editortitle.h"
#include "lockdialog.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
struct Platform;

// The editor's access dialog `password`: the authorize code unlocks the Record Editor,
// which it holds till then, and whoever knows the code can change it here. It is left only
// by the code or by Exit.
class EditorPassword : public LockDialog
{
    Q_OBJECT
public:
    static inline const QString EditorTitle = QString::fromLatin1(Editor::Title);

    EditorPassword(QWidget* editorWindow, Platform& platform, QString programFolder, bool& codeAccepted,
                   std::function<void()> endProgram);

    // Form_Load: shows the dialog over the Record Editor, which it holds, and reads the code file.
    void open() override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Command1_Click();
    void Command3_Click();
    void Command2_Click();
    void unlock();
    QLabel* label(const QString& name, const QString& caption, QRect geometry);
    QLineEdit* codeBox(const QString& name, QRect geometry);

    Platform& m_platform;
    QString m_programFolder;
    bool& m_codeAccepted;
    std::function<void()> m_endProgram;
    AuthorizeCodeFile m_codeFile;

    QLabel* m_Label1 = nullptr;
    QLineEdit* m_Text1 = nullptr;
    QPushButton* m_Command1 = nullptr;
    QLabel* m_Label2 = nullptr;
    QLineEdit* m_Text2 = nullptr;
    QLabel* m_Label3 = nullptr;
    QLineEdit* m_Text3 = nullptr;
    QLabel* m_Label4 = nullptr;
    QLineEdit* m_Text4 = nullptr;
    QPushButton* m_Command3 = nullptr;
    QPushButton* m_Command2 = nullptr;
};

// Shows the editor's access dialog over the Record Editor, without waiting for it; it holds
// the window until the authorize code is given. Accepting sets codeAccepted (which must
// outlive the dialog); its Exit calls endProgram.
void showEditorAccessDialog(QWidget* editorWindow, Platform& platform, const QString& programFolder, bool& codeAccepted,
                            std::function<void()> endProgram);
