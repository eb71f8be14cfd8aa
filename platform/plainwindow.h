// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// A window that shows nothing but one colour, such as the programs' backdrops. On an X
// display the X server fills it itself, at once and at every exposure, so that the program
// spends no time painting a whole screen of one colour; elsewhere it paints it as any window.
class PlainWindow : public QWidget
{
    Q_OBJECT
public:
    PlainWindow(const QColor& colour, Qt::WindowFlags flags, QWidget* parent = nullptr);

    QPaintEngine* paintEngine() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool m_serverFilled = false;
};
