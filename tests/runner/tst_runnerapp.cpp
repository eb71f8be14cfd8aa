// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aboutbox.h"
#include "fakeplatform.h"
#include "form1.h"
#include "form3.h"
#include "recordparser.h"
#include "runner/startfor.h"
#include "runnerapp.h"
#include "runstate.h"
#include "startfrm.h"
#include "testfilebuilder.h"
#include "threedpanel.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

// The application object: the load sequence, the hand-overs between the windows, the about box.
class tst_RunnerApp : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void loadSequence();
    void autoHelpAcrossLoads();
    void continueStartsRun();
    void runFromStartToAnotherSession();
    void twoRunsAsTheLearnerGoes();
    void endProgramClosesEverything();
    void practiceRunRecorded();
    void recordingFailureToldOnceTheResultScreenIsUp();
    void windowManagerCloseRefused_data();
    void windowManagerCloseRefused();
    void windowManagerMinimiseUndone_data() { windowManagerCloseRefused_data(); }
    void windowManagerMinimiseUndone();
    void aboutBox();
    void aboutShowsTitleOfCancelledLoad();
    void aboutOkFlatGreen_data();
    void aboutOkFlatGreen();
    void codePageSetting_data();
    void codePageSetting();

private:
    // deleteLater() leaves an object alive until an event loop gets to it, and the tests call
    // straight through without one. Sending the pending DeferredDelete events by hand lets a test
    // see which windows are really gone. The null receiver stands for all objects.
    void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Looks in the main window of the moment, so the action found after a reload belongs to the
    // new window. It needs a main window: once the result screen has replaced it, mainWindow() is
    // null and this would call findChild on nothing.
    QAction* action(const QString& name) const { return m_app->mainWindow()->findChild<QAction*>(name); }
    QWidget* openWindow(const QString& name);

    std::unique_ptr<QTemporaryDir> m_dir;
    // Shared with the application object: tests read from it what the program set, and write to it
    // to put the program in a state without going through the dialogs.
    RunState m_state;
    std::unique_ptr<FakePlatform> m_fake;
    // Counts calls of the exit callback handed to RunnerApp. Since the callback just counts, the
    // test carries on after the program has ended and can look at what is left.
    int m_exits = 0;
    // Declared last so that it is destroyed first, while the state and the platform it was built
    // on still exist.
    std::unique_ptr<RunnerApp> m_app;
};

// Runs before every test function and every data row. One test object serves them all, so folder,
// state, fake and counter are made new here, and the application object last because it is built
// from the others.
void tst_RunnerApp::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_state = RunState{};
    m_fake = std::make_unique<FakePlatform>(RunState::ProgramTitle);
    m_exits = 0;
    // A trailing separator is dropped from the program folder.
    m_app = std::make_unique<RunnerApp>(m_state, m_fake->platform, m_dir->path() + u'/', [this] { ++m_exits; });
}

void tst_RunnerApp::cleanup()
{
    // The application and its windows have to go while this test's fake and state are still in
    // place; the next init() replaces both.
    m_app.reset();
    flushDeletes();
    // Anything the fake dialogs noted as a problem during the test fails it here, with the whole
    // list as the message.
    QVERIFY2(m_fake->dialogs.problems().isEmpty(), qPrintable(m_fake->dialogs.problems().join(u'\n')));
    // currentTestFunction() still names the test just run. Any other test that ends the program
    // must put m_exits back to 0 itself, or this comparison fails.
    QCOMPARE(m_exits, QString::fromLatin1(QTest::currentTestFunction()) == u"endProgramClosesEverything" ? 1 : 0);
}

void tst_RunnerApp::loadSequence()
{
    m_fake->dialogs.setAutoAcceptOk(true);
    bool backdropUpDuringHelp = false;
    // The callback runs while start() is still inside the help, so it catches the state of the
    // windows at that moment. A check after start() could not tell whether they came up before or
    // after the boxes.
    m_fake->dialogs.answerMessage([&](const ShownDialog&) {
        backdropUpDuringHelp = m_app->backdrop()->isVisible() && m_app->mainWindow()->isVisible();
        return MsgAnswer::Ok;
    });
    m_app->start();

    Runner::startfor* backdrop = m_app->backdrop();
    QVERIFY(backdrop && backdrop->isVisible());
    QVERIFY(!backdrop->isEnabled());
    QVERIFY(backdrop->windowState().testFlag(Qt::WindowMaximized));
    QVERIFY(backdrop->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(backdrop->windowFlags().testFlag(Qt::Tool));
    QCOMPARE(backdrop->palette().color(QPalette::Window), QColor(192, 192, 192));

    startfrm* main = m_app->mainWindow();
    QVERIFY(main && main->isVisible());
    QCOMPARE(main->windowTitle(), QStringLiteral("Quorrel system #1"));
    QCOMPARE(m_state.appTitle, QStringLiteral("Quorrel system #1"));
    QCOMPARE(m_state.appVersion, QStringLiteral(" Ver. 2.00"));
    QCOMPARE(m_state.programFolder, m_dir->path());
    // The random numbers are seeded once for each load of the main window; a reload takes the
    // count to 2.
    QCOMPARE(m_fake->random.seeds(), 1);

    // No marker file: the four help boxes, with the main window already up behind them.
    QCOMPARE(m_fake->dialogs.shown().size(), size_t(4));
    QVERIFY(backdropUpDuringHelp);
    QVERIFY(action("autohelp")->isChecked());
    QVERIFY(action("sel")->isChecked());
}

void tst_RunnerApp::autoHelpAcrossLoads()
{
    m_fake->dialogs.setAutoAcceptOk(true);
    m_app->start();
    QCOMPARE(m_fake->dialogs.shown().size(), size_t(4));

    // Switches the automatic help off. The choice must outlast the window: after the reload a new
    // main window has to find it and show neither the boxes nor the check mark.
    action("autohelp")->trigger();
    // Drops the four boxes of the first load. The later counts, 0 and then 4, rest on this list
    // being empty from here on.
    m_fake->dialogs.clearShown();
    m_state.appTitle = QStringLiteral("Algebra"); // as a run leaves it
    m_app->reloadMainWindow();
    flushDeletes();
    QVERIFY(m_fake->dialogs.shown().empty());
    QVERIFY(!action("autohelp")->isChecked());
    QCOMPARE(m_app->mainWindow()->windowTitle(), QStringLiteral("Quorrel system #1"));
    QCOMPARE(m_fake->random.seeds(), 2);

    action("autohelp")->trigger();
    m_app->reloadMainWindow();
    QCOMPARE(m_fake->dialogs.shown().size(), size_t(4));
    QVERIFY(action("autohelp")->isChecked());
}

void tst_RunnerApp::continueStartsRun()
{
    m_fake->dialogs.setAutoAcceptOk(true);
    m_app->start();
    const QString path = m_dir->filePath(QStringLiteral("five.txt"));
    QVERIFY(writeTestFile(path, numberedTest(5)));
    // The answers are laid in before the action is triggered, because the file box and the count
    // box are both answered inside trigger().
    m_fake->dialogs.answerOpen(path).answerInput(QStringLiteral("3"));

    action("mcontinue")->trigger();

    QVERIFY(m_app->questionScreen() && m_app->questionScreen()->isVisible());
    // The main window is hidden for the run, not yet destroyed; it goes when the result screen
    // takes over.
    QVERIFY(!m_app->mainWindow()->isVisible());
    // 3 of the 5 questions in the file, as typed in the count box.
    QCOMPARE(m_state.questionsChosen, std::optional<int>(3));
    QCOMPARE(m_state.appTitle, QStringLiteral("Numbered"));
}

void tst_RunnerApp::runFromStartToAnotherSession()
{
    m_fake->dialogs.setAutoAcceptOk(true);
    m_app->start();
    // A QPointer turns null when its object is destroyed, so the checks below can tell a hidden
    // window from a deleted one.
    QPointer<startfrm> firstMain = m_app->mainWindow();

    // Started directly, with no test loaded: only the passing from window to window matters here.
    m_app->startRun();
    QPointer<Form1> form1 = m_app->questionScreen();
    QVERIFY(form1 && form1->isVisible());
    QVERIFY(!firstMain->isVisible());
    QVERIFY(m_app->backdrop()->isVisible());

    // Closes both the question screen and the hidden main window. They are deleted later, hence
    // the flush before the pointers are checked.
    m_app->showResults();
    QPointer<Form3> form3 = m_app->resultScreen();
    QVERIFY(form3 && form3->isVisible());
    flushDeletes();
    QVERIFY(!form1);
    QVERIFY(!firstMain);
    QVERIFY(!m_app->mainWindow());

    // Yes to another session: the main window loads afresh while the result screen stays.
    m_app->reloadMainWindow();
    QVERIFY(m_app->mainWindow() && m_app->mainWindow()->isVisible());
    QVERIFY(form3 && form3->isVisible());

    // The start of a run is also what closes a result screen left open from the run before.
    m_app->startRun();
    flushDeletes();
    QVERIFY(!form3);
    QVERIFY(m_app->questionScreen()->isVisible());
}

// Through the windows' own keys and boxes: a run, the certificate, Yes, a second F2 on the
// result screen left open, and a second run that starts afresh and closes that screen.
void tst_RunnerApp::twoRunsAsTheLearnerGoes()
{
    m_fake->dialogs.setAutoAcceptOk(true); // the help boxes at every load of the main window
    m_app->start();
    const QString path = m_dir->filePath(QStringLiteral("two.txt"));
    QVERIFY(writeTestFile(path, numberedTest(2)));
    // Question 1: row 0, rotation 0 (right answer at A), then the ground of the smiling face;
    // question 2: row 0 again (taken), row 1, rotation 0.
    m_fake->random.setSequence({0.1, 0.1, 0.5, 0.1, 0.6, 0.1});
    m_fake->dialogs.answerOpen(path).answerInput(QStringLiteral("2"));
    action("mcontinue")->trigger();
    QPointer<Form1> form1 = m_app->questionScreen();
    QVERIFY(form1 && form1->isVisible());
    QTest::keyClick(form1, Qt::Key_A); // right
    QTest::keyClick(form1, Qt::Key_N);
    QTest::keyClick(form1, Qt::Key_B); // wrong
    QTest::keyClick(form1, Qt::Key_A); // right, but not the first pick
    // Next after the last question brings up the result screen.
    QTest::keyClick(form1, Qt::Key_N);
    // Only a right first pick scores. Question 1 counts, question 2 does not because B came before
    // A, so the result is 1 of 2, the 50% checked below.
    QCOMPARE(m_state.score, 1);

    QPointer<Form3> form3 = m_app->resultScreen();
    QVERIFY(form3 && form3->isVisible());
    flushDeletes();
    QVERIFY(!form1);
    QVERIFY(!m_app->mainWindow());
    QCOMPARE(form3->panel(9)->caption(), QStringLiteral("YOU MADE 50%, YOUR GRADE IS:"));
    QCOMPARE(form3->panel(6)->caption(), QStringLiteral("TOTAL NUMBER OF QUESTION : 2"));

    // Taken before F2, so that the check after it shows exactly one more seeding for the reload,
    // whatever the count was.
    const int seeds = m_fake->random.seeds();
    // F2 asks for the name, prints, then asks about another session. All of it happens inside
    // keyClick(), so both answers must be waiting beforehand.
    m_fake->dialogs.answerInput(QStringLiteral("Ada")).answerMessage(MsgAnswer::Yes);
    QTest::keyClick(form3, Qt::Key_F2);
    QCOMPARE(m_fake->printer.printed.size(), size_t(1));
    // The main window loads afresh: title, seed, design marks and the help again.
    startfrm* main = m_app->mainWindow();
    QVERIFY(main && main->isVisible());
    QCOMPARE(m_state.appTitle, QStringLiteral("Quorrel system #1"));
    QCOMPARE(main->windowTitle(), QStringLiteral("Quorrel system #1"));
    QCOMPARE(m_fake->random.seeds(), seeds + 1);
    QVERIFY(action("sel")->isChecked());
    QVERIFY(!action("dissel")->isChecked());
    QVERIFY(action("autohelp")->isChecked());
    const QStringList texts = m_fake->dialogs.shownTexts();
    // Guards the indexes below, which count back from the end. The last four texts are the help
    // boxes of the reload, so the fifth from the end is the question that led to it: with 9 texts,
    // index 4 is the question and index 5 the first help box.
    QVERIFY(texts.size() >= 5);
    QCOMPARE(texts[texts.size() - 5], QStringLiteral("Do you want to run another session?"));
    QVERIFY(texts[texts.size() - 4].startsWith(QStringLiteral("ZOLVEN Quorrel System #1")));
    QVERIFY(form3 && form3->isVisible());
    QCOMPARE(form3->panel(7)->caption(), QStringLiteral("Ada"));
    QVERIFY(form3->panel(1)->isHidden() && form3->panel(3)->isHidden());

    // A second F2 on the screen left open asks and prints again.
    m_fake->dialogs.answerInput(QStringLiteral("Ada Lovelace")).answerMessage(MsgAnswer::Yes);
    QTest::keyClick(form3, Qt::Key_F2);
    QCOMPARE(m_fake->printer.printed.size(), size_t(2));
    QCOMPARE(form3->panel(7)->caption(), QStringLiteral("Ada Lovelace"));
    flushDeletes();
    QVERIFY(form3 && m_app->mainWindow() && m_app->mainWindow()->isVisible());

    m_fake->dialogs.answerOpen(path).answerInput(QStringLiteral("1"));
    action("mcontinue")->trigger();
    flushDeletes();
    QVERIFY(!form3);
    QVERIFY(!m_app->resultScreen());
    QVERIFY(m_app->questionScreen() && m_app->questionScreen()->isVisible());
    // The state object is the one the first run left with a score of 1, so these values show that
    // the new run cleared it.
    QCOMPARE(m_state.score, 0);
    QCOMPARE(m_state.questionOrdinal, 1);
    QCOMPARE(m_state.questionsChosen, std::optional<int>(1));
    QCOMPARE(m_state.appTitle, QStringLiteral("Numbered"));
}

// Ends the program with the about box and a question screen open over the backdrop, the main
// window being hidden, so that every kind of leftover window is there to be closed.
void tst_RunnerApp::endProgramClosesEverything()
{
    m_fake->dialogs.setAutoAcceptOk(true);
    m_app->start();
    action("mabout")->trigger();
    m_app->startRun();
    QPointer<Runner::startfor> backdrop = m_app->backdrop();
    QPointer<Form1> form1 = m_app->questionScreen();
    QPointer<AboutBox> about = m_app->aboutBox();
    QVERIFY(about);

    m_app->endProgram();
    QCOMPARE(m_exits, 1);
    QVERIFY(m_app->ended());
    // Left on the question screen (of a run without questions): recorded as left.
    QFile results(QDir(m_dir->filePath(QStringLiteral("results")))
                      .filePath(ResultRecorder::systemIdentity().learner.account + QStringLiteral(".jsonl")));
    QVERIFY(results.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = results.readAll().split('\n');
    // The start record, the record of the run left, and the empty piece that split() yields after
    // the final line break.
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines[1].startsWith(R"({"v":1,"kind":"left",)") && lines[1].endsWith(R"("asked":[],"score":0,"after":0})"),
             lines[1].constData());
    flushDeletes();
    QVERIFY(!backdrop);
    QVERIFY(!form1);
    QVERIFY(!about);
    QVERIFY(!m_app->mainWindow());
}

// "Practise these again" starts a run of the questions missed, recorded as a practice run of the first.
void tst_RunnerApp::practiceRunRecorded()
{
    QFile ini(m_dir->filePath(QStringLiteral("quorrel.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[run]\nreview=missed\n");
    ini.close();
    m_fake->dialogs.setAutoAcceptOk(true);
    m_app->start();
    std::vector<TestRecord> records = numberedTest(3);
    // Drops the record ahead of the questions, leaving three rows. Records are numbered from 1
    // with the dropped one counted, so row 0 is record 2, row 1 is record 3 and row 2 is record 4.
    records.erase(records.begin());
    // Sets by hand what loading a test and choosing a count would leave in the state, so no file
    // or count box is needed.
    m_state.questionTable = QuestionTable::fromRecords(records, m_state.codePage);
    m_state.questionCount = 3;
    m_state.questionsChosen = 3;
    m_state.appTitle = QStringLiteral("Numbered");
    m_app->startRun();
    // Asked as rows 2, 0, 1: the first right, the others wrong or not answered.
    std::vector<Results::AskedQuestion> asked(3);
    for (int i = 0; i < 3; ++i)
        asked[size_t(i)].record = std::array{4, 2, 3}[size_t(i)];
    asked[0].firstPlace = 1;
    asked[0].right = true;
    asked[0].picks = 1;
    // Picked once and wrong. The third question keeps its default values, which stand for not
    // answered and count as missed too.
    asked[1].firstPlace = 2;
    asked[1].firstAnswer = 1;
    asked[1].picks = 1;
    // Has to follow startRun(), which begins a log of its own; this replaces it with the finished
    // run made up above.
    m_state.runLog.setAsked(asked);
    m_state.score = 1;
    // One past the third question, since the ordinal is 1 on the first.
    m_state.questionOrdinal = 4;
    m_app->showResults();
    Form3* form3 = m_app->resultScreen();
    QVERIFY(form3);
    // The right answer was row 2, so the two rows left over are the ones to practise.
    QCOMPARE(form3->missedRows(), (std::vector<int>{0, 1}));
    QTest::keyClick(form3, Qt::Key_P);
    flushDeletes();
    QVERIFY(!m_app->resultScreen());
    QVERIFY(m_app->questionScreen());
    QCOMPARE(m_state.practiceRows, (std::vector<int>{0, 1}));
    QCOMPARE(m_state.questionsChosen, std::optional<int>(2));
    QCOMPARE(m_state.score, 0);
    // The log has been started afresh and holds just the question now on the screen.
    QCOMPARE(m_state.runLog.asked().size(), size_t(1));
    const int shown = m_state.runLog.asked()[0].record;
    // Either missed question may be drawn first, so both record numbers are accepted.
    QVERIFY2(shown == 2 || shown == 3, qPrintable(QString::number(shown)));
    m_app->endProgram();
    QCOMPARE(m_exits, 1);
    m_exits = 0; // cleanup looks for an end in one other test only

    QFile results(QDir(m_dir->filePath(QStringLiteral("results")))
                      .filePath(ResultRecorder::systemIdentity().learner.account + QStringLiteral(".jsonl")));
    QVERIFY(results.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = results.readAll().split('\n');
    // Start and finish of the first run, start and left of the practice run, and the empty piece
    // after the final line break.
    QCOMPARE(lines.size(), 5);
    // The search text, quotes and colon included, is 7 characters long, so adding 7 lands on the
    // first character of the run's identifier, of which 32 are taken.
    const QByteArray firstRun = lines[0].mid(lines[0].indexOf(R"("run":")") + 7, 32);
    QVERIFY(lines[0].startsWith(R"({"v":1,"kind":"start",)"));
    QVERIFY(lines[1].startsWith(R"({"v":1,"kind":"finish",)"));
    // A practice run is written as version 2, where an ordinary one is version 1, and names the
    // run it came from in "of".
    QVERIFY2(lines[2].startsWith(R"({"v":2,"kind":"start",)") &&
                 lines[2].contains(R"("practice":true,"of":")" + firstRun + '"') && lines[2].contains(R"("chosen":2})"),
             lines[2].constData());
    QVERIFY2(lines[3].startsWith(R"({"v":2,"kind":"left",)"), lines[3].constData());
    // Reads the same lines back through the parser: both versions must be understood, and the
    // empty last line must not count as damaged.
    const Results::ParsedRecords parsed = Results::parseRecords(lines.join('\n'));
    QCOMPARE(parsed.damaged, 0);
    QCOMPARE(parsed.ends.size(), size_t(2));
    QVERIFY(parsed.ends[1].practice);
}

// The run goes on as ever; the one message comes once the result screen is up.
void tst_RunnerApp::recordingFailureToldOnceTheResultScreenIsUp()
{
    QFile blocker(m_dir->filePath(QStringLiteral("results")));
    QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    m_fake->dialogs.setAutoAcceptOk(true);
    m_app->start();
    // Removes the help boxes of the load, so that the sizes checked below count recording messages
    // alone.
    m_fake->dialogs.clearShown();
    m_app->startRun();
    QVERIFY(m_app->questionScreen()->isVisible());
    // The start of the run could not be recorded either, but nothing may interrupt the learner at
    // this point.
    QVERIFY(m_fake->dialogs.shown().empty());
    bool screenUp = false;
    // Looks at the result screen from within the message, which is the only moment that shows the
    // order of the two.
    m_fake->dialogs.answerMessage([&](const ShownDialog&) {
        screenUp = m_app->resultScreen() && m_app->resultScreen()->isVisible();
        return MsgAnswer::Ok;
    });
    m_app->showResults();
    QCOMPARE(m_fake->dialogs.shown().size(), size_t(1));
    QCOMPARE(m_fake->dialogs.shown()[0].text, ResultRecorder::failureLead() + u' ' +
                                                  QDir::toNativeSeparators(blocker.fileName()) +
                                                  QStringLiteral(" is not a folder."));
    QVERIFY(screenUp);
    m_app->certificatePrinted(QStringLiteral("Alice")); // fails as well, and is not said again
    QCOMPARE(m_fake->dialogs.shown().size(), size_t(1));
}

void tst_RunnerApp::windowManagerCloseRefused_data()
{
    // Each value is the object name of the window and also what openWindow() goes by.
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << "startfrm";
    QTest::newRow("question screen") << "Form1";
    QTest::newRow("result screen") << "Form3";
    QTest::newRow("about box") << "AboutBox";
}

// Starts the program and takes it to the named window by the steps a learner would. It calls
// start() itself, so a test must not do so before. A name it does not know gives the main window.
QWidget* tst_RunnerApp::openWindow(const QString& name)
{
    m_fake->dialogs.setAutoAcceptOk(true);
    m_app->start();
    if (name == u"AboutBox") {
        action("mabout")->trigger();
        return m_app->aboutBox();
    }
    if (name == u"Form1") {
        m_app->startRun();
        return m_app->questionScreen();
    }
    if (name == u"Form3") {
        m_app->startRun();
        m_app->showResults();
        return m_app->resultScreen();
    }
    return m_app->mainWindow();
}

// None of them has a close box: a close from the window manager (Alt+F4) must not leave the
// learner without a window to go on with.
void tst_RunnerApp::windowManagerCloseRefused()
{
    QFETCH(QString, window);
    QPointer<QWidget> target = openWindow(window);
    QVERIFY(target && target->isVisible());
    // Catches a row whose name openWindow() does not handle, which would otherwise test the main
    // window a second time.
    QCOMPARE(target->objectName(), window);

    // The native window exists only once the widget has been shown, and the event below is sent to
    // it.
    QVERIFY(target->windowHandle());
    QCloseEvent close; // as the window system delivers it: to the window, which passes it on as spontaneous
    QCoreApplication::sendEvent(target->windowHandle(), &close);
    // A close wrongly let through might delete the window later; after the flush the QPointer
    // would show it.
    flushDeletes();

    QVERIFY(target);
    QVERIFY(target->isVisible());
}

// Nor a minimise box; a window manager that offers one anyway must not hide a window that has
// no taskbar button to bring it back.
void tst_RunnerApp::windowManagerMinimiseUndone()
{
    QFETCH(QString, window);
    QPointer<QWidget> target = openWindow(window);
    QVERIFY(target && target->isVisible());

    // Adds the minimised state to those already set, as a window manager would, leaving for
    // instance a maximised state in place.
    target->setWindowState(target->windowState() | Qt::WindowMinimized);
    // The window may undo this in a later event, so the check is repeated while events run until
    // it holds or time is up.
    QTRY_VERIFY(!target->isMinimized());
    QVERIFY(target->isVisible());
}

void tst_RunnerApp::aboutBox()
{
    m_fake->dialogs.setAutoAcceptOk(true);
    m_app->start();
    action("mabout")->trigger();
    AboutBox* about = m_app->aboutBox();
    QVERIFY(about && about->isVisible());
    // A second call with the box already open must bring back the same window, not make another.
    action("mabout")->trigger();
    QCOMPARE(m_app->aboutBox(), about);
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.begin(), windows.end(), [](QWidget* w) { return w->objectName() == u"AboutBox"; }),
             1);

    QCOMPARE(about->windowTitle(), QStringLiteral("About"));
    QVERIFY(about->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!about->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // Not modal, so the learner can go on working in the main window while the box is open.
    QVERIFY(!about->isModal());
    QVERIFY(m_app->mainWindow()->isEnabled());
    QCOMPARE(about->size(), QSize(462, 336));
    QCOMPARE(about->palette().color(QPalette::Window), QColor(255, 255, 192));

    auto* title = about->findChild<QLabel*>(QStringLiteral("Lbl_IconWorks"));
    auto* version = about->findChild<QLabel*>(QStringLiteral("Lbl_Version"));
    auto* ok = about->findChild<QPushButton*>(QStringLiteral("Cmd_OK"));
    QVERIFY(title && version && ok);
    QCOMPARE(title->text(), QStringLiteral("Quorrel system #1"));
    QCOMPARE(title->geometry(), QRect(76, 4, 385, 101));
    QCOMPARE(title->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(title->font().pointSizeF(), 27.75);
    QCOMPARE(version->text(), QStringLiteral(" Ver. 2.00"));
    QCOMPARE(version->geometry(), QRect(372, 112, 90, 21));
    QCOMPARE(ok->geometry(), QRect(16, 64, 41, 24));
    QCOMPARE(ok->palette().color(QPalette::Button), QColor(0, 255, 0));
    QCOMPARE(about->findChild<QLabel*>(QStringLiteral("Pic_ApplicationIcon"))->geometry(), QRect(21, 25, 32, 32));
    QVERIFY(about->findChild<QFrame*>(QStringLiteral("lin_HorizontalLine1")));

    // It outlives the main window that opened it.
    m_app->startRun();
    m_app->showResults();
    flushDeletes();
    QVERIFY(m_app->aboutBox() && m_app->aboutBox()->isVisible());

    // The button pointer found earlier is still good because the box itself has stayed open
    // throughout.
    QTest::mouseClick(ok, Qt::LeftButton);
    flushDeletes();
    QVERIFY(!m_app->aboutBox());
}

// One row for each style Qt offers on this machine, so the set of rows differs between platforms.
void tst_RunnerApp::aboutOkFlatGreen_data()
{
    QTest::addColumn<QString>("style");
    for (const QString& key : QStyleFactory::keys())
        QTest::newRow(qPrintable(key)) << key;
}

// As drawn, not as asked for: a style may shade the palette's colour into a gradient.
void tst_RunnerApp::aboutOkFlatGreen()
{
    QFETCH(QString, style);
    // The name is kept rather than the pointer, because setStyle() deletes the style that was in
    // use.
    const QString before = QApplication::style()->name();
    QApplication::setStyle(style);
    // Also runs when a failed check returns early; otherwise the tests after this one would run in
    // the wrong style.
    const auto restore = qScopeGuard([&] { QApplication::setStyle(before); });
    m_fake->dialogs.setAutoAcceptOk(true);
    m_app->start();
    action("mabout")->trigger();
    AboutBox* about = m_app->aboutBox();
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowExposed(about));
    auto* ok = about->findChild<QPushButton*>(QStringLiteral("Cmd_OK"));
    // Checked with and without the focus, since a style may draw the two differently.
    for (bool focused : {false, true}) {
        if (focused)
            ok->setFocus();
        const QImage image = about->grab().toImage();
        // Leaves out a border of 4 on each side, where frame and focus marks are drawn. The button
        // is 41 by 24, so 33 by 16 remain.
        const QRect inner = ok->geometry().adjusted(4, 4, -4, -4);
        int green = 0;
        for (int y = inner.top(); y <= inner.bottom(); ++y)
            for (int x = inner.left(); x <= inner.right(); ++x)
                green += image.pixelColor(x * image.width() / about->width(), y * image.height() / about->height()) ==
                         QColor(0, 255, 0);
        // The caption covers a few of them; the ground is the rest, flat.
        QVERIFY2(green * 10 >= inner.width() * inner.height() * 7, qPrintable(QString::number(green)));
        // A point near the edge, clear of the caption, where a shaded ground would differ from the
        // plain colour.
        const QPoint corner = inner.topLeft() + QPoint(1, 1);
        QCOMPARE(image.pixelColor(corner.x() * image.width() / about->width(),
                                  corner.y() * image.height() / about->height()),
                 QColor(0, 255, 0));
    }
}

void tst_RunnerApp::aboutShowsTitleOfCancelledLoad()
{
    m_fake->dialogs.setAutoAcceptOk(true);
    m_app->start();
    m_state.appTitle = QStringLiteral("Algebra"); // a test loaded, its count box cancelled
    // The box shows the title held in the state when it is opened, not the program's own.
    action("mabout")->trigger();
    QCOMPARE(m_app->aboutBox()->findChild<QLabel*>(QStringLiteral("Lbl_IconWorks"))->text(), QStringLiteral("Algebra"));
}

void tst_RunnerApp::codePageSetting_data()
{
    QTest::addColumn<QByteArray>("settings"); // quorrel.ini; empty: none
    QTest::addColumn<int>("inForce");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("value"); // as the message quotes it

    QTest::newRow("no settings file") << QByteArray() << 1252 << false << "";
    QTest::newRow("shipped") << QByteArray("[files]\r\ncodepage=1252\r\n") << 1252 << false << "";
    QTest::newRow("Cyrillic") << QByteArray("[authorize]\ninitial_code=x\n[files]\ncodepage=1251\n") << 1251 << false
                              << "";
    QTest::newRow("Japanese, blanks around") << QByteArray("[files]\ncodepage = 932 \n") << 932 << false << "";
    // A missing key is accepted in silence, while the last row, a key with nothing after it, is
    // refused.
    QTest::newRow("key missing") << QByteArray("[files]\nother=1\n") << 1252 << false << "";
    QTest::newRow("unknown number") << QByteArray("[files]\ncodepage=12345\n") << 1252 << true << "12345";
    // The number is that of a real code page, but one outside the list the message gives.
    QTest::newRow("DOS code page") << QByteArray("[files]\ncodepage=437\n") << 1252 << true << "437";
    QTest::newRow("a name, not a number") << QByteArray("[files]\ncodepage=cp1251\n") << 1252 << true << "cp1251";
    QTest::newRow("empty") << QByteArray("[files]\ncodepage=\n") << 1252 << true << "";
}

// The code page is read once at the start; a value it does not know is refused with a message that
// names the setting, and 1252 is in force, as the about box and the help say.
void tst_RunnerApp::codePageSetting()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, inForce);
    QFETCH(bool, refused);
    QFETCH(QString, value);
    if (!settings.isEmpty()) {
        // Closed at the end of this block, so the text is on disk before start() reads it.
        QFile ini(m_dir->filePath(QStringLiteral("quorrel.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(settings);
    }
    QFile marker(m_dir->filePath(QStringLiteral("autohelp.fil"))); // no help at start
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();
    m_fake->dialogs.setAutoAcceptOk(true);

    m_app->start();

    QCOMPARE(m_state.codePage.number(), inForce);
    if (refused) {
        QCOMPARE(m_fake->dialogs.shown().size(), size_t(1));
        const ShownDialog& shown = m_fake->dialogs.shown().front();
        QCOMPARE(shown.text, QStringLiteral("The setting codepage= in the [files] section of quorrel.ini is \"%1\", "
                                            "which is not a code page these programs know: 874, 1250 to 1258, 932, "
                                            "936, 949, 950. Test files are read and written in code page 1252 "
                                            "(Western European) until it is changed.")
                                 .arg(value));
        QCOMPARE(shown.icon, MsgIcon::Exclamation);
    } else {
        QVERIFY(m_fake->dialogs.shown().empty());
    }

    action("mabout")->trigger();
    QCOMPARE(m_app->aboutBox()->findChild<QLabel*>(QStringLiteral("Lbl_CodePage"))->text(),
             QStringLiteral("Test files: code page ") + m_state.codePage.title());
    // 0 or 1, depending on whether a refusal was shown. It is also the index of the first of the
    // four help boxes opened next.
    const size_t before = m_fake->dialogs.shown().size();
    action("mhelps")->trigger();
    QCOMPARE(m_fake->dialogs.shown().size(), before + 4);
    QVERIFY(m_fake->dialogs.shown().at(before).text.endsWith(
        QStringLiteral(
            "code page %1. The administrator chooses it with codepage= in the [files] section of quorrel.ini.")
            .arg(m_state.codePage.title())));
}

// Makes the QApplication that the windows need and runs the slots, with init() and cleanup()
// around each row of a data-driven test.
QTEST_MAIN(tst_RunnerApp)
#include "tst_runnerapp.moc"
