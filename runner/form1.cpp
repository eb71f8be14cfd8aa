// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"

#include "faces.h"
#include "geometry.h"
#include "latinkey.h"
#include "markerbox.h"
#include "platform.h"
#include "questionscreenparts.h"
#include "runnerflow.h"
#include "runprogress.h"
#include "runstate.h"
#include "scripttext.h"
#include "shorthelp.h"
#include "soundrows.h"
#include "threedbutton.h"
#include "wave.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

using namespace QuestionScreenParts;

namespace {

const std::array<QRect, 4> ButtonPlaces = {{
    twipsRect(120, 2160, 735, 735),
    twipsRect(120, 3240, 735, 735),
    twipsRect(120, 4320, 735, 735),
    twipsRect(120, 5280, 735, 735),
}};

ThreeDButton* makeButton(QWidget* parent, const QString& name, const QRect& place, const QString& caption,
                         const QFont& font)
{
    auto* button = new ThreeDButton(parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setFont(font);
    button->setCaption(caption);
    return button;
}

} // namespace

Form1::Form1(RunState& state, Platform& platform, RunnerFlow& flow, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_state(state), m_platform(platform),
      m_flow(flow),
      m_run(state.practice() ? QuestionRun(state.practiceRows, platform.random)
                             : QuestionRun(std::min(state.questionCount, state.questionTable.size()), platform.random))
{
    buildWindow();
    buildControls();
    // Key preview: every key meant for this window or its controls comes here first.
    qApp->installEventFilter(this);
    Form_Load();
}

Form1::~Form1()
{
    qApp->removeEventFilter(this);
}

void Form1::buildWindow()
{
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(twips(9480), twips(6840));
    setWindowIcon(Faces::windowIcon());
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, paletteColour(1));
    setPalette(palette);
}

void Form1::buildControls()
{
    m_Label1 = makeLabel(this, QStringLiteral("Label1"), twipsRect(120, 120, 9255, 1575), QColor(255, 0, 0),
                         QColor(192, 255, 255));
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    const QFont letterFont = platformFont(questionFace(), 15.75, true);
    for (int i = 0; i < 4; ++i) {
        QLabel* label =
            makeLabel(this, QStringLiteral("Label%1").arg(i + 2), answerRect(i), windowText, QColor(255, 255, 192));
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
        m_answerLabels[size_t(i)] = label;

        const QString letter(QChar(u'A' + i));
        ThreeDButton* button = makeButton(this, QStringLiteral("Command3D%1").arg(i + 1), ButtonPlaces[size_t(i)],
                                          QStringLiteral("&") + letter, letterFont);
        button->setCaptionColour(paletteColour(9));
        m_answerButtons[size_t(i)] = button;

        auto* marker = new MarkerBox(this);
        static constexpr std::array<const char*, 4> MarkerNames = {"Picture3", "Picture4", "Picture5", "Picture6"};
        marker->setObjectName(QString::fromLatin1(MarkerNames[size_t(i)]));
        marker->setGeometry(markerRect(i));
        m_markers[size_t(i)] = marker;

        const int p = i + 1;
        connect(button, &ThreeDButton::clicked, this, [this, p] { pick(p); });
        connect(marker, &MarkerBox::clicked, this, [this, p] { pick(p); });
    }
    m_Command3D5 = makeButton(this, QStringLiteral("Command3D5"), twipsRect(1320, 6240, 2715, 495),
                              //: Button of the question screen. The key N moves on in every language and keyboard
                              //: layout: keep N as the access letter, as "(&N)" after the words if they have no N.
                              tr("&NEXT QUESTION"), platformFont(questionFace(), 12.75, true));
    m_Command3D7 = makeButton(this, QStringLiteral("Command3D7"), twipsRect(4320, 6240, 1815, 495), QString(),
                              platformFont(QStringLiteral("MS Serif"), 12, true));
    //: Button of the question screen that ends the program. The key E works in every language: keep E as the access
    //: letter, as "(&E)" after the word if it has no E.
    m_Command3D6 = makeButton(this, QStringLiteral("Command3D6"), twipsRect(6480, 6240, 2355, 495), tr("&EXIT"),
                              platformFont(questionFace(), 15.75, true));
    connect(m_Command3D5, &ThreeDButton::clicked, this, [this] { Command3D5_Click(); });
    connect(m_Command3D6, &ThreeDButton::clicked, this, [this] { Command3D6_Click(); });
}

void Form1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The first question was laid out before the window had a frame; centre it with its frame now.
    if (!m_shownOnce) {
        m_shownOnce = true;
        centreOnScreen(this);
    }
}

void Form1::closeEvent(QCloseEvent* event)
{
    // No close box: a close from the window manager (Alt+F4) would leave the run without a window.
    if (event->spontaneous())
        event->ignore();
    else
        QWidget::closeEvent(event);
}

void Form1::Form_Load()
{
    setWindowTitle(m_state.appTitle);
    centreOnScreen(this);
    const QFont labelFont = scriptFont(platformFont(questionFace(), m_state.testFontSize), m_state.codePage);
    m_Label1->setFont(labelFont);
    for (QLabel* label : m_answerLabels)
        label->setFont(labelFont);
    //: Caption over the question: %1 is the number of the question being asked.
    m_Command3D7->setCaption(tr("Question # %1").arg(m_state.questionOrdinal));
    m_run.drawQuestion();
    m_state.runLog.questionShown(m_run, m_platform.clock.steadyMilliseconds());
    showQuestion();
}

void Form1::showQuestion()
{
    showMarks();
    if (!m_run.hasQuestion())
        return;
    const QuestionRow row = m_state.questionTable.row(m_run.currentRow());
    showTestText(m_Label1, row.question);
    for (int p = 1; p <= 4; ++p)
        showTestText(m_answerLabels[size_t(p - 1)], row.answers[size_t(m_run.answerAt(p))]);
}

// A Hebrew or Arabic text reads from the right edge of its label.
void Form1::showTestText(QLabel* label, const QString& text)
{
    label->setLayoutDirection(textDirection(text, m_state.codePage));
    label->setText(text);
}

void Form1::Command3D5_Click()
{
    if (RunProgress::nextQuestion(m_state) == RunProgress::Step::Results) {
        m_flow.showResults(); // the result screen closes this window
        return;
    }
    Form_Load();
    static constexpr std::array<const char16_t*, 4> Letters = {u"A", u"B", u"C", u"D"};
    for (int i = 3; i >= 0; --i) {
        m_answerButtons[size_t(i)]->setCaptionColour(paletteColour(9));
        m_answerButtons[size_t(i)]->setCaption(QString::fromUtf16(Letters[size_t(i)]));
    }
    if (RunProgress::bringsWindowForward(m_state)) {
        show();
        raise();
        activateWindow();
    }
}

void Form1::Command3D6_Click()
{
    m_flow.endProgram();
}

void Form1::Command3D8_Click()
{
    const int row = m_run.currentRow();
    if (!SoundRows::playable(m_run.hasQuestion(), row, m_state.questionTable.size()))
        return;
    PlayWav(m_platform.media, m_state.questionTable.sound(row));
}

void Form1::pick(int place)
{
    m_state.runLog.picked(m_run, place, m_platform.clock.steadyMilliseconds());
    RunProgress::countPick(m_state, m_run.pick(place));
    showMarks();
}

void Form1::showMarks()
{
    for (int p = 1; p <= 4; ++p) {
        const Mark& mark = m_run.mark(p);
        MarkerBox* marker = m_markers[size_t(p - 1)];
        if (mark.face == MarkFace::None) {
            marker->hide();
            marker->clearMark();
        } else {
            marker->setMark(mark.face, paletteColour(mark.ground));
            marker->show();
        }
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
        ShowShortHelp(m_platform.dialogs, this);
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
        Form_KeyDown(latinLetterKey(*static_cast<QKeyEvent*>(event))); // this window may be gone afterwards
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
