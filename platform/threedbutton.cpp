#include "threedbutton.h"

#include "bevel.h"

#include <QPainter>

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
    if (hasFocus()) {
        QPen pen(Qt::black, 1, Qt::DotLine);
        p.setPen(pen);
        p.drawRect(r.adjusted(5, 5, -6, -6));
    }
    p.setFont(font());
    p.setPen(isEnabled() ? m_captionColour : QColor(128, 128, 128));
    const QRect textRect = sunken ? r.translated(1, 1) : r;
    p.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, text());
}
