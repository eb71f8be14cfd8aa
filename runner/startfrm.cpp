#include "startfrm.h"

#include "accesslock.h"
#include "geometry.h"
#include "helptext.h"
#include "loadtest.h"
#include "pictures.h"
#include "platform.h"
#include "programfolder.h"
#include "runnerflow.h"
#include "runstate.h"
#include "threedbutton.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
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

    Picture1 = new QLabel(client);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(0, 0, clientSize().width(), twips(5745));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette picturePal = Picture1->palette();
    picturePal.setColor(QPalette::Window, QApplication::palette().color(QPalette::Base));
    Picture1->setPalette(picturePal);
    Picture1->setAutoFillBackground(true);
    // The label shows the picture from its top-left corner and cuts off what it cannot hold.
    Picture1->setPixmap(QPixmap::fromImage(Pictures::titlePicture()));
    Picture1->setAccessibleName(QStringLiteral("Quorrel system #1 title picture"));

    Command3D1 = new ThreeDButton(client);
    Command3D1->setObjectName(QStringLiteral("Command3D1"));
    Command3D1->setGeometry(twipsRect(0, 5760, 9525, 735));
    Command3D1->setFont(platformFont(QStringLiteral("Times New Roman"), 20.25, true));
    Command3D1->setCaption(QStringLiteral("WELCOME "));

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
    setSelectionMarks(false);
}

void startfrm::buildMenus()
{
    auto named = [](QAction* action, const char* name) {
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };

    mfile = menuBar()->addMenu(QStringLiteral("&File"));
    mfile->setObjectName(QStringLiteral("mfile"));
    named(mfile->menuAction(), "mfile");
    editfile = named(mfile->addAction(QStringLiteral("Edit test file")), "editfile");
    sel = named(mfile->addAction(QStringLiteral("Enable selecting test file")), "sel");
    dissel = named(mfile->addAction(QStringLiteral("Disable selecting test file")), "dissel");
    mexit = named(mfile->addAction(QStringLiteral("E&xit")), "mexit");
    sel->setCheckable(true);
    dissel->setCheckable(true);

    mhelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mhelp->setObjectName(QStringLiteral("mhelp"));
    named(mhelp->menuAction(), "mhelp");
    mhelps = named(mhelp->addAction(QStringLiteral("&Help")), "mhelps");
    autohelp = named(mhelp->addAction(QStringLiteral("Auto help")), "autohelp");
    autohelp->setCheckable(true);
    mline1 = named(mhelp->addSeparator(), "mline1");
    mabout = named(mhelp->addAction(QStringLiteral("&About")), "mabout");

    mcontinue = named(menuBar()->addAction(QStringLiteral("&Continue")), "mcontinue");

    connect(mfile, &QMenu::aboutToShow, this, &startfrm::refreshMarks);
    connect(editfile, &QAction::triggered, this, &startfrm::editTestFile);
    connect(sel, &QAction::triggered, this, [this] { selectionChosen(false); });
    connect(dissel, &QAction::triggered, this, [this] { selectionChosen(true); });
    connect(mexit, &QAction::triggered, this, [this] { m_flow.endProgram(); });
    connect(mhelps, &QAction::triggered, this,
            [this] { ShowHelpText(this, m_platform.dialogs, m_state.programFolder, m_state.codePage); });
    connect(autohelp, &QAction::triggered, this, &startfrm::autoHelpChosen);
    connect(mabout, &QAction::triggered, this, &startfrm::aboutRequested);
    connect(mcontinue, &QAction::triggered, this, [this] { Continue(m_state, m_platform, m_flow, this); });
}

void startfrm::closeEvent(QCloseEvent* event)
{
    // No closing from the title bar or the keyboard: the program would go on without a window.
    if (event->spontaneous())
        event->ignore();
    else
        QMainWindow::closeEvent(event);
}

void startfrm::setSelectionMarks(bool disabled)
{
    m_selectionDisabled = disabled;
    dissel->setChecked(disabled);
    sel->setChecked(!disabled);
}

void startfrm::refreshMarks()
{
    const QString path =
        ProgramFolder::file(m_state.programFolder, QString::fromLatin1(ProgramFolder::SettingsFileName));
    QFile file(path);
    // A FIFO of that name would block the open.
    setSelectionMarks(QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly));
}

void startfrm::setAutoHelpMark(bool on)
{
    m_autoHelpOn = on;
    autohelp->setChecked(on);
}

void startfrm::editTestFile()
{
    const QString program = ProgramFolder::file(m_state.programFolder, ProgramFolder::editorProgramName());
    QString error;
    qint64 pid = 0;
    if (!m_platform.launcher.start(program, &error, &pid)) {
        m_platform.dialogs.message(this, QStringLiteral("The test file editor %1 could not be started: %2.")
                                             .arg(QDir::toNativeSeparators(program), error));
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

void startfrm::selectionChosen(bool disable)
{
    // The marks change only when the access dialog succeeds, not because the item was clicked.
    setSelectionMarks(m_selectionDisabled);
    QPointer<startfrm> self(this);
    showAccessDialog(this, m_state, m_platform, disable ? SelectionRequest::Disable : SelectionRequest::Enable,
                     [self](bool disabled) {
                         if (self)
                             self->setSelectionMarks(disabled);
                     });
}

void startfrm::autoHelpChosen()
{
    // The item has already flipped its own mark; what counts is the state before the click.
    const bool wasOn = m_autoHelpOn;
    QString error;
    if (!wasOn) {
        if (!AutoHelp::switchOn(m_state.programFolder, &error)) {
            setAutoHelpMark(false);
            m_platform.dialogs.message(
                this, QStringLiteral("Auto help stays off: the file %1 could not be deleted (%2).")
                          .arg(QDir::toNativeSeparators(AutoHelp::markerFile(m_state.programFolder)), error));
            return;
        }
        setAutoHelpMark(true);
        return;
    }
    if (!AutoHelp::switchOff(m_state.programFolder, &error)) {
        setAutoHelpMark(true);
        m_platform.dialogs.message(
            this, QStringLiteral("Auto help stays on: the file %1 could not be created (%2).")
                      .arg(QDir::toNativeSeparators(AutoHelp::markerFile(m_state.programFolder)), error));
        return;
    }
    setAutoHelpMark(false);
}
