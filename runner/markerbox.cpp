// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "markerbox.h"

#include "faces.h"

#include <QMouseEvent>
#include <QPainter>

MarkerBox::MarkerBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
}

void MarkerBox::setMark(Face face, const QColor& ground)
{
    m_face = face;
    m_ground = ground;
    switch (face) {
    case Face::None:
        setAccessibleName(QString());
        break;
    case Face::Straight:
        setAccessibleName(tr("Picked"));
        break;
    case Face::Smiling:
        setAccessibleName(tr("Right answer"));
        break;
    }
    update();
}

void MarkerBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_ground);
    if (m_face == Face::None)
        return;
    const qreal ratio = devicePixelRatioF();
    const QImage image = m_face == Face::Smiling ? Faces::smilingFace(ratio) : Faces::straightFace(ratio);
    p.drawImage((width() - Faces::Size) / 2, (height() - Faces::Size) / 2, image);
}

void MarkerBox::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void MarkerBox::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

void MarkerBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second click of a double click is no pick, and it must not reach the window
    // behind, whose double click shows the header texts.
    event->accept();
}
