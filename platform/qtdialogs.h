// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs.h"

// Implements the message, input and open-file dialogs of Dialogs, and keeps one program title for
// titleOr to supply when it is handed an empty one.
class QtDialogs : public Dialogs
{
public:
    explicit QtDialogs(QString programTitle) : m_programTitle(std::move(programTitle)) {}

    MsgAnswer message(QWidget* parent, const QString& text, const QString& title, MsgButtons buttons,
                      MsgIcon icon) override;
    QString input(QWidget* parent, const QString& prompt, const QString& title, const QString& defaultText) override;
    QString openFile(QWidget* parent, const FileDialogRequest& request) override;

private:
    // A null string counts as empty too, but a title made only of spaces is kept.
    QString titleOr(const QString& title) const { return title.isEmpty() ? m_programTitle : title; }
    QString m_programTitle;
};
