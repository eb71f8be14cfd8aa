// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakeplatform.h"
#include "filesystem.h"
#include "helptext.h"
#include "recordingflow.h"
#include "runstate.h"
#include "startfrm.h"
#include "testenv.h"

#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// The usage help and the auto-help marker file.
class tst_HelpText : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void boxes_data();
    void boxes();
    void toggling();
    void onOnlyWithoutMarker_data();
    void onOnlyWithoutMarker();
    void markerCannotBeCreated();
    void markerCannotBeDeleted_data();
    void markerCannotBeDeleted();

private:
    // Held by pointer so that init() can swap in a fresh folder; it serves as the program folder,
    // where the marker autohelp.fil lives.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_HelpText::init()
{
    // Qt Test runs init() before each test function and each data row, so no marker carries over.
    // The assignment destroys the previous QTemporaryDir, whose destructor removes the folder and
    // its contents; the tests that narrow its permissions therefore have to widen them again.
    m_dir = std::make_unique<QTemporaryDir>();
}

void tst_HelpText::boxes_data()
{
    // Zero-based position in the sequence of boxes, so the row "box 1" carries 0.
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("codePage");
    QTest::addColumn<QString>("text");

    // Shared by the first two rows: only the sentence about the code page, appended to this text,
    // differs between 1252 and 1251.
    const QString box1 = "ZOLVEN Quorrel System #1 NT and W95 Ver. 2.00\n\n"
                         "The easiest and fastest way to create multiple choice tests.\n\n\n\n"
                         "1- Edit test file - allows user creating test file.\n\n"
                         "2- Enable selecting file - allows user selecting test file.  You need to have "
                         "authorize code to change this option.  After install the software, the default "
                         "authorize code is: plover\n\n"
                         "3- Disable selecting file - allows user running from predifined test file, Also you "
                         "need to have authorize code to change this option. Select the test file that you "
                         "want it to be automatically loaded from the Open file dialog box.\n\n";
    QTest::newRow("box 1") << 0 << 1252
                           << box1 + "Test files are read and written in code page 1252 (Western European). The "
                                     "administrator chooses it with codepage= in the [files] section of quorrel.ini.";
    QTest::newRow("box 1 names the code page in force")
        << 0 << 1251
        << box1 + "Test files are read and written in code page 1251 (Cyrillic). The administrator chooses it with "
                  "codepage= in the [files] section of quorrel.ini.";
    QTest::newRow("box 2") << 1 << 1252 << "\n4- Help - displays the help information.";
    QTest::newRow("box 3") << 2 << 1252
                           << "\n8- Continue - Start loading the test file.  If you selected the Enable selecting "
                              "file option then you have the opportunity to select test file from a dialog box file "
                              "open otherwise the program automatically load the predefined test file.  If you "
                              "select the number of questions to work with less than maximum number then program "
                              "will randomly pick the questions from the test file but not 2 questions twice in the "
                              "same session.\n\n"
                              "9- The full score is taken on the first pick.  You can continue to pick the choices "
                              "to find the correct answer but the next run the answer may not be in the same order "
                              "either the questions may be in the same order. They are in random orders in each run";
    // The text is compared whole, so the final line break and the single blank after it belong to
    // the expectation.
    QTest::newRow("box 4") << 3 << 1252
                           << "\n10- Editing test file - It is a tool to create test files. Maximum of 255 "
                              "characters for each question and answer.\n"
                              "11- Type in the information in each text boxes.  The information is automatically "
                              "saved when you select the Exit button.\n"
                              "12- The Quorrel System 1 automatically detect how many questions are in the test "
                              "file when loading the test file.\n ";
}

// One call shows the complete sequence of boxes; each data row then looks at just one of them.
void tst_HelpText::boxes()
{
    QFETCH(int, box);
    QFETCH(int, codePage);
    QFETCH(QString, text);

    FakeDialogs dialogs(RunState::ProgramTitle);
    dialogs.setAutoAcceptOk(true);
    // The result of fromNumber() is dereferenced, so a row may only name a code page that it
    // knows.
    ShowHelpText(nullptr, dialogs, m_dir->path(), *CodePage::fromNumber(codePage));
    // This must come before at(box): with four boxes recorded, the indexes 0 to 3 of the data rows
    // are in range.
    QCOMPARE(dialogs.shown().size(), size_t(4));
    const ShownDialog& shown = dialogs.shown().at(box);
    QCOMPARE(shown.text, text);
    QCOMPARE(shown.title, RunState::ProgramTitle);
    QCOMPARE(shown.buttons, MsgButtons::Ok);
    QCOMPARE(shown.icon, MsgIcon::None);
}

void tst_HelpText::toggling()
{
    // The state, the fakes and the flow are declared before the window that receives them, so they
    // are destroyed after it.
    RunState state;
    state.programFolder = m_dir->path();
    FakePlatform fake(RunState::ProgramTitle);
    RecordingFlow flow;
    startfrm window(state, fake.platform, flow);
    // The test sets the mark itself from the state of the folder. The folder is still empty here,
    // so isOn() gives true and the first trigger below is a switch to off.
    window.setAutoHelpMark(AutoHelp::isOn(systemFileSystem(), state.programFolder));
    QAction* autohelp = window.findChild<QAction*>(QStringLiteral("autohelp"));
    const QString marker = m_dir->filePath(QStringLiteral("autohelp.fil"));
    QVERIFY(autohelp->isChecked());

    // trigger() flips the checkable action before its handlers run, so the mark has already
    // changed when the marker is written or deleted.
    autohelp->trigger(); // off: the marker is written
    QVERIFY(!autohelp->isChecked());
    QFile f(marker);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The content is checked to the byte: the word in its quotes and one CR LF, 12 bytes in all.
    QCOMPARE(f.readAll(), QByteArray("\"autohelp\"\r\n"));
    // Closed before the next trigger deletes the file, since Windows refuses to delete a file that
    // is held open; the same QFile is also opened again further down.
    f.close();
    QVERIFY(!AutoHelp::isOn(systemFileSystem(), state.programFolder));

    autohelp->trigger(); // on: the marker goes
    QVERIFY(autohelp->isChecked());
    QVERIFY(!QFile::exists(marker));

    // Off with a stale marker replaces it; on when it is already gone says nothing.
    QVERIFY(f.open(QIODevice::WriteOnly));
    // These 42 bytes are more than the marker's 12. Writing over them without truncating would
    // leave 30 old bytes behind, and the comparison below would show them.
    f.write("something much longer than the marker line");
    f.close();
    autohelp->trigger();
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("\"autohelp\"\r\n"));
    f.close();
    // The marker disappears behind the window's back while the action is still unchecked, so the
    // next trigger tries to delete a file that is not there.
    QVERIFY(QFile::remove(marker));
    autohelp->trigger();
    QVERIFY(autohelp->isChecked());
    // Covers the four triggers above: neither the stale marker nor the missing one may bring up a
    // message.
    QVERIFY(fake.dialogs.shown().empty());
}

void tst_HelpText::onOnlyWithoutMarker_data()
{
    QTest::addColumn<QString>("kind"); // what stands under the marker's name
    // True only for the row where nothing has the marker's name; whatever else stands there counts
    // as a marker.
    QTest::addColumn<bool>("on");

    QTest::newRow("nothing") << "absent" << true;
    QTest::newRow("the marker") << "file" << false;
    QTest::newRow("an empty marker") << "empty" << false;
    QTest::newRow("a marker the learner cannot read") << "unreadable" << false;
    QTest::newRow("a folder the learner cannot search") << "unsearchable" << false;
    QTest::newRow("a folder") << "folder" << false;
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here, so the
    // check has to answer without such a wait.
    QTest::newRow("a FIFO") << "fifo" << false;
    // An existence test that follows links would report this name as absent and switch the help
    // on; the link itself has to count.
    QTest::newRow("a link to nothing") << "dangling" << false;
}

// Only the marker's absence switches the help on: one that cannot be read keeps it off.
void tst_HelpText::onOnlyWithoutMarker()
{
    QFETCH(QString, kind);
    QFETCH(bool, on);
    const QString marker = m_dir->filePath(QStringLiteral("autohelp.fil"));
    if (kind == u"file" || kind == u"unreadable" || kind == u"unsearchable" || kind == u"empty") {
        QFile f(marker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (kind != u"empty")
            f.write("\"autohelp\"\r\n");
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkpath(marker));
    } else if (kind == u"fifo") {
        QCOMPARE(TestSystem::makeFifo(marker), 0);
    } else if (kind == u"dangling") {
        // The target "gone" is never created, which leaves the link dangling.
        QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("gone")), marker));
    }
    const auto owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    if (kind == u"unreadable") {
        // Other accounts get no rights to the marker, but the next line lets them search the
        // folder: the name can be found while the content stays closed.
        QVERIFY(QFile::setPermissions(marker, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(QFile::setPermissions(m_dir->path(), owner | QFile::ReadOther | QFile::ExeOther));
    } else if (kind == u"unsearchable") {
        // Others get no rights to the folder itself, so even looking up the name is refused. That
        // refusal must not be taken for "no such file".
        QVERIFY(QFile::setPermissions(m_dir->path(), owner | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup));
    }
    // Declared outside the block so that the result is compared only after the account switch has
    // ended and the folder's permissions are back.
    bool isOn = false;
    {
        // Root reads every file: the learner's account does not.
        std::optional<TestEnv::AsOrdinaryUser> learner;
        if (kind == u"unreadable" || kind == u"unsearchable")
            learner.emplace();
        isOn = AutoHelp::isOn(systemFileSystem(), m_dir->path());
    }
    // Done before the comparison, because a failing QCOMPARE leaves the function at once and would
    // skip it.
    QVERIFY(QFile::setPermissions(m_dir->path(), owner));
    QCOMPARE(isOn, on);
}

void tst_HelpText::markerCannotBeCreated()
{
    // A folder in the marker's place stands for a folder that cannot be written to (root writes anyway).
    const QString marker = m_dir->filePath(QStringLiteral("autohelp.fil"));
    QVERIFY(QDir().mkpath(marker));
    RunState state;
    state.programFolder = m_dir->path();
    FakePlatform fake(RunState::ProgramTitle);
    fake.dialogs.answerMessage(MsgAnswer::Ok);
    RecordingFlow flow;
    startfrm window(state, fake.platform, flow);
    QVERIFY(!AutoHelp::isOn(systemFileSystem(), state.programFolder)); // something stands under the name
    // The mark is set against what isOn() has just reported. Were it off, the trigger would ask
    // for on and try to delete the folder instead of writing the marker.
    window.setAutoHelpMark(true);
    QAction* autohelp = window.findChild<QAction*>(QStringLiteral("autohelp"));

    autohelp->trigger();

    QVERIFY(fake.dialogs.problems().isEmpty());
    QCOMPARE(fake.dialogs.shown().size(), size_t(1));
    QVERIFY2(fake.dialogs.shown().front().text.contains(QDir::toNativeSeparators(marker)),
             qPrintable(fake.dialogs.shown().front().text));
    // The trigger had already cleared the mark, so it has to be set again once the write fails.
    QVERIFY(autohelp->isChecked()); // still on, as the marker is not there
    QVERIFY(flow.calls.isEmpty());
}

void tst_HelpText::markerCannotBeDeleted_data()
{
    QTest::addColumn<QString>("kind");
    // On Unix, deleting a file takes write permission on its folder, not on the file, so it is the
    // folder that gets locked.
    QTest::newRow("a folder the account may not change") << "read-only folder";
    QTest::newRow("a folder of files in the marker's place") << "folder";
}

// Auto help off, and the marker cannot go: a message names the file, and the mark stays off.
void tst_HelpText::markerCannotBeDeleted()
{
    QFETCH(QString, kind);
    const QString marker = m_dir->filePath(QStringLiteral("autohelp.fil"));
    if (kind == u"folder") {
        // The path creates the marker as a folder with another folder in it. An empty one might
        // simply be removed; one with content is refused.
        QVERIFY(QDir().mkpath(marker + QStringLiteral("/inside")));
    } else {
        QFile f(marker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("\"autohelp\"\r\n");
        f.close();
        // Read and search rights stay, write goes: the marker can be seen but not deleted.
        QVERIFY(QFile::setPermissions(m_dir->path(),
                                      QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    }
    RunState state;
    state.programFolder = m_dir->path();
    FakePlatform fake(RunState::ProgramTitle);
    fake.dialogs.answerMessage(MsgAnswer::Ok);
    RecordingFlow flow;
    startfrm window(state, fake.platform, flow);
    // Starting from off makes the trigger a request for on, which is the direction that deletes
    // the marker.
    window.setAutoHelpMark(false);
    QAction* autohelp = window.findChild<QAction*>(QStringLiteral("autohelp"));
    {
        // A folder of files cannot be deleted even by root; a read-only folder needs an ordinary account.
        std::optional<TestEnv::AsOrdinaryUser> teacher;
        if (kind != u"folder")
            teacher.emplace();
        autohelp->trigger();
    }
    // Restored ahead of the checks, since a failing one returns early and the folder could then
    // not be emptied and removed.
    QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QVERIFY(fake.dialogs.problems().isEmpty());
    QCOMPARE(fake.dialogs.shown().size(), size_t(1));
    const QString text = fake.dialogs.shown().front().text;
    // The comparison stops at the opening bracket, so what follows it may differ between the two
    // rows.
    QVERIFY2(text.startsWith(QStringLiteral("Auto help stays off: the file %1 could not be deleted (")
                                 .arg(QDir::toNativeSeparators(marker))),
             qPrintable(text));
    // The trigger had set the mark; it has to drop back to off because the marker is still there.
    QVERIFY(!autohelp->isChecked());
    QVERIFY(QFileInfo::exists(marker));
}

// startfrm is a window, so this test needs the full application object that QTEST_MAIN creates,
// unlike a test without widgets.
QTEST_MAIN(tst_HelpText)
#include "tst_helptext.moc"
