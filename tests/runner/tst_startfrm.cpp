// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakeplatform.h"
#include "loadtest.h"
#include "pictures.h"
#include "recordingflow.h"
#include "runstate.h"
#include "startfrm.h"
#include "threedbutton.h"
#include "windowinput.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

// The main window on its own, with a fake desktop and a recording flow.
class tst_startfrm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void window();
    void titlePicture();
    void welcomeButton();
    void menuTree_data();
    void menuTree();
    void menuOrder();
    void refreshOfMarks();
    void selectionItemsKeepMarks();
    void editTestFile();
    void editorMissing();
    void exitEndsProgram();
    void continueAsksForFile();
    void helpShowsFourBoxes();

private:
    // Looks the item up by object name and gives null for an unknown one. menuTree checks for
    // that; the other tests use the result at once, so a renamed item crashes them.
    QAction* action(const QString& name) const { return m_window->findChild<QAction*>(name); }

    // Members are destroyed in reverse order: the window goes before the flow, the fake desktop
    // and the state it was built with, and the folder is removed last. Keep m_window at the end.
    std::unique_ptr<QTemporaryDir> m_dir;
    RunState m_state;
    std::unique_ptr<FakePlatform> m_fake;
    RecordingFlow m_flow;
    std::unique_ptr<startfrm> m_window;
};

// Qt Test runs this before each test function, and before each row of menuTree, so every run gets
// an empty program folder and a new window.
void tst_startfrm::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_state = RunState{};
    m_state.programFolder = m_dir->path();
    m_fake = std::make_unique<FakePlatform>(RunState::ProgramTitle);
    // The flow is the one member not built anew here, so calls recorded by the test before must be
    // dropped by hand.
    m_flow.calls.clear();
    m_window = std::make_unique<startfrm>(m_state, m_fake->platform, m_flow);
}

void tst_startfrm::cleanup()
{
    // The window goes first, while the fake it was built on still exists; problems noted during
    // its destruction are then counted too.
    m_window.reset();
    QVERIFY2(m_fake->dialogs.problems().isEmpty(), qPrintable(m_fake->dialogs.problems().join(u'\n')));
}

void tst_startfrm::window()
{
    QCOMPARE(m_window->objectName(), QStringLiteral("startfrm"));
    // The height is the picture's 383, a free row and the button's 49: 383 + 1 + 49 = 433. The
    // menu bar is not part of it and is added for the whole window below.
    QCOMPARE(m_window->centralWidget()->size(), QSize(637, 433));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    QCOMPARE(m_window->height(), 433 + m_window->menuBar()->sizeHint().height());
    const Qt::WindowFlags flags = m_window->windowFlags();
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowSystemMenuHint));
    QVERIFY(!(flags & Qt::WindowMinMaxButtonsHint));
    // Qt::Tool is made of several bits, some shared with other window types. testFlag() wants all
    // of them set, where a plain & would be content with one.
    QVERIFY(flags.testFlag(Qt::Tool)); // out of the taskbar
    QCOMPARE(m_window->palette().color(QPalette::Window), QColor(0, 0, 128));
    // The menu bar keeps the desktop's colours: black captions on dark blue cannot be read.
    QCOMPARE(m_window->menuBar()->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
    QVERIFY(!m_window->windowIcon().isNull());
    // pointSizeF() is needed here: pointSize() rounds to a whole number and would give 8.
    QCOMPARE(m_window->font().pointSizeF(), 8.25);
    QVERIFY(m_window->font().bold());
}

void tst_startfrm::titlePicture()
{
    auto* picture = m_window->findChild<QLabel*>(QStringLiteral("Picture1"));
    QVERIFY(picture);
    QCOMPARE(picture->geometry(), QRect(0, 0, 637, 383));
    // The picture is 9 columns wider and 2 rows shorter than its label, so the alignment checked
    // next decides which edge loses columns and where the spare rows fall.
    QCOMPARE(picture->pixmap().size(), QSize(646, 381));
    QVERIFY(picture->alignment().testFlag(Qt::AlignLeft) && picture->alignment().testFlag(Qt::AlignTop));
    QVERIFY(!picture->accessibleName().isEmpty());

    const QImage image = Pictures::titlePicture();
    QCOMPARE(image.size(), QSize(646, 381));
    QCOMPARE(image.format(), QImage::Format_Indexed8);
    // colorCount() counts the entries of the colour table. It is 0 for formats without one, so
    // this goes together with the indexed format above.
    QCOMPARE(image.colorCount(), 16);
    // The picture kept in the program is the drawing, pixel for pixel.
    QVERIFY(image == Pictures::drawTitlePicture());
    const QImage icon = Pictures::iconImage();
    QCOMPARE(icon.size(), QSize(32, 32));
    QCOMPARE(icon.colorCount(), 16);
}

void tst_startfrm::welcomeButton()
{
    auto* button = m_window->findChild<ThreeDButton*>(QStringLiteral("Command3D1"));
    QVERIFY(button);
    QCOMPARE(button->geometry(), QRect(0, 384, 635, 49));
    QCOMPARE(button->caption(), QStringLiteral("WELCOME "));
    // family() returns the name that was asked for, not the font found for it, so this passes on a
    // machine without that font.
    QCOMPARE(button->font().family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(button->font().pointSizeF(), 20.25);
    QVERIFY(button->font().bold());

    m_window->show();
    // The button is decoration: a click may neither open a dialog nor reach the flow.
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(m_fake->dialogs.shown().empty());
    QVERIFY(m_flow.calls.isEmpty());
}

void tst_startfrm::menuTree_data()
{
    // A row holds the object name of an item, its caption, and the object name of the menu it must
    // stand in. The separator has no row; menuOrder checks it.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("under"); // "" for the menu bar
    QTest::addColumn<bool>("checkable");

    QTest::newRow("mfile") << "mfile"
                           << "&File"
                           << "" << false;
    QTest::newRow("editfile") << "editfile"
                              << "Edit test file"
                              << "mfile" << false;
    QTest::newRow("sel") << "sel"
                         << "Enable selecting test file"
                         << "mfile" << true;
    QTest::newRow("dissel") << "dissel"
                            << "Disable selecting test file"
                            << "mfile" << true;
    QTest::newRow("mexit") << "mexit"
                           << "E&xit"
                           << "mfile" << false;
    QTest::newRow("mhelp") << "mhelp"
                           << "&Help"
                           << "" << false;
    // The same caption as its parent menu, so the two can be told apart by object name but not by
    // text.
    QTest::newRow("mhelps") << "mhelps"
                            << "&Help"
                            << "mhelp" << false;
    QTest::newRow("autohelp") << "autohelp"
                              << "Auto help"
                              << "mhelp" << true;
    QTest::newRow("mabout") << "mabout"
                            << "&About"
                            << "mhelp" << false;
    // Stands in the menu bar itself, with no menu under it: choosing it acts at once.
    QTest::newRow("mcontinue") << "mcontinue"
                               << "&Continue"
                               << "" << false;
}

void tst_startfrm::menuTree()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, under);
    QFETCH(bool, checkable);

    QAction* item = action(name);
    QVERIFY(item);
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->isCheckable(), checkable);
    // The cast gives both branches a common type, as QMenuBar* and QMenu* do not convert to each
    // other. A menu and its action share a name such as "mfile"; the type given to findChild picks
    // the right one.
    QWidget* container =
        under.isEmpty() ? static_cast<QWidget*>(m_window->menuBar()) : m_window->findChild<QMenu*>(under);
    QVERIFY(container);
    QVERIFY(container->actions().contains(item));
}

void tst_startfrm::menuOrder()
{
    auto names = [](const QList<QAction*>& actions) {
        QStringList result;
        for (QAction* a : actions)
            result << a->objectName();
        return result;
    };
    QCOMPARE(names(m_window->menuBar()->actions()), (QStringList{"mfile", "mhelp", "mcontinue"}));
    QCOMPARE(names(m_window->findChild<QMenu*>("mfile")->actions()),
             (QStringList{"editfile", "sel", "dissel", "mexit"}));
    QCOMPARE(names(m_window->findChild<QMenu*>("mhelp")->actions()),
             (QStringList{"mhelps", "autohelp", "mline1", "mabout"}));
    QVERIFY(action("mline1")->isSeparator());
    // The design state: selection enabled.
    QVERIFY(action("sel")->isChecked());
    QVERIFY(!action("dissel")->isChecked());
}

void tst_startfrm::refreshOfMarks()
{
    auto* mfile = m_window->findChild<QMenu*>(QStringLiteral("mfile"));
    // m_dir is the program folder set in init(), so this is the name under which the window looks
    // for the settings file.
    const QString settings = m_dir->filePath(QStringLiteral("quorrel.fil"));
    QFile f(settings);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("\"/tmp/x.txt\"\r\n");
    f.close();

    // Emitting the signal stands in for opening the menu: the marks are brought up to date at that
    // moment, not when the file changes.
    emit mfile->aboutToShow();
    QVERIFY(action("dissel")->isChecked());
    QVERIFY(!action("sel")->isChecked());

    // Removal also frees the name for the folder made further down.
    QVERIFY(QFile::remove(settings));
    emit mfile->aboutToShow();
    QVERIFY(!action("dissel")->isChecked());
    QVERIFY(action("sel")->isChecked());

    // Only absence enables selecting: something that cannot be opened as a file keeps it disabled.
    QVERIFY(QDir().mkpath(settings));
    emit mfile->aboutToShow();
    QVERIFY(action("dissel")->isChecked());
    QVERIFY(!action("sel")->isChecked());
}

void tst_startfrm::selectionItemsKeepMarks()
{
    // Each item opens the access dialog, which holds the main window; Cancel there changes no mark.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    for (const QString& item : {QStringLiteral("dissel"), QStringLiteral("sel")}) {
        m_fake->dialogs.answerMessage(MsgAnswer::Ok); // the temporary code is in force
        // trigger() returns while the dialog is still open, which lets the test look for it and
        // press its button. The message answer has to be queued before, since the box comes up
        // during this call.
        action(item)->trigger();
        QWidget* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // The visibility check passes over a dialog closed in the round before, which may
            // still be among the top-level widgets.
            if (w->objectName() == u"password" && w->isVisible())
                dialog = w;
        }
        QVERIFY2(dialog, qPrintable(item));
        QVERIFY(WindowInput::isHeld(m_window.get()));
        auto* cancel = dialog->findChild<QAbstractButton*>(QStringLiteral("Command2"));
        QVERIFY(cancel);
        cancel->click();
        QVERIFY(WindowInput::isFree(m_window.get()));
        // Triggering a checkable action can flip its mark by itself, so unchanged marks mean that
        // the window keeps or restores them.
        QVERIFY(!action("dissel")->isChecked());
        QVERIFY(action("sel")->isChecked());
    }
}

void tst_startfrm::editTestFile()
{
    // The first editor shows its window a few looks late; it is brought to the front then.
    m_fake->launcher.activateFailures = 3;
    QElapsedTimer timer;
    timer.start();
    action("editfile")->trigger();
    // The limit is 50 ms below the half second, to allow for timer inaccuracy.
    QVERIFY(timer.elapsed() >= 450); // each start waits half a second for the editor
    // Three failed tries and the one that succeeds make four entries, all for process 4001.
    QCOMPARE(m_fake->launcher.activated, (QList<qint64>{4001, 4001, 4001, 4001}));
    action("editfile")->trigger(); // twice starts two editors
    const QString editor = m_dir->path() + QStringLiteral("/pennick");
    QCOMPARE(m_fake->launcher.started, (QStringList{editor, editor}));
    // Each is activated by the process its start gave, and left alone once it is in front.
    QCOMPARE(m_fake->launcher.activated, (QList<qint64>{4001, 4001, 4001, 4001, 4002}));
    QVERIFY(m_fake->dialogs.shown().empty());
}

void tst_startfrm::editorMissing()
{
    m_fake->launcher.succeed = false;
    // The answer must be queued before the trigger: the message appears while the action runs.
    m_fake->dialogs.answerMessage(MsgAnswer::Ok);
    action("editfile")->trigger();
    QCOMPARE(m_fake->dialogs.shown().size(), size_t(1));
    const ShownDialog& box = m_fake->dialogs.shown().front();
    // The message has to name the full path of the editor in the desktop's own notation, and give
    // the launcher's reason as well.
    QVERIFY2(box.text.contains(QDir::toNativeSeparators(m_dir->path() + QStringLiteral("/pennick"))),
             qPrintable(box.text));
    QVERIFY(box.text.contains(m_fake->launcher.failure));
    QVERIFY(m_flow.calls.isEmpty());
}

void tst_startfrm::exitEndsProgram()
{
    action("mexit")->trigger();
    // The recording flow notes the call instead of ending the process, so the test run goes on.
    QCOMPARE(m_flow.calls, QStringList{QStringLiteral("endProgram")});
    QVERIFY(m_fake->dialogs.shown().empty());
}

void tst_startfrm::continueAsksForFile()
{
    // The new program folder has no settings file, so no test file is predefined and Continue has
    // to ask. The dialog gives back no name, and the flow must then stay uncalled.
    m_fake->dialogs.answerOpen(QString());
    action("mcontinue")->trigger();
    QCOMPARE(m_fake->dialogs.shown().size(), size_t(1));
    QCOMPARE(m_fake->dialogs.shown().front().request.title, QStringLiteral("Open Data File"));
    QVERIFY(m_flow.calls.isEmpty());
}

void tst_startfrm::helpShowsFourBoxes()
{
    // One answer for each box, queued ahead because all four appear within the single trigger
    // below.
    for (int i = 0; i < 4; ++i)
        m_fake->dialogs.answerMessage(MsgAnswer::Ok);
    action("mhelps")->trigger();
    QCOMPARE(m_fake->dialogs.shown().size(), size_t(4));
    QVERIFY(m_fake->dialogs.shown().front().text.startsWith(QStringLiteral("ZOLVEN Quorrel System #1")));
}

// Widgets need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(tst_startfrm)
#include "tst_startfrm.moc"
