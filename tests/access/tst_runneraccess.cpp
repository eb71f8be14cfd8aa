// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessdialog.h"
#include "accessfiles.h"
#include "fakeplatform.h"
#include "filesystem.h"
#include "geometry.h"
#include "loadtest.h"
#include "runstate.h"
#include "settingsfile.h"
#include "testenv.h"
#include "testfolders.h"
#include "windowinput.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace AccessFiles;

// The runner's access dialog over a main window, with the program folder in a temporary folder.
class tst_RunnerAccess : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void dialogAsItOpens();
    void temporaryCodeMessage_data();
    void temporaryCodeMessage();
    void codeIsChecked_data();
    void codeIsChecked();
    void disableFlow_data();
    void disableFlow();
    void enableFlow_data();
    void enableFlow();
    void cancelChangesNothing();
    void settingsFileNotWritable();
    void settingsFileNotDeletable_data();
    void settingsFileNotDeletable();
    void lockedCodeFile_data();
    void lockedCodeFile();

private:
    QString folder() const { return m_dir->path(); }
    QString settingsFile() const { return path(folder(), ProgramFolder::SettingsFileName); }
    // Message answers have to be queued before the call, because the dialog may show a message
    // while it opens.
    QWidget* show(SelectionRequest request);
    void enter(const QString& typed);

    // A new folder for each test row, so code and settings files never carry over.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakePlatform> m_fake;
    std::unique_ptr<QWidget> m_mainWindow;
    QPushButton* m_mainButton = nullptr; // a button of the main window
    // Tells whether a click reached the main window: it stays put while the access dialog holds
    // that window.
    int m_mainClicks = 0;
    RunState m_state;
    QList<bool> m_marks; // each switch made: true for disabled
};

// Qt Test runs this before each test function, and before each row of a table-driven one, so
// everything the rows change is made anew here.
void tst_RunnerAccess::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_fake = std::make_unique<FakePlatform>(RunState::ProgramTitle);
    m_mainWindow = std::make_unique<QWidget>();
    m_mainWindow->resize(300, 200);
    // The main window owns the button; m_mainButton must not be used once that window is gone.
    m_mainButton = new QPushButton(QStringLiteral("Continue"), m_mainWindow.get());
    m_mainClicks = 0;
    connect(m_mainButton, &QPushButton::clicked, this, [this] { ++m_mainClicks; });
    m_mainWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_mainWindow.get()));
    m_state = RunState{};
    // Has to follow the reset above, which would otherwise wipe the folder again.
    m_state.programFolder = folder();
    m_marks.clear();
}

// The fake's problems are read before anything is taken down. The dialogs then go while their
// parent window and the fake platform still exist; init() replaces the fake later.
void tst_RunnerAccess::cleanup()
{
    QVERIFY2(m_fake->dialogs.problems().isEmpty(), qPrintable(m_fake->dialogs.problems().join(u'\n')));
    deleteDialogs();
    m_mainWindow.reset();
}

// Opens the dialog and returns it, or null if none is open. The callback turns each reported
// switch into an entry of m_marks, Disable as true and Enable as false, so an empty list means
// that nothing was switched.
QWidget* tst_RunnerAccess::show(SelectionRequest request)
{
    showAccessDialog(m_mainWindow.get(), m_state, m_fake->platform, request,
                     [this](SelectionRequest made) { m_marks << (made == SelectionRequest::Disable); });
    return openDialog();
}

// click() runs the connected slots before it returns, so the outcome can be checked straight after
// this call, and the answers for any file dialog or message must be queued before it. A failing
// QVERIFY leaves this helper but not the calling test.
void tst_RunnerAccess::enter(const QString& typed)
{
    QWidget* dialog = openDialog();
    QVERIFY(dialog);
    dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(typed);
    dialog->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
}

void tst_RunnerAccess::dialogAsItOpens()
{
    // A code other than the initial one, so that no temporary password message comes up with the
    // dialog.
    QVERIFY(storeCode(folder(), QStringLiteral("heron")));
    QWidget* dialog = show(SelectionRequest::Enable);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Password"));
    QCOMPARE(dialog->size(), QSize(twips(3210), twips(1395)));
    // The mask is zero only if none of these flags is set, so a single leftover button fails the
    // check.
    QVERIFY(!(dialog->windowFlags() &
              (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint | Qt::WindowSystemMenuHint)));
    QCOMPARE(dialog->parentWidget(), m_mainWindow.get());
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QVERIFY(WindowInput::isHeld(m_mainWindow.get()));
    // The click is aimed at a held window and must have no effect; the same click near the end,
    // after Cancel, must count. Together they show that the hold stopped it and not a missing
    // connection.
    WindowInput::click(m_mainButton);
    QCOMPARE(m_mainClicks, 0);
    QVERIFY(dialog->isEnabled());
    QVERIFY(m_fake->dialogs.shown().empty());

    // The whole frame is centred, title bar included. On a screen 800 wide starting at 0, a frame
    // 220 wide has its left edge at (800 - 220) / 2 = 290.
    const QRect screen = dialog->screen()->geometry();
    const QRect frame = dialog->frameGeometry();
    QCOMPARE(frame.topLeft(), QPoint(screen.left() + (screen.width() - frame.width()) / 2,
                                     screen.top() + (screen.height() - frame.height()) / 2));

    auto* label = dialog->findChild<QWidget*>(QStringLiteral("Label1"));
    QVERIFY(label);
    QCOMPARE(label->property("text").toString(), QStringLiteral("Type in your authorize number"));
    auto* text1 = dialog->findChild<QLineEdit*>(QStringLiteral("Text1"));
    QVERIFY(text1->y() > label->y());
    // Four keys, the blank among them, give four asterisks. displayText() is what the user sees,
    // while text() would still return what was typed.
    QTest::keyClicks(text1, QStringLiteral("ab c"));
    QCOMPARE(text1->displayText(), QStringLiteral("****"));
    auto* enter = dialog->findChild<QPushButton*>(QStringLiteral("Command3"));
    auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("Command2"));
    QCOMPARE(enter->text(), QStringLiteral("Enter"));
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    QVERIFY(enter->x() < cancel->x());
    QVERIFY(enter->y() > text1->y());

    // Neither the window manager's close nor Escape leaves it.
    QVERIFY(!dialog->close());
    // A QDialog normally closes on Escape, so the dialog has to refuse this key as well as the
    // close request above.
    QTest::keyClick(text1, Qt::Key_Escape);
    QVERIFY(dialog->isVisible());
    QVERIFY(WindowInput::isHeld(m_mainWindow.get()));

    cancel->click();
    QVERIFY(WindowInput::isFree(m_mainWindow.get()));
    WindowInput::click(m_mainButton);
    QCOMPARE(m_mainClicks, 1);
}

void tst_RunnerAccess::temporaryCodeMessage_data()
{
    QTest::addColumn<QByteArray>("content");  // "-": no code file
    QTest::addColumn<QByteArray>("settings"); // installation settings file; empty: none
    QTest::addColumn<QString>("message");     // empty: none shown

    // The two blanks before the code and the one after it are part of the expected text.
    const QString plover = QStringLiteral("Your temporary password is:  plover ");
    QTest::newRow("missing") << QByteArray("-") << QByteArray() << plover;
    QTest::newRow("zero bytes") << QByteArray() << QByteArray() << plover;
    // A digest does not reveal its code, but it can be compared with the initial one, so a file
    // already holding the digest of plover still counts as temporary.
    QTest::newRow("digest of the initial code") << AuthorizeCodeFile::digestOf("plover") + "\r\n"
                                                << QByteArray() << plover;
    QTest::newRow("plain initial code") << QByteArray("\"plover\"\r\n") << QByteArray() << plover;
    QTest::newRow("another code") << AuthorizeCodeFile::digestOf("heron") + "\r\n" << QByteArray() << QString();
    // Case matters: Plover is a code of its own, so no message is due.
    QTest::newRow("initial code in another case") << QByteArray("Plover\r\n") << QByteArray() << QString();
    QTest::newRow("initial code set at installation")
        << QByteArray("-") << QByteArray("[authorize]\r\ninitial_code=Heron 7\r\n")
        << QStringLiteral("Your temporary password is:  Heron 7 ");
}

void tst_RunnerAccess::temporaryCodeMessage()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, settings);
    QFETCH(QString, message);

    if (content != "-")
        QVERIFY(write(path(folder(), ProgramFolder::AuthorizeCodeFileName), content));
    if (!settings.isEmpty())
        QVERIFY(write(path(folder(), ProgramFolder::InstallSettingsFileName), settings));

    // Every opening while the code is temporary tells it again.
    for (int opening = 0; opening < 2; ++opening) {
        // Cleared on each pass, so the counts and the index 0 below refer to this opening alone.
        m_fake->dialogs.clearShown();
        bool overLockedWindow = false;
        if (!message.isEmpty()) {
            // The answer is a function here, so it can look at the windows at the very moment the
            // message is up: the access dialog must already be open and the main window held.
            // Without a message overLockedWindow stays false, which the comparison below relies
            // on.
            m_fake->dialogs.answerMessage([&](const ShownDialog&) {
                overLockedWindow = openDialog() && WindowInput::isHeld(m_mainWindow.get());
                return MsgAnswer::Ok;
            });
        }
        QWidget* dialog = show(SelectionRequest::Enable);
        QVERIFY(dialog);
        QCOMPARE(overLockedWindow, !message.isEmpty());
        if (message.isEmpty()) {
            QVERIFY(m_fake->dialogs.shown().empty());
        } else {
            QCOMPARE(m_fake->dialogs.shownTexts(), QStringList{message});
            QCOMPARE(m_fake->dialogs.shown()[0].title, RunState::ProgramTitle);
            QCOMPARE(m_fake->dialogs.shown()[0].buttons, MsgButtons::Ok);
        }
        // Cancel leaves the code as it is, so the second opening meets a temporary code again. In
        // the rows with a lost or zero-byte file, that second pass works from the file as the
        // first one left it.
        dialog->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        QVERIFY(WindowInput::isFree(m_mainWindow.get()));
    }
    // A lost file comes back holding the initial code, never in the clear.
    const QByteArray now = read(path(folder(), ProgramFolder::AuthorizeCodeFileName));
    if (content == "-" || content.isEmpty()) {
        QVERIFY(now.startsWith(AuthorizeCodeFile::Marker));
        QVERIFY(!now.contains("plover") && !now.contains("Heron"));
    }
}

void tst_RunnerAccess::codeIsChecked_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");

    // A comma and a blank inside the code show that a digest is compared with the whole typed
    // text, unlike a bare line, which ends at its first comma.
    const QByteArray digest = AuthorizeCodeFile::digestOf("Kite, red") + "\r\n";
    QTest::newRow("digest") << digest << "Kite, red" << true;
    QTest::newRow("digest, other case") << digest << "kite, red" << false;
    QTest::newRow("digest, blank before") << digest << " Kite, red" << false;
    QTest::newRow("digest, blank after") << digest << "Kite, red " << false;
    QTest::newRow("quoted") << QByteArray("\"kite\"\r\n") << "kite" << true;
    QTest::newRow("bare") << QByteArray("kite\r\n") << "kite" << true;
    // In a bare line the code is what stands before the first comma: kite opens the lock, and the
    // whole line typed in the next row does not.
    QTest::newRow("bare comma") << QByteArray("kite,red\r\n") << "kite" << true;
    QTest::newRow("bare comma, whole line") << QByteArray("kite,red\r\n") << "kite,red" << false;
    // A file whose first line is empty holds an empty code, which an empty box matches. A file of
    // zero bytes is a different case: it counts as lost and gets the initial code.
    QTest::newRow("empty first line, empty box") << QByteArray("\r\n") << "" << true;
    QTest::newRow("empty first line, text") << QByteArray("\r\n") << "kite" << false;
    QTest::newRow("code, empty box") << QByteArray("kite\r\n") << "" << false;
}

// Enter with the right code unlocks; with a wrong one nothing at all happens.
void tst_RunnerAccess::codeIsChecked()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);

    const QString codeFile = path(folder(), ProgramFolder::AuthorizeCodeFileName);
    QVERIFY(write(codeFile, content));
    // Gives an accepted code something to delete and a refused one something to leave alone.
    QVERIFY(write(settingsFile(), "\"/tests/a.txt\"\r\n"));
    // A QPointer turns null when its widget is deleted, so the checks below hold whether the
    // accepted dialog is deleted or merely hidden.
    QPointer<QWidget> dialog = show(SelectionRequest::Enable);
    QVERIFY(dialog);
    enter(typed);

    QVERIFY(m_fake->dialogs.shown().empty());
    if (accepted) {
        QVERIFY(!dialog || !dialog->isVisible());
        QVERIFY(WindowInput::isFree(m_mainWindow.get()));
        QCOMPARE(m_marks, QList<bool>{false});
        QVERIFY(!QFile::exists(settingsFile()));
        // A plain code that has opened the lock is kept from then on as a digest only.
        const QByteArray now = read(codeFile);
        QVERIFY(now.startsWith(AuthorizeCodeFile::Marker));
        // The digest must be of the code itself and not of the raw line: after the row with
        // kite,red it has to match kite.
        QVERIFY(codeInForce(folder(), typed));
    } else {
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), typed);
        QVERIFY(WindowInput::isHeld(m_mainWindow.get()));
        QVERIFY(m_marks.isEmpty());
        QVERIFY(QFile::exists(settingsFile()));
        // A wrong code must not trigger the change to a digest either, so a plain code file stays
        // the same byte for byte.
        QCOMPARE(read(codeFile), content);
    }
}

void tst_RunnerAccess::disableFlow_data()
{
    QTest::addColumn<QByteArray>("before"); // settings file before; empty: none
    QTest::addColumn<QString>("chosen");    // Open dialog's answer

    QTest::newRow("from enabled") << QByteArray() << "/tests/algebra.txt";
    QTest::newRow("again: replaces the predefined file") << QByteArray("\"/tests/old.txt\"\r\n") << "/tests/new.txt";
    // The line written is quoted, so a comma or blank in the path does not cut it short when it is
    // read back.
    QTest::newRow("comma and blanks in the path") << QByteArray() << "/home/t/My tests, 2026/algebra one.txt";
    QTest::newRow("non-ASCII path") << QByteArray() << QStringLiteral("/tests/\u00e9t\u00e9/caf\u00e9.txt");
    // Greek letters don't exist in code page 1252, so a file written in that code page would lose
    // them.
    QTest::newRow("path outside code page 1252") << QByteArray() << QStringLiteral("/tests/\u03b1\u03b2\u03b3.txt");
    // An empty answer stands for a cancelled Open dialog; the test branches on it below.
    QTest::newRow("cancelled") << QByteArray() << "";
    QTest::newRow("cancelled, predefined file kept") << QByteArray("\"/tests/old.txt\"\r\n") << "";
}

void tst_RunnerAccess::disableFlow()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, chosen);

    QVERIFY(storeCode(folder(), QStringLiteral("heron")));
    if (!before.isEmpty())
        QVERIFY(write(settingsFile(), before));
    QFile::remove(TestFolders::rememberedFile()); // an earlier row's or run's choice
    // Queued before enter(), because the Open dialog runs inside the click on Enter.
    m_fake->dialogs.answerOpen(chosen);
    QPointer<QWidget> dialog = show(SelectionRequest::Disable);
    enter(QStringLiteral("heron"));

    // Exactly one dialog, the Open dialog: success brings no message of its own.
    QCOMPARE(m_fake->dialogs.shown().size(), size_t(1));
    const FileDialogRequest& asked = m_fake->dialogs.shown()[0].request;
    QCOMPARE(asked.title, QStringLiteral("Open Data File"));
    QCOMPARE(asked.filter, QStringLiteral("Text Files (*.txt) | *.txt|All Files (*.*)|*.* "));
#ifdef Q_OS_WIN
    QCOMPARE(asked.initialFolder, QStringLiteral("c:\\"));
#else
    // No tests folder set, nothing remembered, no sample test in the program folder.
    QCOMPARE(asked.initialFolder, QDir::homePath());
#endif

    if (chosen.isEmpty()) {
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(WindowInput::isHeld(m_mainWindow.get()));
        QVERIFY(m_marks.isEmpty());
        QCOMPARE(read(settingsFile()), before);
        // The comparison above can't tell a missing file from an empty one, so the file's
        // existence is checked separately: a cancelled choice must not leave an empty file behind.
        QCOMPARE(QFile::exists(settingsFile()), !before.isEmpty());
        // Enter may be chosen again.
        m_fake->dialogs.answerOpen(QStringLiteral("/tests/b.txt"));
        enter(QStringLiteral("heron"));
        QVERIFY(!dialog || !dialog->isVisible());
        QCOMPARE(read(settingsFile()), QByteArray("\"/tests/b.txt\"\r\n"));
        return;
    }
    QVERIFY(!dialog || !dialog->isVisible());
    QVERIFY(WindowInput::isFree(m_mainWindow.get()));
    QCOMPARE(m_marks, QList<bool>{true});
    QVERIFY(SettingsFile::selectingDisabled(systemFileSystem(), folder()));
    const QByteArray written = read(settingsFile());
    // For /tests/algebra.txt the file holds that path between double quotes and then CR LF. The
    // name is in the encoding the system uses for file names, not in a fixed code page.
    QCOMPARE(written, '"' + QFile::encodeName(chosen) + "\"\r\n");
    // Continue reads it back whole.
    QCOMPARE(SettingsFile::predefinedTestFile(systemFileSystem(), folder()).testFile, chosen);
}

void tst_RunnerAccess::enableFlow_data()
{
    QTest::addColumn<bool>("present");
    QTest::newRow("selection disabled") << true;
    QTest::newRow("already enabled: nothing to delete") << false;
}

void tst_RunnerAccess::enableFlow()
{
    QFETCH(bool, present);
    QVERIFY(storeCode(folder(), QStringLiteral("heron")));
    if (present)
        QVERIFY(write(settingsFile(), "\"/tests/a.txt\"\r\n"));
    // The presence of the settings file is what marks selection as disabled, so enabling means
    // deleting it.
    QCOMPARE(SettingsFile::selectingDisabled(systemFileSystem(), folder()), present);

    QPointer<QWidget> dialog = show(SelectionRequest::Enable);
    enter(QStringLiteral("heron"));
    QVERIFY(m_fake->dialogs.shown().empty());
    QVERIFY(!dialog || !dialog->isVisible());
    QVERIFY(WindowInput::isFree(m_mainWindow.get()));
    // The switch is reported even if there was no file to delete.
    QCOMPARE(m_marks, QList<bool>{false});
    QVERIFY(!SettingsFile::selectingDisabled(systemFileSystem(), folder()));

    // The next showing starts empty and reads the code file again.
    QVERIFY(storeCode(folder(), QStringLiteral("osprey")));
    QWidget* next = show(SelectionRequest::Enable);
    QVERIFY(next && next != dialog);
    QVERIFY(next->findChild<QLineEdit*>(QStringLiteral("Text1"))->text().isEmpty());
    enter(QStringLiteral("heron"));
    QVERIFY(next->isVisible());
    enter(QStringLiteral("osprey"));
    QVERIFY(!openDialog());
}

void tst_RunnerAccess::cancelChangesNothing()
{
    QVERIFY(storeCode(folder(), QStringLiteral("heron")));
    QVERIFY(write(settingsFile(), "\"/tests/a.txt\"\r\n"));
    const QByteArray code = read(path(folder(), ProgramFolder::AuthorizeCodeFileName));
    QWidget* dialog = show(SelectionRequest::Enable);
    // The right code is typed on purpose, so what keeps the files unchanged is Cancel and not a
    // refused code.
    dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("heron"));
    dialog->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    QVERIFY(!openDialog());
    QVERIFY(WindowInput::isFree(m_mainWindow.get()));
    QVERIFY(m_marks.isEmpty());
    QCOMPARE(read(settingsFile()), QByteArray("\"/tests/a.txt\"\r\n"));
    QCOMPARE(read(path(folder(), ProgramFolder::AuthorizeCodeFileName)), code);
}

// The settings file's place is taken by a folder, or the name can't be held in the line:
// the message says so, and the dialog stays for another try.
void tst_RunnerAccess::settingsFileNotWritable()
{
    QVERIFY(storeCode(folder(), QStringLiteral("heron")));
    // A folder of that name makes writing fail for any account, even one that file permissions
    // don't stop.
    QVERIFY(QDir(folder()).mkdir(QString::fromLatin1(ProgramFolder::SettingsFileName)));
    // The order matters: the click on Enter first asks for the file and then, once writing has
    // failed, shows the message. They are entries 0 and 1 of the list below.
    m_fake->dialogs.answerOpen(QStringLiteral("/tests/a.txt")).answerMessage(MsgAnswer::Ok);
    QPointer<QWidget> dialog = show(SelectionRequest::Disable);
    enter(QStringLiteral("heron"));
    QCOMPARE(m_fake->dialogs.shown().size(), size_t(2));
    QVERIFY(m_fake->dialogs.shown()[1].text.contains(QDir::toNativeSeparators(settingsFile())));
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(WindowInput::isHeld(m_mainWindow.get()));
    QVERIFY(m_marks.isEmpty());

    // With the folder gone the path is writable again, so the second failure can come from the
    // chosen name alone.
    QVERIFY(QDir(folder()).rmdir(QString::fromLatin1(ProgramFolder::SettingsFileName)));
    m_fake->dialogs.clearShown();
    // The line puts the name between double quotes, so a quote inside the name would end it early
    // and /tests/say would be read back.
    m_fake->dialogs.answerOpen(QStringLiteral("/tests/say \"hi\".txt")).answerMessage(MsgAnswer::Ok);
    enter(QStringLiteral("heron"));
    QVERIFY(m_fake->dialogs.shown()[1].text.contains(QStringLiteral("/tests/say \"hi\".txt")));
    QVERIFY(dialog && dialog->isVisible());
    // The name must be refused before a file is left behind, since an existing settings file would
    // disable selection.
    QVERIFY(!QFile::exists(settingsFile()));
}

void tst_RunnerAccess::settingsFileNotDeletable_data()
{
    QTest::addColumn<QString>("kind");
    // On Unix, deleting a file takes write permission on its folder, not on the file itself, so a
    // read-only folder is enough to keep it.
    QTest::newRow("a program folder the account may not change") << "read-only folder";
    QTest::newRow("a folder of files in its place") << "folder";
}

// The enable flow with a settings file that will not go: selection stays disabled, and
// the user is told which file and why, with the dialog left for another try or Cancel.
void tst_RunnerAccess::settingsFileNotDeletable()
{
    QFETCH(QString, kind);
    QVERIFY(storeCode(folder(), QStringLiteral("heron")));
    // Others may read and search a program folder; only its owner may change it.
    auto permissions = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    if (kind == u"folder") {
        // The folder inside keeps the settings path from being an empty folder, which could simply
        // be removed.
        QVERIFY(QDir().mkpath(settingsFile() + QStringLiteral("/inside")));
        // The owner keeps write permission here, so the failure comes from what stands at the path
        // and not from the rights on the folder.
        permissions |= QFile::WriteOwner;
    } else {
        QVERIFY(write(settingsFile(), "\"/tests/a.txt\"\r\n"));
    }
    // Comes after the code and settings files are in place, since nothing can be created in the
    // folder once it is read-only.
    QVERIFY(QFile::setPermissions(folder(), permissions));
    m_fake->dialogs.answerMessage(MsgAnswer::Ok);
    QPointer<QWidget> dialog;
    {
        // A folder of files cannot be deleted even by root; a read-only folder needs an ordinary account.
        std::optional<TestEnv::AsOrdinaryUser> teacher;
        // The guard lives until the block ends, so both opening the dialog and pressing Enter
        // happen under the ordinary account, and the permissions are put back after it.
        if (kind != u"folder")
            teacher.emplace();
        dialog = show(SelectionRequest::Enable);
        enter(QStringLiteral("heron"));
    }
    // Restored before the checks, because a failing check leaves the test at once and the
    // temporary folder could then not be removed.
    QVERIFY(QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QCOMPARE(m_fake->dialogs.shown().size(), size_t(1));
    const QString text = m_fake->dialogs.shown()[0].text;
    // Compared up to the opening bracket only, as the reason that follows comes from the system
    // and may differ.
    QVERIFY2(text.startsWith(QStringLiteral("Selecting the test file stays disabled: the settings file %1 could not "
                                            "be deleted (")
                                 .arg(QDir::toNativeSeparators(settingsFile()))),
             qPrintable(text));
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(WindowInput::isHeld(m_mainWindow.get()));
    QVERIFY(m_marks.isEmpty());
    QVERIFY(QFileInfo::exists(settingsFile()));
}

void tst_RunnerAccess::lockedCodeFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("damaged digest line") << "damaged";
    QTest::newRow("a folder in its place") << "folder";
}

// A code file that cannot be used: said once as the dialog opens, and then no code opens the lock.
void tst_RunnerAccess::lockedCodeFile()
{
    QFETCH(QString, kind);
    const QString codeFile = path(folder(), ProgramFolder::AuthorizeCodeFileName);
    if (kind == u"damaged")
        QVERIFY(write(codeFile, "$argon2id$v=19$m=65536,t=2,p=1$broken\r\n"));
    else
        QVERIFY(QDir(folder()).mkdir(QString::fromLatin1(ProgramFolder::AuthorizeCodeFileName)));
    // Kept for the last check: a damaged file is left as it is, not replaced with the initial code
    // the way a lost one is.
    const QByteArray before = read(codeFile);
    m_fake->dialogs.answerMessage(MsgAnswer::Ok);
    QPointer<QWidget> dialog = show(SelectionRequest::Enable);
    QVERIFY(dialog);
    QCOMPARE(m_fake->dialogs.shown().size(), size_t(1));
    const QString text = m_fake->dialogs.shown()[0].text;
    QVERIFY2(text.contains(QDir::toNativeSeparators(codeFile)), qPrintable(text));
    if (kind == u"damaged")
        QCOMPARE(text, AuthorizeCodeFile::damagedMessage(codeFile));
    QCOMPARE(m_fake->dialogs.shown()[0].title, RunState::ProgramTitle);

    // The two codes most likely to slip through are tried: plover, which a lost file would fall
    // back to, and an empty box, which matches an empty first line. Neither may open the lock or
    // bring up a second message.
    enter(QStringLiteral("plover"));
    enter(QString());
    QCOMPARE(m_fake->dialogs.shown().size(), size_t(1));
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(m_marks.isEmpty());
    QCOMPARE(read(codeFile), before);
}

// Widgets need a QApplication, which this macro creates; the GUI-less variant would not do here.
QTEST_MAIN(tst_RunnerAccess)
#include "tst_runneraccess.moc"
