// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startfrm.h"

#include "geometry.h"
#include "helptext.h"
#include "loadtest.h"
#include "menuswitches.h"
#include "pictures.h"
#include "platform.h"
#include "programfolder.h"
#include "runnerflow.h"
#include "runstate.h"
#include "settingsfile.h"
#include "threedbutton.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

namespace {

// How long "Edit test file" lets the editor come up before the runner takes input again.
constexpr int EditorStartWaitMs = 500;
// The editor's window is brought to the front as soon as it shows; a slow start is
// waited for this long, looking this often.
constexpr int EditorShowLimitMs = 10'000;
constexpr int EditorLookMs = 50;

} // namespace

QSize startfrm::clientSize()
{
    return {twips(9555), twips(6495)};
}

startfrm::startfrm(RunState& state, Platform& platform, RunnerFlow& flow, QWidget* parent)
    // No system menu and no close button: E&xit is the only way out. A tool window stays out of the taskbar.
    : QMainWindow(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_state(state),
      m_platform(platform), m_flow(flow)
{
    setObjectName(QStringLiteral("startfrm"));
    setWindowIcon(Pictures::windowIcon());
    setFont(platformFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, backColour());
    setPalette(pal);
    setAutoFillBackground(true);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(clientSize());
    setCentralWidget(client);

    m_Picture1 = new QLabel(client);
    m_Picture1->setObjectName(QStringLiteral("Picture1"));
    m_Picture1->setGeometry(0, 0, clientSize().width(), twips(5745));
    m_Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette picturePal = m_Picture1->palette();
    picturePal.setColor(QPalette::Window, QApplication::palette().color(QPalette::Base));
    m_Picture1->setPalette(picturePal);
    m_Picture1->setAutoFillBackground(true);
    // The label shows the picture from its top-left corner and cuts off what it cannot hold.
    m_Picture1->setPixmap(QPixmap::fromImage(Pictures::titlePicture(m_Picture1->devicePixelRatioF())));
    m_Picture1->setAccessibleName(tr("Quorrel system #1 title picture"));

    m_Command3D1 = new ThreeDButton(client);
    m_Command3D1->setObjectName(QStringLiteral("Command3D1"));
    m_Command3D1->setGeometry(twipsRect(0, 5760, 9525, 735));
    m_Command3D1->setFont(platformFont(QStringLiteral("Times New Roman"), 20.25, true));
    //: Caption of the big button of the main window, a greeting; it does nothing when clicked.
    m_Command3D1->setCaption(tr("WELCOME "));

    buildMenus();
    // The menu bar keeps the desktop's look, not the window's dark blue.
    menuBar()->setFont(QApplication::font());
    // Each role set one by one: a palette with nothing set of its own would inherit the window's.
    QPalette menuPal = menuBar()->palette();
    const QPalette desktop = QApplication::palette();
    for (auto role : {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText, QPalette::Base,
                      QPalette::Text, QPalette::Highlight, QPalette::HighlightedText})
        menuPal.setColor(role, desktop.color(role));
    menuBar()->setPalette(menuPal);
    menuBar()->setAutoFillBackground(true);
    setFixedSize(clientSize().width(), clientSize().height() + menuBar()->sizeHint().height());
    setSelectingDisabled(false);
}

void startfrm::buildMenus()
{
    auto named = [](QAction* action, const char* name) {
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };

    m_mfile = menuBar()->addMenu(tr("&File"));
    m_mfile->setObjectName(QStringLiteral("mfile"));
    named(m_mfile->menuAction(), "mfile");
    m_editfile = named(m_mfile->addAction(tr("Edit test file")), "editfile");
    m_sel = named(m_mfile->addAction(tr("Enable selecting test file")), "sel");
    m_dissel = named(m_mfile->addAction(tr("Disable selecting test file")), "dissel");
    m_mexit = named(m_mfile->addAction(tr("E&xit")), "mexit");
    m_sel->setCheckable(true);
    m_dissel->setCheckable(true);

    m_mhelp = menuBar()->addMenu(tr("&Help"));
    m_mhelp->setObjectName(QStringLiteral("mhelp"));
    named(m_mhelp->menuAction(), "mhelp");
    m_mhelps = named(m_mhelp->addAction(tr("&Help")), "mhelps");
    //: Menu item with a check mark: show the help when the program starts.
    m_autohelp = named(m_mhelp->addAction(tr("Auto help")), "autohelp");
    m_autohelp->setCheckable(true);
    m_mline1 = named(m_mhelp->addSeparator(), "mline1");
    m_mabout = named(m_mhelp->addAction(tr("&About")), "mabout");

    m_mcontinue = named(menuBar()->addAction(tr("&Continue")), "mcontinue");

    connect(m_mfile, &QMenu::aboutToShow, this, &startfrm::refreshMarks);
    connect(m_editfile, &QAction::triggered, this, &startfrm::editTestFile);
    connect(m_sel, &QAction::triggered, this, [this] { selectionChosen(SelectionRequest::Enable); });
    connect(m_dissel, &QAction::triggered, this, [this] { selectionChosen(SelectionRequest::Disable); });
    connect(m_mexit, &QAction::triggered, this, [this] { m_flow.endProgram(); });
    connect(m_mhelps, &QAction::triggered, this,
            [this] { ShowHelpText(this, m_platform.dialogs, m_state.programFolder, m_state.codePage); });
    connect(m_autohelp, &QAction::triggered, this, &startfrm::autoHelpChosen);
    connect(m_mabout, &QAction::triggered, this, &startfrm::aboutRequested);
    connect(m_mcontinue, &QAction::triggered, this, [this] { Continue(m_state, m_platform, m_flow, this); });
}

void startfrm::closeEvent(QCloseEvent* event)
{
    // No closing from the title bar or the keyboard: the program would go on without a window.
    if (event->spontaneous())
        event->ignore();
    else
        QMainWindow::closeEvent(event);
}

void startfrm::setSelectingDisabled(bool disabled)
{
    m_selectionDisabled = disabled;
    m_dissel->setChecked(disabled);
    m_sel->setChecked(!disabled);
}

void startfrm::refreshMarks()
{
    setSelectingDisabled(SettingsFile::selectingDisabled(m_platform.files, m_state.programFolder));
}

void startfrm::setAutoHelpMark(bool on)
{
    m_autoHelpOn = on;
    m_autohelp->setChecked(on);
}

void startfrm::editTestFile()
{
    const QString program = ProgramFolder::file(m_state.programFolder, ProgramFolder::editorProgramName());
    QString error;
    qint64 pid = 0;
    if (!m_platform.launcher.start(program, &error, &pid)) {
        m_platform.dialogs.message(
            this,
            tr("The test file editor %1 could not be started: %2.").arg(QDir::toNativeSeparators(program), error));
        return;
    }
    bringToFront(pid);
    // Menu commands may run during the wait, even one that unloads this window, so nothing of it is
    // touched afterwards.
    QEventLoop wait;
    QTimer::singleShot(EditorStartWaitMs, &wait, &QEventLoop::quit);
    wait.exec();
}

void startfrm::bringToFront(qint64 pid)
{
    // Owned by this window: if it is unloaded, nobody is left to want the editor in front of it.
    auto* look = new QTimer(this);
    look->setInterval(EditorLookMs);
    QElapsedTimer since;
    since.start();
    connect(look, &QTimer::timeout, this, [this, look, pid, since] {
        if (m_platform.launcher.activate(pid) || since.hasExpired(EditorShowLimitMs))
            look->deleteLater();
    });
    look->start();
}

void startfrm::selectionChosen(SelectionRequest request)
{
    // The marks change only when the access dialog succeeds, not because the item was clicked.
    setSelectingDisabled(m_selectionDisabled);
    QPointer<startfrm> self(this);
    showAccessDialog(this, m_state, m_platform, request, [self](SelectionRequest made) {
        if (self)
            self->setSelectingDisabled(made == SelectionRequest::Disable);
    });
}

void startfrm::autoHelpChosen()
{
    // The item has already flipped its own mark; what counts is the state before the click.
    const bool wasOn = m_autoHelpOn;
    const SwitchOutcome outcome = AutoHelpSwitch::flip(m_platform.files, m_state.programFolder, wasOn);
    setAutoHelpMark(outcome.done ? !wasOn : wasOn);
    if (!outcome.message.isEmpty())
        m_platform.dialogs.message(this, outcome.message);
}
