// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questionrun.h"

#include <QColor>
#include <QWidget>

// A marker box of the question screen: a face on a coloured ground, lying over an answer
// button. Clicking it picks the same place as the button beneath.
class MarkerBox : public QWidget
{
    Q_OBJECT
public:
    using Face = MarkFace;

    explicit MarkerBox(QWidget* parent = nullptr);

    void setMark(Face face, const QColor& ground);
    void clearMark() { setMark(Face::None, m_ground); }
    Face face() const { return m_face; }
    QColor ground() const { return m_ground; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    Face m_face = Face::None;
    QColor m_ground{Qt::white};
    bool m_pressed = false;
};
