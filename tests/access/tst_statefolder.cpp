#include "accessfiles.h"
#include "fakeplatform.h"
#include "helptext.h"
#include "runnerapp.h"
#include "runstate.h"
#include "settingsfile.h"
#include "startfrm.h"
#include "testfilebuilder.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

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
    QVERIFY(!AutoHelp::isOn(programs()));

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
    QVERIFY(SettingsFile::selectingDisabled(programs()));
    QCOMPARE(SettingsFile::predefinedTestFile(programs()), std::optional<QString>(test));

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
    QCOMPARE(SettingsFile::predefinedTestFile(programs()), std::nullopt);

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
    m_fake->dialogs.clearShown();

    action("autohelp")->trigger();

    QCOMPARE(m_fake->dialogs.shown().size(), size_t(1));
    QVERIFY2(m_fake->dialogs.shown().front().text.contains(QDir::toNativeSeparators(missing)),
             qPrintable(m_fake->dialogs.shown().front().text));
    QVERIFY(action("autohelp")->isChecked());
    QVERIFY(!QFileInfo::exists(missing));
}

QTEST_MAIN(tst_StateFolder)
#include "tst_statefolder.moc"
