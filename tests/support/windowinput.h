// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Input as the window system delivers it: to a window, where modality applies, and not
// straight to a widget, as QTest's widget functions do.
namespace WindowInput {

namespace detail {

class Counter : public QObject
{
public:
    explicit Counter(const QWidget* window) : m_window(window) {}
    int presses = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto type = event->type();
        if ((type == QEvent::KeyPress || type == QEvent::MouseButtonPress) && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == m_window)
            ++presses;
        return false;
    }

private:
    const QWidget* m_window;
};

} // namespace detail

// A click on widget, through its window.
inline void click(QWidget* widget)
{
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, widget->rect().center()));
}

// Whether a key pressed on window reaches any of its widgets. Shift alone: nothing acts on it.
inline bool takesKeys(QWidget* window)
{
    if (!window->windowHandle())
        return false;
    detail::Counter counter(window);
    qApp->installEventFilter(&counter);
    QTest::keyClick(window->windowHandle(), Qt::Key_Shift);
    qApp->removeEventFilter(&counter);
    return counter.presses > 0;
}

// The dialog open over window that is modal to it, if there is one.
inline QWidget* modalOver(const QWidget* window)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || modal->windowModality() == Qt::NonModal || !modal->parentWidget() ||
        modal->parentWidget()->window() != window)
        return nullptr;
    return modal;
}

// Held: a dialog modal to the window is open over it, and the window takes no input.
inline bool isHeld(QWidget* window)
{
    return modalOver(window) && !takesKeys(window);
}

// Free: no dialog holds it, and it takes input again.
inline bool isFree(QWidget* window)
{
    return !modalOver(window) && takesKeys(window);
}

} // namespace WindowInput
