// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QFrame;
struct RunState;

// The about box: topmost, not modal, closed only by its OK button. It shows AppTitle and
// AppVersion as they are when it loads, and the code page the test files are read in.
class AboutBox : public QWidget
{
    Q_OBJECT
public:
    explicit AboutBox(const RunState& state, QWidget* parent = nullptr);

    static QColor backColour() { return {255, 255, 192}; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_Pic_ApplicationIcon = nullptr;
    QPushButton* m_Cmd_OK = nullptr;
    QLabel* m_Lbl_IconWorks = nullptr;
    QLabel* m_Lbl_Version = nullptr;
    QLabel* m_Lbl_CodePage = nullptr;
    QFrame* m_lin_HorizontalLine1 = nullptr;
};
