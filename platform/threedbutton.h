// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QColor>

// The raised three-dimensional command button. The caption may carry an "&" access
// letter; to a screen reader it is a button named by its caption.
class ThreeDButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit ThreeDButton(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const { return text(); }
    void setCaptionColour(const QColor& colour);
    QColor captionColour() const { return m_captionColour; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_captionColour{Qt::black};
};
