// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <variant>
#include <vector>

// Dialogs answered from a script given in advance. Every dialog shown is recorded with
// what it showed, so a test can compare it with the exact words.
struct ShownDialog
{
    enum Kind { Message, Input, OpenFile };
    Kind kind = Message;
    QString text;  // message text, input prompt or file dialog title
    QString title; // as shown: an empty title is replaced by the program title
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    QString defaultText;
    FileDialogRequest request;
};

class FakeDialogs : public Dialogs
{
public:
    explicit FakeDialogs(QString programTitle = QStringLiteral("PROGRAM")) : m_programTitle(std::move(programTitle)) {}

    // Answers are taken in order, one per dialog; a function answer runs while the
    // "dialog" is up, so a test can look at the windows behind it.
    FakeDialogs& answerMessage(MsgAnswer answer);
    FakeDialogs& answerMessage(std::function<MsgAnswer(const ShownDialog&)> answer);
    FakeDialogs& answerInput(const QString& text);
    FakeDialogs& answerInput(std::function<QString(const ShownDialog&)> answer);
    FakeDialogs& answerOpen(const QString& path);
    FakeDialogs& answerOpen(std::function<QString(const ShownDialog&)> answer);

    // Message boxes with only an OK button need no script when this is on.
    void setAutoAcceptOk(bool on) { m_autoOk = on; }

    const std::vector<ShownDialog>& shown() const { return m_shown; }
    QStringList shownTexts() const;
    void clearShown() { m_shown.clear(); }
    // Dialogs that came with no (or the wrong kind of) answer scripted, and answers never used.
    QStringList problems() const;
    bool scriptUsedUp() const { return m_script.empty(); }

    MsgAnswer message(QWidget* parent, const QString& text, const QString& title, MsgButtons buttons,
                      MsgIcon icon) override;
    QString input(QWidget* parent, const QString& prompt, const QString& title, const QString& defaultText) override;
    QString openFile(QWidget* parent, const FileDialogRequest& request) override;

private:
    using MessageAnswer = std::function<MsgAnswer(const ShownDialog&)>;
    using TextAnswer = std::function<QString(const ShownDialog&)>;
    struct Step
    {
        ShownDialog::Kind kind;
        MessageAnswer message;
        TextAnswer text;
    };
    const Step* take(ShownDialog::Kind kind, const ShownDialog& shown);

    QString m_programTitle;
    bool m_autoOk = false;
    std::deque<Step> m_script;
    Step m_current;
    std::vector<ShownDialog> m_shown;
    QStringList m_problems;
};
