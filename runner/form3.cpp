// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form3.h"

#include "certificatepdf.h"
#include "reviewscreen.h"
#include "shorthelp.h"

#include "geometry.h"
#include "grade.h"
#include "latinkey.h"
#include "platform.h"
#include "runnerflow.h"
#include "runstate.h"
#include "scripttext.h"
#include "threedpanel.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QShowEvent>

namespace {

const char* const NamePrompt = QT_TRANSLATE_NOOP("Form3", "PLEASE ENTER YOUR NAME FOR THE CERTIFICATE");

struct PanelLayout
{
    int left, top, width, height;
    const char* family;
    double points;
    bool bold;
};

// Panel3D1 .. Panel3D9, in twips.
constexpr std::array<PanelLayout, 9> Panels = {{
    {7440, 5520, 1815, 855, "MS Serif", 24, true},           // EXIT
    {3840, 4920, 1935, 1815, "Times New Roman", 76.5, true}, // grade letter
    {360, 5520, 1815, 855, "MS Serif", 24, true},            // PRINT
    {2280, 960, 4935, 615, "MS Serif", 18, false},           // date
    {1200, 120, 7095, 735, "MS Serif", 24, false},           // test title
    {1440, 2400, 6615, 645, "MS Serif", 18, false},          // number of questions
    {1200, 3120, 6975, 855, "MS Serif", 24, false},          // learner's name
    {1680, 1680, 6135, 615, "MS Serif", 18, false},          // elapsed time
    {600, 4080, 8415, 735, "Times New Roman", 17.25, false}, // percentage
}};

// Below the screen's own area, where a review is offered.
constexpr int StripHeight = 1080;

} // namespace

Form3::Form3(RunState& state, Platform& platform, RunnerFlow& flow, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_state(state), m_platform(platform),
      m_flow(flow)
{
    setObjectName(QStringLiteral("Form3"));
    setFixedSize(twips(9600), twips(6840));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 192));
    setPalette(pal);
    // The form takes the keys itself; its panels never hold the focus.
    setFocusPolicy(Qt::StrongFocus);
    createPanels();
    setUp();
    m_reviewItems = ReviewPlan::plan(m_state.runLog.asked(), m_state.questionTable, m_state.review);
    m_missedRows = ReviewPlan::missedRows(m_state.runLog.asked(), m_state.questionTable.size(), m_state.review);
    // Without a review the screen is as it always was; with one, a strip below holds it.
    if (reviewOffered() || m_state.practice())
        createReviewControls();
}

ReviewScreen* Form3::reviewScreen() const
{
    return m_reviewScreen;
}

bool Form3::reviewOffered() const
{
    return !m_reviewItems.empty();
}

bool Form3::practiceOffered() const
{
    return !m_missedRows.empty();
}

void Form3::createReviewControls()
{
    setFixedSize(twips(9600), twips(6840 + StripHeight));
    centreOnScreen(this);
    m_reviewNote = new ThreeDPanel(this);
    m_reviewNote->setObjectName(QStringLiteral("ReviewNote"));
    m_reviewNote->setGeometry(twipsRect(360, 6900, 8880, 375));
    m_reviewNote->setFont(platformFont(QStringLiteral("MS Serif"), 12, m_state.practice()));
    m_reviewNote->setFocusPolicy(Qt::NoFocus);
    if (m_state.practice())
        //: Result screen of a second go at the questions missed; it stays on the printed certificate.
        m_reviewNote->setCaption(tr("PRACTICE RUN: the questions missed before, asked again"));
    else if (reviewOffered())
        m_reviewNote->setCaption(tr("R: review the questions with your first answer and the right one"));
    const QFont buttonFont = platformFont(QStringLiteral("MS Serif"), 14, true);
    if (reviewOffered()) {
        m_reviewButton = new ThreeDPanel(this);
        m_reviewButton->setObjectName(QStringLiteral("ReviewButton"));
        m_reviewButton->setGeometry(twipsRect(360, 7380, 4200, 495));
        m_reviewButton->setFont(buttonFont);
        m_reviewButton->setFocusPolicy(Qt::NoFocus);
        //: Result screen: opens the review of the run. The key R works in every language; keep "(R)".
        m_reviewButton->setCaption(tr("REVIEW (R)"));
        m_reviewButton->setClickable(true);
        connect(m_reviewButton, &ThreeDPanel::clicked, this, &Form3::showReview);
    }
    if (practiceOffered()) {
        m_practiseButton = new ThreeDPanel(this);
        m_practiseButton->setObjectName(QStringLiteral("PractiseButton"));
        m_practiseButton->setGeometry(twipsRect(5040, 7380, 4200, 495));
        m_practiseButton->setFont(buttonFont);
        m_practiseButton->setFocusPolicy(Qt::NoFocus);
        //: Result screen: starts a run of only the questions missed. The key P works in every language; keep "(P)".
        m_practiseButton->setCaption(tr("Practise these again (P)"));
        m_practiseButton->setClickable(true);
        connect(m_practiseButton, &ThreeDPanel::clicked, this, &Form3::practiseMissed);
    }
}

void Form3::showReview()
{
    if (!m_reviewButton || m_reviewButton->isHidden())
        return;
    if (!m_reviewScreen) {
        m_reviewScreen = new ReviewScreen(m_state, m_reviewItems, practiceOffered(), this);
        connect(m_reviewScreen, &ReviewScreen::backRequested, this, [this] {
            m_reviewScreen->hide();
            activateWindow();
            setFocus(Qt::ActiveWindowFocusReason);
        });
        connect(m_reviewScreen, &ReviewScreen::practiseRequested, this, &Form3::practiseMissed);
    }
    m_reviewScreen->showItem(0);
    m_reviewScreen->show();
    m_reviewScreen->raise();
    m_reviewScreen->activateWindow();
}

void Form3::practiseMissed()
{
    if (!m_practiseButton || m_practiseButton->isHidden())
        return;
    if (m_reviewScreen)
        m_reviewScreen->hide();
    // This screen closes once the practice run's question screen is up.
    m_flow.practiseMissed(m_missedRows);
}

void Form3::createPanels()
{
    for (int i = 0; i < 9; ++i) {
        const PanelLayout& layout = Panels[i];
        auto* p = new ThreeDPanel(this);
        p->setObjectName(QStringLiteral("Panel3D%1").arg(i + 1));
        p->setGeometry(twipsRect(layout.left, layout.top, layout.width, layout.height));
        const QFont font = platformFont(QString::fromLatin1(layout.family), layout.points, layout.bold);
        // The title and the learner's name are written in the test's script.
        p->setFont(i == 4 || i == 6 ? scriptFont(font, m_state.codePage) : font);
        p->setFocusPolicy(Qt::NoFocus);
        m_panels[i] = p;
    }
    //: Result screen: prints the certificate and ends the program. Capitals, as the other captions of this screen.
    panel(3)->setCaption(tr("PRINT"));
    panel(3)->setClickable(true);
    //: Result screen: ends the program.
    panel(1)->setCaption(tr("EXIT"));
    panel(1)->setClickable(true);
    connect(panel(3), &ThreeDPanel::clicked, this, &Form3::printClicked);
    connect(panel(1), &ThreeDPanel::clicked, this, [this] { m_flow.endProgram(); });
}

void Form3::setUp()
{
    setWindowTitle(m_state.appTitle);
    centreOnScreen(this);

    const Grade::Outcome outcome = Grade::outcome(m_state.score, m_state.questionsChosen, m_state.questionOrdinal);
    //: Result screen: %1 is the percentage ("YOU MADE 80%, YOUR GRADE IS:"); the grade letter A to F follows in a
    //: panel of its own.
    panel(9)->setCaption(tr("YOU MADE %1, YOUR GRADE IS:").arg(outcome.mark.percent));
    panel(2)->setCaption(outcome.mark.letter);
    panel(7)->setCaption(QString());
    // A steady clock, so that a run across midnight or a clock change still shows its length.
    const qint64 elapsed = m_platform.clock.steadyMilliseconds() - m_state.startSteadyMs;
    //: Result screen: %1 is the time the run took, as 0:05:12.
    panel(8)->setCaption(tr("TOTAL TIME ELAPSED : %1").arg(Grade::elapsedText(elapsed)));
    //: Result screen: %1 is the number of questions asked.
    panel(6)->setCaption(tr("TOTAL NUMBER OF QUESTION : %1").arg(outcome.questionsShown));
    //: Result screen: %1 is the date in the system's short date format.
    panel(4)->setCaption(
        tr("TODAY'S DATE : %1").arg(QLocale::system().toString(m_platform.clock.today(), QLocale::ShortFormat)));
    panel(5)->setLayoutDirection(textDirection(m_state.appTitle, m_state.codePage));
    panel(5)->setCaption(m_state.appTitle);
}

void Form3::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    if (event->key() == Qt::Key_F1)
        ::ShowShortHelp(m_platform.dialogs, this);
    else if (event->key() == Qt::Key_F2)
        certificateWithName();
    // The letters as the same physical keys on any keyboard layout, as on the question screen.
    else if (latinLetterKey(*event) == Qt::Key_R)
        showReview();
    else if (latinLetterKey(*event) == Qt::Key_P)
        practiseMissed();
}

void Form3::closeEvent(QCloseEvent* event)
{
    // No close box: the window manager's close (Alt+F4) is refused; the program closes it itself.
    if (event->spontaneous())
        event->ignore();
    else
        QWidget::closeEvent(event);
}

void Form3::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A tool window is not always made active by the window manager; F1 and F2 must work at once.
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void Form3::certificateWithName()
{
    //: Title of the box that asks for the learner's name for the certificate.
    const QString name = m_platform.dialogs.input(this, tr(NamePrompt), tr("ENTER YOUR NAME"));
    if (name.isEmpty())
        return;
    showName(name);
    printCertificate();
    m_flow.certificatePrinted(name);
    const MsgAnswer again = m_platform.dialogs.message(this, tr("Do you want to run another session?"),
                                                       m_state.appTitle, MsgButtons::YesNo);
    if (again == MsgAnswer::Yes)
        m_flow.reloadMainWindow();
    else
        m_flow.endProgram();
}

void Form3::printClicked()
{
    const QString name = m_platform.dialogs.input(this, tr(NamePrompt), m_state.appTitle);
    showName(name);
    printCertificate();
    m_flow.certificatePrinted(name);
    m_flow.endProgram();
}

void Form3::showName(const QString& name)
{
    panel(7)->setLayoutDirection(textDirection(name, m_state.codePage));
    panel(7)->setCaption(name);
}

void Form3::printCertificate()
{
    // The buttons are not part of the certificate.
    panel(1)->hide();
    panel(3)->hide();
    for (ThreeDPanel* p : {m_reviewButton, m_practiseButton})
        if (p)
            p->hide();
    if (m_reviewNote && !m_state.practice())
        m_reviewNote->hide();
    repaint();
    QString reason;
    if (!m_platform.printer.printWindow(this, &reason))
        CertificatePdf(m_platform.dialogs, m_platform.printer, m_platform.files, m_state.appTitle).offer(this, reason);
}
