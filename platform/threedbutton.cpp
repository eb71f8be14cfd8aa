// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "threedbutton.h"

#include "bevel.h"

#include <QPainter>

namespace {

// The dotted focus frame, dot by dot: a dotted pen's dashes and caps fall between device pixels
// once the painter scales, so each dot is a filled logical pixel, every third along the edges.
void drawFocusFrame(QPainter& p, const QRect& frame)
{
    const QColor dot(Qt::black);
    for (int x = frame.left(); x <= frame.right(); x += 3) {
        p.fillRect(QRect(x, frame.top(), 1, 1), dot);
        p.fillRect(QRect(x, frame.bottom(), 1, 1), dot);
    }
    for (int y = frame.top(); y <= frame.bottom(); y += 3) {
        p.fillRect(QRect(frame.left(), y, 1, 1), dot);
        p.fillRect(QRect(frame.right(), y, 1, 1), dot);
    }
}

} // namespace

ThreeDButton::ThreeDButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
}

void ThreeDButton::setCaption(const QString& caption)
{
    setText(caption);
    update();
}

void ThreeDButton::setCaptionColour(const QColor& colour)
{
    m_captionColour = colour;
    update();
}

QSize ThreeDButton::sizeHint() const
{
    return fontMetrics().size(Qt::TextShowMnemonic, text()) + QSize(16, 12);
}

void ThreeDButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, QColor(192, 192, 192));
    const bool sunken = isDown();
    drawBevel(p, r, sunken ? BevelStyle::Inset : BevelStyle::Raised, 2);
    if (hasFocus())
        drawFocusFrame(p, r.adjusted(5, 5, -5, -5));
    p.setFont(font());
    p.setPen(isEnabled() ? m_captionColour : QColor(128, 128, 128));
    const QRect textRect = sunken ? r.translated(1, 1) : r;
    p.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, text());
}
