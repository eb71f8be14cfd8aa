// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runnerapp.h"

#include "aboutbox.h"
#include "form1.h"
#include "form3.h"
#include "geometry.h"
#include "helptext.h"
#include "installsettings.h"
#include "platform.h"
#include "programfolder.h"
#include "runstate.h"
#include "startfor.h"
#include "startfrm.h"

#include <QApplication>
#include <QTime>
#include <QTimer>

namespace {

// Windows are unloaded later, not at once: the caller is often a handler of the window itself.
template <typename W> void unload(QPointer<W>& window)
{
    if (window) {
        window->hide();
        window->deleteLater();
    }
    window = nullptr;
}

} // namespace

RunnerApp::RunnerApp(RunState& state, Platform& platform, QString programFolder, std::function<void()> exitProcess)
    : m_state(state), m_platform(platform), m_programFolder(std::move(programFolder)),
      m_exitProcess(std::move(exitProcess)), m_recorder(platform.files, platform.clock)
{
    if (!m_exitProcess)
        m_exitProcess = [] { QCoreApplication::exit(0); };
    qApp->installEventFilter(this);
}

RunnerApp::~RunnerApp()
{
    qApp->removeEventFilter(this);
    delete m_about;
    delete m_form1;
    delete m_form3;
    delete m_main;
    delete m_backdrop;
}

Runner::startfor* RunnerApp::backdrop() const
{
    return m_backdrop;
}

startfrm* RunnerApp::mainWindow() const
{
    return m_main;
}

Form1* RunnerApp::questionScreen() const
{
    return m_form1;
}

Form3* RunnerApp::resultScreen() const
{
    return m_form3;
}

AboutBox* RunnerApp::aboutBox() const
{
    return m_about;
}

bool RunnerApp::eventFilter(QObject* watched, QEvent* event)
{
    // Some window managers offer a minimise button the runner's windows do not ask for; without a
    // taskbar button such a window could not be brought back, so it is restored at once.
    if (event->type() != QEvent::WindowStateChange || !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    if (window->isWindow() && window->isMinimized() && !(window->windowFlags() & Qt::WindowMinimizeButtonHint)) {
        QPointer<QWidget> guard(window);
        QTimer::singleShot(0, this, [guard] {
            if (guard && guard->isMinimized())
                guard->setWindowState(guard->windowState() & ~Qt::WindowMinimized);
        });
    }
    return false;
}

void RunnerApp::start()
{
    // Once for the whole run: a test is read in the code page that was in force at the start.
    const QString folder = ProgramFolder::trimmed(m_programFolder);
    const InstallSettings::CodePageSetting setting = InstallSettings::codePage(folder);
    m_state.codePage = setting.codePage;
    for (const QString& problem : InstallSettings::startProblems(folder, setting))
        m_platform.dialogs.message(nullptr, problem, QString(), MsgButtons::Ok, MsgIcon::Exclamation);
    loadMainWindow();
}

void RunnerApp::loadMainWindow()
{
    if (!m_backdrop)
        m_backdrop = new Runner::startfor;
    m_backdrop->show();

    m_state.appTitle = RunState::DefaultAppTitle;
    m_state.appVersion = RunState::DefaultAppVersion;
    m_state.programFolder = ProgramFolder::trimmed(m_programFolder);

    unload(m_main);
    m_main = new startfrm(m_state, m_platform, *this);
    connect(m_main, &startfrm::aboutRequested, this, &RunnerApp::showAbout);
    m_main->setWindowTitle(m_state.appTitle);
    m_main->show();
    centreOnScreen(m_main);

    m_platform.random.seedFromTimeOfDay();

    const QString folder = m_state.programFolder;
    const bool autoHelpOn = AutoHelp::isOn(m_platform.files, folder);
    m_main->setAutoHelpMark(autoHelpOn);
    if (autoHelpOn)
        ShowHelpText(m_main, m_platform.dialogs, folder, m_state.codePage);
}

void RunnerApp::showAbout()
{
    if (m_about) {
        m_about->show();
        m_about->raise();
        m_about->activateWindow();
        return;
    }
    // Not a child of the main window: it stays open while the main window hides.
    m_about = new AboutBox(m_state);
    m_about->show();
    centreOnScreen(m_about);
}

void RunnerApp::startRun()
{
    m_state.runLog.clear();
    m_recorder.runStarted(m_state);
    unload(m_form1);
    m_form1 = new Form1(m_state, m_platform, *this);
    m_form1->show();
    if (m_main)
        m_main->hide();
    unload(m_form3);
}

void RunnerApp::showResults()
{
    // Taken first: the result screen may already load the main window anew while it sets itself up.
    QPointer<Form1> form1 = m_form1;
    QPointer<startfrm> main = m_main;
    QPointer<Form3> oldForm3 = m_form3;
    // On the disk before the screen shows, so that a run seen finished is recorded.
    m_recorder.runFinished(m_state);
    m_state.review = InstallSettings::review(m_state.programFolder);
    m_form3 = new Form3(m_state, m_platform, *this);
    m_form3->show();
    tellRecordingFailure(m_form3);
    unload(oldForm3);
    if (m_form1 == form1)
        m_form1 = nullptr;
    if (m_main == main)
        m_main = nullptr;
    unload(form1);
    unload(main);
}

void RunnerApp::practiseMissed(const std::vector<int>& rows)
{
    if (rows.empty())
        return;
    // The same test, loaded already: only its run's values start again.
    m_state.practiceRows = rows;
    m_state.questionsChosen = int(rows.size());
    m_state.questionOrdinal = 1;
    m_state.score = 0;
    const QTime now = m_platform.clock.timeOfDay();
    m_state.startTime = QTime(now.hour(), now.minute(), now.second());
    m_state.startSteadyMs = m_platform.clock.steadyMilliseconds();
    startRun();
}

void RunnerApp::reloadMainWindow()
{
    loadMainWindow();
}

void RunnerApp::certificatePrinted(const QString& name)
{
    m_recorder.certificatePrinted(name);
    tellRecordingFailure(m_form3);
}

void RunnerApp::tellRecordingFailure(QWidget* parent)
{
    const QString failure = m_recorder.takeFailure();
    if (!failure.isEmpty())
        m_platform.dialogs.message(parent, failure, m_state.appTitle, MsgButtons::Ok, MsgIcon::Exclamation);
}

void RunnerApp::endProgram()
{
    // Leaving the question screen ends its run early; the record says after how many questions.
    if (m_form1 && m_recorder.recording())
        m_recorder.runLeft(m_state);
    m_ended = true;
    unload(m_about);
    unload(m_form1);
    unload(m_form3);
    unload(m_main);
    unload(m_backdrop);
    // Whatever else is still up, such as the access dialog.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    m_exitProcess();
}
