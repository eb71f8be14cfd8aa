// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

#include "bevel.h"

// The three-dimensional panel: a bevelled surface that shows one caption. A clickable
// panel serves as a button and is one to a screen reader; the others read as text.
class ThreeDPanel : public QWidget
{
    Q_OBJECT
public:
    explicit ThreeDPanel(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const { return m_caption; }
    void setCaptionColour(const QColor& colour);
    QColor captionColour() const { return m_captionColour; }
    void setBevel(BevelStyle outer, int width = 2);
    int bevelWidth() const { return m_bevelWidth; }

    void setClickable(bool clickable) { m_clickable = clickable; }
    bool isClickable() const { return m_clickable; }

    // For the accessibility "press" action and tests.
    void click();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_caption;
    QColor m_captionColour{Qt::black};
    QColor m_background{192, 192, 192};
    BevelStyle m_bevel = BevelStyle::Raised;
    int m_bevelWidth = 2;
    bool m_clickable = false;
    bool m_pressed = false;
};
