// The question screen's picks, keys and header texts.
#include "form1.h"

#include "geometry.h"
#include "markerbox.h"
#include "numbers.h"
#include "platform.h"
#include "runstate.h"
#include "shorthelp.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

namespace {

constexpr int PickGround = 13;

} // namespace

void Form1::pick(int place)
{
    MarkerBox* marker = m_markers[size_t(place - 1)];
    marker->setMark(MarkerBox::Face::Straight, paletteColour(PickGround));
    marker->show();
    const bool right = place == m_correctPosition;
    if (right) {
        const int k = int(Numbers::roundHalfEven(15.0 * m_platform.random.next()));
        marker->setMark(MarkerBox::Face::Smiling, paletteColour(std::clamp(k, 0, 15)));
    }
    if (!m_firstPickDone) {
        m_firstPickDone = true;
        if (right)
            ++m_state.score;
    }
}

void Form1::showHeaderTexts()
{
    m_platform.dialogs.message(this, m_state.introText, m_state.appTitle);
    m_platform.dialogs.message(this, m_state.helpText, m_state.appTitle);
}

void Form1::Form_KeyDown(int keyCode)
{
    if (keyCode == Qt::Key_F1) {
        showShortHelp(m_platform.dialogs, this);
        showHeaderTexts();
        return;
    }
    switch (keyCode) {
    case Qt::Key_A:
    case Qt::Key_B:
    case Qt::Key_C:
    case Qt::Key_D:
        pick(keyCode - Qt::Key_A + 1);
        break;
    case Qt::Key_N:
        Command3D5_Click(); // may end with this window closing: nothing after it
        break;
    case Qt::Key_E:
        Command3D6_Click();
        break;
    case Qt::Key_Q:
        Command3D8_Click();
        break;
    default:
        break;
    }
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    // Only keys aimed at this window: a message box it shows gets its own keys.
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this)
        return false;
    // Accepting the override keeps access letters such as Alt+A from firing as shortcuts;
    // the key press that follows comes here like any other key.
    event->accept();
    if (type == QEvent::KeyPress)
        Form_KeyDown(static_cast<QKeyEvent*>(event)->key()); // this window may be gone afterwards
    return true;
}

void Form1::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // Double clicks on the answer labels and buttons end up here too; only the background and
    // the question call up the header texts.
    QWidget* target = childAt(event->position().toPoint());
    if (!target || target == m_Label1)
        showHeaderTexts();
}
