// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reviewscreen.h"

#include "geometry.h"
#include "markerbox.h"
#include "questionscreenparts.h"
#include "runstate.h"
#include "scripttext.h"
#include "threedbutton.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>

using namespace QuestionScreenParts;

namespace {

// The ground of the face on the right answer; the first pick, when wrong, has the question
// screen's pick ground.
constexpr int RightGround = 10;

const std::array<QRect, 4> LetterPlaces = {{
    twipsRect(120, 1920, 735, 315),
    twipsRect(120, 3000, 735, 315),
    twipsRect(120, 4080, 735, 315),
    twipsRect(120, 5160, 735, 315),
}};

ThreeDButton* makeButton(QWidget* parent, const QString& name, const QRect& place, const QString& caption)
{
    auto* button = new ThreeDButton(parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setFont(platformFont(questionFace(), 12.75, true));
    button->setCaption(caption);
    return button;
}

QString letter(int place)
{
    return QString(QChar(u'A' + place - 1));
}

} // namespace

ReviewScreen::ReviewScreen(const RunState& state, std::vector<ReviewItem> items, bool practiceOffered,
                           QWidget* resultScreen)
    : QWidget(resultScreen, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_items(std::move(items)),
      m_practiceOffered(practiceOffered), m_codePage(state.codePage)
{
    setObjectName(QStringLiteral("ReviewScreen"));
    //: Title of the review window after a run; %1 is the test's title.
    setWindowTitle(tr("Review - %1").arg(state.appTitle));
    setWindowModality(Qt::WindowModal);
    setFixedSize(twips(9480), twips(7440));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, paletteColour(1));
    setPalette(palette);
    buildControls(state);
    showItem(0);
}

void ReviewScreen::buildControls(const RunState& state)
{
    const QFont textFont = scriptFont(platformFont(questionFace(), state.testFontSize), state.codePage);
    m_Label1 = makeLabel(this, QStringLiteral("Label1"), twipsRect(120, 120, 9255, 1575), QColor(255, 0, 0),
                         QColor(192, 255, 255));
    m_Label1->setFont(textFont);
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    for (int i = 0; i < 4; ++i) {
        QLabel* label =
            makeLabel(this, QStringLiteral("Label%1").arg(i + 2), answerRect(i), windowText, QColor(255, 255, 192));
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
        label->setFont(textFont);
        m_answers[size_t(i)] = label;

        QLabel* mark = makeLabel(this, QStringLiteral("Letter%1").arg(i + 1), LetterPlaces[size_t(i)],
                                 paletteColour(15), paletteColour(1));
        mark->setFont(platformFont(questionFace(), 15.75, true));
        mark->setAlignment(Qt::AlignCenter);
        mark->setText(letter(i + 1));
        m_letters[size_t(i)] = mark;

        auto* marker = new MarkerBox(this);
        marker->setObjectName(QStringLiteral("Marker%1").arg(i + 1));
        marker->setGeometry(markerRect(i));
        m_markers[size_t(i)] = marker;
    }
    const QFont lineFont = platformFont(questionFace(), 12.75, true);
    m_position = makeLabel(this, QStringLiteral("ReviewPosition"), twipsRect(120, 6240, 2880, 375), paletteColour(15),
                           paletteColour(1));
    m_position->setFont(lineFont);
    m_verdict = makeLabel(this, QStringLiteral("ReviewVerdict"), twipsRect(3120, 6240, 6255, 375), paletteColour(14),
                          paletteColour(1));
    m_verdict->setFont(lineFont);
    //: Review after a run: shows the question before. Keep P as the access letter.
    m_previous = makeButton(this, QStringLiteral("ReviewPrevious"), twipsRect(120, 6780, 1935, 495), tr("P&REVIOUS"));
    //: Review after a run: shows the next question.
    m_next = makeButton(this, QStringLiteral("ReviewNext"), twipsRect(2160, 6780, 1575, 495), tr("&NEXT"));
    //: Review after a run, on its last question: starts a run of only the questions missed.
    m_practise = makeButton(this, QStringLiteral("ReviewPractise"), twipsRect(3840, 6780, 2895, 495),
                            tr("&Practise these again"));
    //: Review after a run: back to the result screen.
    m_back = makeButton(this, QStringLiteral("ReviewBack"), twipsRect(6840, 6780, 2535, 495), tr("&BACK TO RESULT"));
    for (ThreeDButton* b : {m_previous, m_next, m_practise, m_back})
        b->setCaptionColour(paletteColour(9));
    m_previous->setAccessibleDescription(tr("Left arrow or Page Up"));
    m_next->setAccessibleDescription(tr("Right arrow or Page Down"));
    m_back->setAccessibleDescription(tr("Escape"));
    for (ThreeDButton* b : {m_previous, m_next, m_practise, m_back})
        b->installEventFilter(this);
    connect(m_previous, &ThreeDButton::clicked, this, [this] { showItem(m_current - 1); });
    connect(m_next, &ThreeDButton::clicked, this, [this] { showItem(m_current + 1); });
    connect(m_practise, &ThreeDButton::clicked, this, &ReviewScreen::practiseRequested);
    connect(m_back, &ThreeDButton::clicked, this, &ReviewScreen::backRequested);
}

QString ReviewScreen::markText(const ReviewItem& item, int place) const
{
    const bool picked = item.firstPick == place;
    const bool right = item.rightPlace == place;
    if (picked && right)
        //: Review: what a screen reader says after an answer that was picked first and is right.
        return tr("your first answer, right");
    if (picked)
        return tr("your first answer");
    if (right)
        return tr("the right answer");
    return {};
}

void ReviewScreen::showItem(int index)
{
    if (m_items.empty())
        return;
    m_current = std::clamp(index, 0, count() - 1);
    const ReviewItem& item = m_items[size_t(m_current)];
    // A Hebrew or Arabic text reads from the right edge of its label.
    m_Label1->setLayoutDirection(textDirection(item.question, m_codePage));
    m_Label1->setText(item.question);
    for (int p = 1; p <= 4; ++p) {
        QLabel* label = m_answers[size_t(p - 1)];
        label->setLayoutDirection(textDirection(item.answers[size_t(p - 1)], m_codePage));
        label->setText(item.answers[size_t(p - 1)]);
        const QString mark = markText(item, p);
        // The name is the answer as shown; the description says where it stands and what it was.
        //: Review: what a screen reader says of an answer: its letter, then what it was, if anything.
        label->setAccessibleDescription(mark.isEmpty() ? tr("Answer %1").arg(letter(p))
                                                       : tr("Answer %1, %2").arg(letter(p), mark));
        MarkerBox* marker = m_markers[size_t(p - 1)];
        if (p == item.rightPlace) {
            marker->setMark(MarkFace::Smiling, paletteColour(RightGround));
            marker->show();
        } else if (p == item.firstPick) {
            marker->setMark(MarkFace::Straight, paletteColour(QuestionRun::PickGround));
            marker->show();
        } else {
            marker->clearMark();
            marker->hide();
        }
        marker->setAccessibleName(mark);
        marker->setAccessibleDescription(mark);
    }
    //: Review: %1 is the question's number in the run, %2 and %3 where it stands in the review.
    m_position->setText(tr("Question # %1 (%2 of %3)").arg(item.ordinal).arg(m_current + 1).arg(count()));
    QString verdict;
    if (item.firstPick == 0)
        //: Review: the question had no pick; %1 is the letter of the right answer.
        verdict = tr("Not answered. The right answer: %1").arg(letter(item.rightPlace));
    else if (item.firstPickRight())
        verdict = tr("Your first answer, %1, was right.").arg(letter(item.firstPick));
    else
        //: Review: %1 the letter picked first, %2 the letter of the right answer.
        verdict =
            tr("Your first answer: %1. The right answer: %2").arg(letter(item.firstPick), letter(item.rightPlace));
    m_verdict->setText(verdict);
    const bool last = m_current == count() - 1;
    m_previous->setEnabled(m_current > 0);
    m_next->setEnabled(!last);
    m_practise->setVisible(last && m_practiceOffered);
    QWidget* focus = focusWidget();
    if (!focus || !focus->isEnabled() || !focus->isVisible())
        (last ? m_back : m_next)->setFocus();
}

bool ReviewScreen::eventFilter(QObject* watched, QEvent* event)
{
    // The moving keys act whichever button has the focus: a button would take the arrows for itself.
    if (event->type() == QEvent::KeyPress && moves(static_cast<QKeyEvent*>(event)->key())) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool ReviewScreen::moves(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_PageUp:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        return true;
    default:
        return false;
    }
}

void ReviewScreen::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        showItem(m_current - 1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        showItem(m_current + 1);
        break;
    case Qt::Key_Home:
        showItem(0);
        break;
    case Qt::Key_End:
        showItem(count() - 1);
        break;
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        emit backRequested();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ReviewScreen::closeEvent(QCloseEvent* event)
{
    // The window manager's close goes back to the result screen, as Escape does.
    if (event->spontaneous()) {
        event->ignore();
        emit backRequested();
        return;
    }
    QWidget::closeEvent(event);
}

void ReviewScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    centreOnScreen(this);
    activateWindow();
}
