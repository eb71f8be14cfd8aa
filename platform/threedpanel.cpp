// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "threedpanel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Shows a panel to assistive technology as a button while it is clickable and as static text
// otherwise. It keeps no state of its own: caption and clickability are read from the panel at
// each request.
class AccessiblePanel : public QAccessibleWidget
{
public:
    explicit AccessiblePanel(ThreeDPanel* panel)
        : QAccessibleWidget(panel, panel->isClickable() ? QAccessible::Button : QAccessible::StaticText)
    {
    }

    ThreeDPanel* panel() const { return static_cast<ThreeDPanel*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            // A name the base class finds, such as an accessible name set on the widget, goes
            // before the caption.
            const QString name = QAccessibleWidget::text(t);
            return name.isEmpty() ? panel()->caption() : name;
        }
        return QAccessibleWidget::text(t);
    }

    // Asked anew each time, because the role given to the constructor is fixed and the panel may
    // become clickable later.
    QAccessible::Role role() const override
    {
        return panel()->isClickable() ? QAccessible::Button : QAccessible::StaticText;
    }

    QStringList actionNames() const override
    {
        return panel()->isClickable() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && panel()->isClickable())
            panel()->click();
    }
};

// Returning null lets Qt go on to other factories and base classes. The class name check is what
// makes the cast valid.
QAccessibleInterface* panelFactory(const QString& className, QObject* object)
{
    if (className == u"ThreeDPanel" && object && object->isWidgetType())
        return new AccessiblePanel(static_cast<ThreeDPanel*>(object));
    return nullptr;
}

} // namespace

ThreeDPanel::ThreeDPanel(QWidget* parent) : QWidget(parent)
{
    // The factory serves the whole process, so the static initialiser installs it once, with the
    // first panel.
    static const bool installed = [] {
        QAccessible::installFactory(panelFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void ThreeDPanel::setCaption(const QString& caption)
{
    m_caption = caption;
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void ThreeDPanel::setCaptionColour(const QColor& colour)
{
    m_captionColour = colour;
    update();
}

void ThreeDPanel::setBevel(BevelStyle outer, int width)
{
    m_bevel = outer;
    m_bevelWidth = width;
    update();
}

// Mouse releases and the accessible press action both end here, so a disabled or non-clickable
// panel emits nothing either way.
void ThreeDPanel::click()
{
    if (m_clickable && isEnabled())
        emit clicked();
}

void ThreeDPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_background);
    drawBevel(p, rect(), m_pressed ? BevelStyle::Inset : m_bevel, m_bevelWidth);
    p.setFont(font());
    p.setPen(m_captionColour);
    p.drawText(rect().adjusted(m_bevelWidth, 0, -m_bevelWidth, 0), Qt::AlignCenter | Qt::TextSingleLine, m_caption);
}

void ThreeDPanel::mousePressEvent(QMouseEvent* event)
{
    if (m_clickable && event->button() == Qt::LeftButton) {
        m_pressed = true;
        update();
    }
    QWidget::mousePressEvent(event);
}

// A click needs a left press that began on the panel and a release inside it; dragging off before
// letting go cancels it. The pressed state is cleared before click(), so slots find the panel
// raised. The panel is still used after click(), so a slot must not delete it directly.
void ThreeDPanel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    update();
    if (wasPressed && rect().contains(event->position().toPoint()))
        click();
    QWidget::mouseReleaseEvent(event);
}
