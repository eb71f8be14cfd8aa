// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessfiles.h"
#include "fakeplatform.h"
#include "filesystem.h"
#include "helptext.h"
#include "runnerapp.h"
#include "runstate.h"
#include "settingsfile.h"
#include "startfrm.h"
#include "statecases.h"
#include "testenv.h"
#include "testfilebuilder.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace AccessFiles;

namespace {

const QString Temporary = QStringLiteral("Your temporary password is:  plover ");

} // namespace

// The installed layout: the installation settings name a state folder apart from the
// program folder. The runner reads and writes its three files there, and leaves the
// program folder exactly as it was (the editor: tst_editorstatefolder).
class tst_StateFolder : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void runnerWritesOnlyThere();
    void filesInTheProgramFolderCountForNothing();
    void missingStateFolderIsNamed();
    void unreadableStateFile_data();
    void unreadableStateFile();
    void unusableStateFolder_data();
    void unusableStateFolder();
    void learnerBeforeAnyTeacher();

private:
    QString programs() const { return m_programs->path(); }
    QString state() const { return m_state->path(); }
    QString stateFile(const char* name) const { return path(state(), name); }
    void startRunner();
    QAction* action(const char* name) const
    {
        return m_app->mainWindow()->findChild<QAction*>(QString::fromLatin1(name));
    }
    void enterCode(const QString& code);

    std::unique_ptr<QTemporaryDir> m_programs;
    std::unique_ptr<QTemporaryDir> m_state;
    std::unique_ptr<QTemporaryDir> m_tests;
    std::unique_ptr<FakePlatform> m_fake;
    RunState m_run;
    std::unique_ptr<RunnerApp> m_app;
};

void tst_StateFolder::init()
{
    m_programs = std::make_unique<QTemporaryDir>();
    m_state = std::make_unique<QTemporaryDir>();
    m_tests = std::make_unique<QTemporaryDir>();
    QVERIFY(m_programs->isValid() && m_state->isValid() && m_tests->isValid());
    QVERIFY(write(path(programs(), ProgramFolder::InstallSettingsFileName),
                  "[authorize]\r\ninitial_code=plover\r\n[folders]\r\nstate=" + QFile::encodeName(state()) + "\r\n"));
    m_fake = std::make_unique<FakePlatform>(RunState::ProgramTitle);
    m_run = RunState{};
}

void tst_StateFolder::cleanup()
{
    m_app.reset();
    deleteDialogs();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(m_fake->dialogs.problems().isEmpty(), qPrintable(m_fake->dialogs.problems().join(u'\n')));
}

void tst_StateFolder::startRunner()
{
    m_app = std::make_unique<RunnerApp>(m_run, m_fake->platform, programs());
    m_app->start();
}

void tst_StateFolder::enterCode(const QString& code)
{
    QWidget* dialog = openDialog();
    QVERIFY(dialog);
    dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(code);
    dialog->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
}

void tst_StateFolder::runnerWritesOnlyThere()
{
    const QString test = m_tests->filePath(QStringLiteral("fixed.txt"));
    QVERIFY(writeTestFile(test, numberedTest(4)));
    const auto before = folderContents(programs());
    m_fake->dialogs.setAutoAcceptOk(true);

    startRunner();
    QCOMPARE(m_fake->dialogs.shown().size(), size_t(4)); // no marker yet: the help
    action("autohelp")->trigger();
    QCOMPARE(read(stateFile(ProgramFolder::AutoHelpFileName)), QByteArray("\"autohelp\"\r\n"));
    QVERIFY(!AutoHelp::isOn(systemFileSystem(), programs()));

    // The code file is made in the state folder; the predefined test is fixed there.
    m_fake->dialogs.clearShown();
    action("dissel")->trigger();
    QCOMPARE(m_fake->dialogs.shownTexts(), QStringList{Temporary});
    QVERIFY(read(stateFile(ProgramFolder::AuthorizeCodeFileName)).startsWith(AuthorizeCodeFile::Marker));
    m_fake->dialogs.answerOpen(test);
    enterCode(QStringLiteral("plover"));
    QVERIFY(!openDialog());
    QCOMPARE(read(stateFile(ProgramFolder::SettingsFileName)), '"' + QFile::encodeName(test) + "\"\r\n");
    emit m_app->mainWindow()->findChild<QMenu*>(QStringLiteral("mfile"))->aboutToShow();
    QVERIFY(action("dissel")->isChecked());
    QVERIFY(SettingsFile::selectingDisabled(systemFileSystem(), programs()));
    QCOMPARE(SettingsFile::predefinedTestFile(systemFileSystem(), programs()).testFile, test);

    // Continue loads it without asking for a file.
    m_fake->dialogs.clearShown();
    m_fake->dialogs.answerInput(QString()); // the count box cancelled
    action("mcontinue")->trigger();
    QCOMPARE(m_fake->dialogs.shown().size(), size_t(1));
    QCOMPARE(m_fake->dialogs.shown().front().kind, ShownDialog::Input);
    QCOMPARE(m_run.testFileName, test);

    // The marker keeps the help away at the next load; the enable flow removes the settings file.
    m_fake->dialogs.clearShown();
    m_app->reloadMainWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_fake->dialogs.shown().empty());
    action("sel")->trigger();
    enterCode(QStringLiteral("plover"));
    QVERIFY(!QFile::exists(stateFile(ProgramFolder::SettingsFileName)));
    action("autohelp")->trigger();
    QVERIFY(!QFile::exists(stateFile(ProgramFolder::AutoHelpFileName)));

    QCOMPARE(folderContents(programs()), before);
}

void tst_StateFolder::filesInTheProgramFolderCountForNothing()
{
    // What a portable folder copied into place would hold: none of it applies once the
    // settings name another folder.
    QVERIFY(write(path(programs(), ProgramFolder::AutoHelpFileName), "\"autohelp\"\r\n"));
    QVERIFY(write(path(programs(), ProgramFolder::SettingsFileName), "\"/nowhere/fixed.txt\"\r\n"));
    QVERIFY(storeCode(programs(), QStringLiteral("heron")));
    m_fake->dialogs.setAutoAcceptOk(true);

    startRunner();
    QCOMPARE(m_fake->dialogs.shown().size(), size_t(4));
    QVERIFY(action("autohelp")->isChecked());
    emit m_app->mainWindow()->findChild<QMenu*>(QStringLiteral("mfile"))->aboutToShow();
    QVERIFY(action("sel")->isChecked());
    QCOMPARE(SettingsFile::predefinedTestFile(systemFileSystem(), programs()).outcome,
             SettingsFile::Predefined::Outcome::Absent);

    m_fake->dialogs.clearShown();
    action("sel")->trigger();
    QCOMPARE(m_fake->dialogs.shownTexts(), QStringList{Temporary});
    enterCode(QStringLiteral("heron"));
    QVERIFY(openDialog()); // the program folder's code opens nothing
    enterCode(QStringLiteral("plover"));
    QVERIFY(!openDialog());
    QVERIFY(QFile::exists(path(programs(), ProgramFolder::SettingsFileName)));
}

void tst_StateFolder::missingStateFolderIsNamed()
{
    const QString missing = QDir(state()).filePath(QStringLiteral("not made"));
    QVERIFY(write(path(programs(), ProgramFolder::InstallSettingsFileName),
                  "[folders]\nstate=" + QFile::encodeName(missing) + "\n"));
    m_fake->dialogs.setAutoAcceptOk(true);
    startRunner();
    QCOMPARE(m_fake->dialogs.shown().size(), size_t(1)); // said at the start; no help
    QVERIFY(!action("autohelp")->isChecked());
    m_fake->dialogs.clearShown();

    action("autohelp")->trigger();

    QCOMPARE(m_fake->dialogs.shown().size(), size_t(1));
    QVERIFY2(m_fake->dialogs.shown().front().text.contains(QDir::toNativeSeparators(missing)),
             qPrintable(m_fake->dialogs.shown().front().text));
    QVERIFY(!action("autohelp")->isChecked());
    QVERIFY(!QFileInfo::exists(missing));
    QVERIFY(!QFileInfo::exists(path(programs(), ProgramFolder::AutoHelpFileName)));
}

void tst_StateFolder::unreadableStateFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a teacher's quorrel.fil of mode 0600") << "quorrel.fil";
    QTest::newRow("a teacher's autohelp.fil of mode 0600") << "autohelp.fil";
}

// A state file that a teacher's umask left unreadable to learners is there all the same:
// selection stays disabled and Continue says why, with no Open dialog; auto help stays off.
void tst_StateFolder::unreadableStateFile()
{
    QFETCH(QString, name);
    const QString file = QDir(state()).filePath(name);
    QVERIFY(write(file, name == u"quorrel.fil" ? "\"/srv/tests/fixed.txt\"\r\n" : "\"autohelp\"\r\n"));
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
    const auto searchable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(state(), searchable));
    QVERIFY(QFile::setPermissions(programs(), searchable));
    if (name == u"quorrel.fil") // no help at the start, so that only Continue's message is seen
        QVERIFY(write(stateFile(ProgramFolder::AutoHelpFileName), "\"autohelp\"\r\n"));
    m_fake->dialogs.setAutoAcceptOk(true);
    const TestEnv::AsOrdinaryUser learner;

    startRunner();
    QVERIFY(m_fake->dialogs.shown().empty()); // no help, and nothing wrong with the settings
    QVERIFY(!action("autohelp")->isChecked());
    emit m_app->mainWindow()->findChild<QMenu*>(QStringLiteral("mfile"))->aboutToShow();
    QCOMPARE(action("dissel")->isChecked(), name == u"quorrel.fil");
    if (name != u"quorrel.fil")
        return;

    action("mcontinue")->trigger();
    QCOMPARE(m_fake->dialogs.shown().size(), size_t(1));
    const ShownDialog& said = m_fake->dialogs.shown().front();
    QCOMPARE(said.kind, ShownDialog::Message);
    // The reason in the brackets is the system's.
    QVERIFY2(said.text.startsWith(
                 QStringLiteral("The settings file %1 cannot be read (").arg(QDir::toNativeSeparators(file))),
             qPrintable(said.text));
    QVERIFY2(
        said.text.endsWith(QStringLiteral("), so no test can be started. Ask your teacher or administrator to make "
                                          "it readable.")),
        qPrintable(said.text));
    QCOMPARE(said.title, RunState::ProgramTitle);
    QCOMPARE(said.buttons, MsgButtons::Ok);
    QVERIFY(m_run.testFileName.isEmpty());
}

void tst_StateFolder::unusableStateFolder_data()
{
    QTest::addColumn<QString>("kind");
    for (const QString& kind : StateCases::kinds())
        QTest::newRow(qPrintable(kind)) << kind;
}

// Installation settings a learner cannot read, or a state folder a learner cannot search: said
// at the start, naming the file or folder; the lock stays shut and selection disabled. The program
// folder's own files never stand in: here its code is the initial one and it has no settings file.
void tst_StateFolder::unusableStateFolder()
{
    QFETCH(QString, kind);
    StateCases::Case made;
    QVERIFY(StateCases::make(kind, programs(), m_tests->path(), &made));
    QVERIFY(storeCode(programs(), QStringLiteral("plover")));
    m_fake->dialogs.setAutoAcceptOk(true);
    const TestEnv::AsOrdinaryUser learner;

    startRunner();
    QCOMPARE(m_fake->dialogs.shown().size(), size_t(1)); // no help: auto help is off
    const ShownDialog said = m_fake->dialogs.shown().front();
    QVERIFY2(said.text.contains(made.named), qPrintable(said.text));
    QVERIFY2(said.text.endsWith(QStringLiteral("Ask your teacher or administrator.")), qPrintable(said.text));
    QCOMPARE(said.icon, MsgIcon::Exclamation);
    QVERIFY(!action("autohelp")->isChecked());
    emit m_app->mainWindow()->findChild<QMenu*>(QStringLiteral("mfile"))->aboutToShow();
    QVERIFY(action("dissel")->isChecked());

    // Continue: one message, and no free choice of the test.
    m_fake->dialogs.clearShown();
    action("mcontinue")->trigger();
    QCOMPARE(m_fake->dialogs.shown().size(), size_t(1));
    QCOMPARE(m_fake->dialogs.shown().front().kind, ShownDialog::Message);
    QVERIFY2(m_fake->dialogs.shown().front().text.contains(said.text),
             qPrintable(m_fake->dialogs.shown().front().text));

    // The lock: said as it opens, then shut to the initial code and to the empty one.
    m_fake->dialogs.clearShown();
    action("sel")->trigger();
    QCOMPARE(m_fake->dialogs.shown().size(), size_t(1));
    QVERIFY2(m_fake->dialogs.shown().front().text.contains(QStringLiteral("no authorize code can be accepted")),
             qPrintable(m_fake->dialogs.shown().front().text));
    QVERIFY(m_fake->dialogs.shown().front().text.contains(said.text));
    enterCode(QStringLiteral("plover"));
    enterCode(QString());
    QVERIFY(openDialog());
    QCOMPARE(m_fake->dialogs.shown().size(), size_t(1));
    QVERIFY(!QFileInfo::exists(path(programs(), ProgramFolder::SettingsFileName)));
    QVERIFY(!QFileInfo::exists(path(programs(), ProgramFolder::AutoHelpFileName)));
}

// A learner who starts the runner before any teacher has: no code file yet, and a state folder
// the learner may search but not write. The initial code is in force as it would be from the
// file, said as usual, and nothing is said about writing what only a teacher may write.
void tst_StateFolder::learnerBeforeAnyTeacher()
{
    const auto searchable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    QVERIFY(write(stateFile(ProgramFolder::AutoHelpFileName), "\"autohelp\"\r\n")); // no help boxes
    QVERIFY(QFile::setPermissions(state(), searchable));
    QVERIFY(QFile::setPermissions(programs(), searchable));
    m_fake->dialogs.setAutoAcceptOk(true);
    const TestEnv::AsOrdinaryUser learner;

    startRunner();
    QVERIFY(m_fake->dialogs.shown().empty());
    action("dissel")->trigger();
    QCOMPARE(m_fake->dialogs.shownTexts(), QStringList{Temporary});
    QVERIFY(!QFile::exists(stateFile(ProgramFolder::AuthorizeCodeFileName)));
    m_fake->dialogs.answerOpen(QString()); // the code opens the lock: the Open dialog, cancelled
    enterCode(QStringLiteral("plover"));
    QCOMPARE(m_fake->dialogs.shown().size(), size_t(2));
    QCOMPARE(m_fake->dialogs.shown().back().kind, ShownDialog::OpenFile);
}

QTEST_MAIN(tst_StateFolder)
#include "tst_statefolder.moc"
