// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lockdialog.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMainWindow>

namespace {

// Qt tells assistive technology that a window takes no input only when it is disabled; a
// window held by a lock dialog takes none either, and says so.
class HeldWindowAccessible : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (LockDialog::holding(widget()))
            state.disabled = true;
        return state;
    }
};

// Only windows that Qt itself would describe with its plain interfaces, so that nothing
// else about them changes: classes made straight from QWidget or QMainWindow.
QAccessibleInterface* windowFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    const QMetaObject* own = object->metaObject();
    if (!widget->isWindow() || className != QLatin1String(own->className()))
        return nullptr;
    if (own->superClass() == &QWidget::staticMetaObject)
        return new HeldWindowAccessible(widget, QAccessible::Client);
    if (own->superClass() == &QMainWindow::staticMetaObject)
        return new HeldWindowAccessible(widget, QAccessible::Window);
    return nullptr;
}

// In place before any window is made, since a window's interface is made once, when first asked for.
const bool factoryInstalled = [] {
    QAccessible::installFactory(windowFactory);
    return true;
}();

} // namespace

LockDialog::LockDialog(QWidget* window)
    : QDialog(window ? window->window() : nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    Q_UNUSED(factoryInstalled);
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
}

LockDialog* LockDialog::holding(const QWidget* window)
{
    if (!window)
        return nullptr;
    for (LockDialog* dialog : window->findChildren<LockDialog*>(Qt::FindDirectChildrenOnly)) {
        if (dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

void LockDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    announceHold();
}

void LockDialog::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    announceHold();
}

void LockDialog::announceHold()
{
    QWidget* window = parentWidget();
    if (!window || !QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent event(window, changed);
    QAccessible::updateAccessibility(&event);
}
