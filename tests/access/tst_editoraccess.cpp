// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessfiles.h"
#include "editorpassword.h"
#include "fakeplatform.h"
#include "geometry.h"
#include "mnuedit.h"
#include "statecases.h"
#include "testenv.h"
#include "windowinput.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace AccessFiles;

namespace {
// Handed to FakePlatform in init() and compared with the title of the message boxes, which carry
// the program's title, while the dialog's own window is titled "Password".
const QString Title = QStringLiteral("ZOLVEN EDITOR1");
const QString Updated = QStringLiteral("Your new password is updated, please keep it in a safe place for future use.");
const QString EmptyRefused = QStringLiteral("The new authorize number cannot be empty.");
const QString NoCode =
    QStringLiteral("This lock has no authorize number: anyone can open the test files. Please give it "
                   "one with \"Changing your authorize number\".");
// The controls that start hidden and that Command1 brings up; changeViewStays() walks this list,
// so it has to match the rows marked false in controls_data().
const QStringList ChangeControls = {"Label2", "Text2", "Label3", "Text3", "Label4", "Text4"};
} // namespace

// The editor's access dialog over a stand-in Record Editor, with the program folder in a temporary folder.
class tst_EditorAccess : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void controls_data();
    void controls();
    void changeViewStays();
    void temporaryCodeMessage();
    void enter_data();
    void enter();
    void plainCodeKeptAsDigest_data();
    void plainCodeKeptAsDigest();
    void recentresOnMouseMove();
    void exitEndsTheProgram();
    void storeFailureKeepsTheOldCode();
    void codeFileCannotBeCreated();
    void lockedCodeFile();
    void unusableStateFolder_data();
    void unusableStateFolder();

private:
    // The program folder of the running test. It is empty after init(), so a test puts its code
    // file there before it opens the dialog.
    QString folder() const { return m_dir->path(); }
    QWidget* show();
    template <class T> T* child(const char* name) const
    {
        // Null once the dialog has been deleted or when it has no such child. click() and type()
        // use the result unchecked, so they may be called just while the dialog exists.
        return m_dialog ? m_dialog->findChild<T*>(QLatin1String(name)) : nullptr;
    }
    void click(const char* name) const { child<QPushButton>(name)->click(); }
    void type(const char* box, const QString& text) const { child<QLineEdit>(box)->setText(text); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakePlatform> m_fake;
    std::unique_ptr<QWidget> m_editor;
    // A QPointer, because deleteDialogs() and the dialog's own closing can destroy the widget
    // behind the test's back; it then reads as null, which the checks "m_dialog &&
    // m_dialog->isVisible()" rely on.
    QPointer<QWidget> m_dialog;
    // Handed to the dialog on opening and written by it when a code opens the lock, so it has to
    // outlive the dialog.
    bool m_accepted = false;
    // Counts the calls of the dialog's end callback. The callback just counts, so the test program
    // goes on running after Exit.
    int m_ended = 0;
};

// Qt Test runs this before each test function and again before each data row, so no row sees the
// code file, queued answers or flags of the one before.
void tst_EditorAccess::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_fake = std::make_unique<FakePlatform>(Title);
    m_editor = std::make_unique<QWidget>();
    m_editor->resize(300, 200);
    m_editor->show();
    // The editor must really be on the screen before a dialog is opened over it, as later checks
    // look at its input state and at the active window.
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    m_accepted = false;
    m_ended = 0;
}

// The dialogs go first, while the platform and the folder they were opened on still exist; m_fake
// and m_dir are replaced by the next init().
void tst_EditorAccess::cleanup()
{
    QVERIFY2(m_fake->dialogs.problems().isEmpty(), qPrintable(m_fake->dialogs.problems().join(u'\n')));
    deleteDialogs();
    m_editor.reset();
}

// Relies on the dialog being opened without waiting for it to close, as it is looked up by object
// name right after the call. Answers to messages that appear during opening must be queued
// beforehand, and an earlier dialog must be gone or hidden, since openDialog() returns the first
// visible match.
QWidget* tst_EditorAccess::show()
{
    showEditorAccessDialog(m_editor.get(), m_fake->platform, folder(), m_accepted, [this] { ++m_ended; });
    m_dialog = openDialog();
    return m_dialog;
}

// One row for each control, as it stands right after opening and before Command1 is clicked. The
// caption of the Text rows is not compared, because controls() checks the masking of typed text
// there instead.
void tst_EditorAccess::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("visible");

    QTest::newRow("Label1") << "Label1"
                            << "Type in your authorize number" << twipsRect(120, 120, 2295, 255) << true;
    QTest::newRow("Text1") << "Text1"
                           << "" << twipsRect(120, 360, 2895, 375) << true;
    // The blank at the end belongs to the caption: the comparison is exact.
    QTest::newRow("Command1") << "Command1"
                              << "Changing your authorize number " << twipsRect(120, 840, 3975, 495) << true;
    QTest::newRow("Label2") << "Label2"
                            << "Old #" << twipsRect(120, 1560, 735, 255) << false;
    QTest::newRow("Text2") << "Text2"
                           << "" << twipsRect(840, 1440, 2895, 375) << false;
    QTest::newRow("Label3") << "Label3"
                            << "New #" << twipsRect(120, 2040, 735, 255) << false;
    QTest::newRow("Text3") << "Text3"
                           << "" << twipsRect(840, 1920, 2895, 375) << false;
    // As narrow as the "Old #" and "New #" labels but with a longer caption, hence the greater
    // height; the fit check in controls() covers a wrapped caption too.
    QTest::newRow("Label4") << "Label4"
                            << "Verify New #" << twipsRect(120, 2640, 735, 375) << false;
    QTest::newRow("Text4") << "Text4"
                           << "" << twipsRect(840, 2640, 2895, 375) << false;
    QTest::newRow("Command3") << "Command3"
                              << "Enter" << twipsRect(840, 3240, 1215, 375) << true;
    QTest::newRow("Command2") << "Command2"
                              << "Exit" << twipsRect(2520, 3240, 1215, 375) << true;
}

void tst_EditorAccess::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, rect);
    QFETCH(bool, visible);

    // With a code stored, the dialog opens without a message, which is checked below. An empty
    // code file would bring up the temporary password instead.
    QVERIFY(storeCode(folder(), QStringLiteral("heron")));
    QVERIFY(show());
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Password"));
    QCOMPARE(m_dialog->size(), QSize(twips(4170), twips(3810)));
    QVERIFY(!(m_dialog->windowFlags() &
              (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint | Qt::WindowSystemMenuHint)));
    QCOMPARE(m_dialog->parentWidget(), m_editor.get());
    QCOMPARE(m_dialog->windowModality(), Qt::WindowModal);
    QVERIFY(WindowInput::isHeld(m_editor.get()));
    QVERIFY(m_fake->dialogs.shown().empty());

    auto* w = m_dialog->findChild<QWidget*>(name);
    QVERIFY(w);
    QCOMPARE(w->geometry(), rect);
    QCOMPARE(w->isVisible(), visible);
    // Text boxes are tested by typing: three letters must show as three asterisks. Everything else
    // is compared by its caption.
    if (auto* box = qobject_cast<QLineEdit*>(w)) {
        box->setText(QStringLiteral("abc"));
        QCOMPARE(box->displayText(), QStringLiteral("***"));
    } else {
        QCOMPARE(w->property("text").toString(), caption);
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        // Measures the caption in the label's own font and width, wrapped just when the label
        // wraps. The height is turned into whole lines so that the gap between lines does not
        // count against the label: with a font 13 high and a line spacing of 14, a measured height
        // of 27 gives 27 / 14, rounded to 2 lines, and 2 * 13 = 26 has to fit.
        const QFontMetrics metrics = label->fontMetrics();
        const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
        const QRect needed = metrics.boundingRect(QRect(0, 0, label->width(), 10 * label->height()), flags, caption);
        const int lines = qRound(double(needed.height()) / metrics.lineSpacing());
        QVERIFY2(needed.width() <= label->width() && lines * metrics.height() <= label->height(), "caption cut off");
    }
    // Neither the window manager's close nor Escape leaves it.
    QVERIFY(!m_dialog->close());
    QTest::keyClick(child<QLineEdit>("Text1"), Qt::Key_Escape);
    QVERIFY(m_dialog && m_dialog->isVisible());
    QVERIFY(!m_accepted);
    QCOMPARE(m_ended, 0);
}

// Command1 is no toggle: the second click must leave the change fields up. Text1 is hidden but
// keeps its text, which is why a code typed there earlier can still count in the rows of
// enter_data().
void tst_EditorAccess::changeViewStays()
{
    QVERIFY(storeCode(folder(), QStringLiteral("heron")));
    show();
    type("Text1", QStringLiteral("typed before"));
    for (int i = 0; i < 2; ++i) {
        click("Command1");
        for (const QString& name : ChangeControls)
            QVERIFY2(m_dialog->findChild<QWidget*>(name)->isVisible(), qPrintable(name));
        QVERIFY(!child<QWidget>("Label1")->isVisible());
        QVERIFY(!child<QWidget>("Text1")->isVisible());
    }
    QCOMPARE(child<QLineEdit>("Text1")->text(), QStringLiteral("typed before"));
}

void tst_EditorAccess::temporaryCodeMessage()
{
    // The file exists but holds nothing, which makes the dialog put the initial code in force.
    QVERIFY(write(path(folder(), ProgramFolder::AuthorizeCodeFileName), {}));
    // The second opening finds the digest written by the first, not an empty file. The message
    // must come again all the same, because it depends on the initial code still being in force.
    for (int opening = 0; opening < 2; ++opening) {
        m_fake->dialogs.clearShown();
        m_fake->dialogs.answerMessage(MsgAnswer::Ok);
        QVERIFY(show());
        QCOMPARE(m_fake->dialogs.shownTexts(), QStringList{QStringLiteral("Your temporary password is:  plover ")});
        QCOMPARE(m_fake->dialogs.shown()[0].title, Title);
        QVERIFY(codeInForce(folder(), QStringLiteral("plover")));
        // Left without the code; the file stays as the first opening wrote it.
        deleteDialogs();
    }
    // Once changed, the message is gone.
    m_fake->dialogs.clearShown();
    // Two answers: the first is used up by the temporary password message during show(), the
    // second by the message that confirms the change.
    m_fake->dialogs.answerMessage(MsgAnswer::Ok).answerMessage(MsgAnswer::Ok);
    show();
    click("Command1");
    type("Text2", QStringLiteral("plover"));
    type("Text3", QStringLiteral("heron"));
    type("Text4", QStringLiteral("heron"));
    click("Command3");
    QCOMPARE(m_fake->dialogs.shownTexts().last(), Updated);
    m_fake->dialogs.clearShown();
    show();
    QVERIFY(m_fake->dialogs.shown().empty());
}

// Together the rows fix the order in which Enter weighs the boxes: a valid change comes first,
// whether or not its fields are visible; an empty new code is refused when the fields are visible;
// otherwise Text1 decides.
void tst_EditorAccess::enter_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("text1");
    QTest::addColumn<bool>("switchView");
    QTest::addColumn<QStringList>("change"); // Old #, New #, Verify New #
    // 0 nothing, 1 unlocked, 2 unlocked with the code changed, 3 the empty code refused, 4 unlocked, a code asked for
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("inForce"); // the code afterwards

    const QStringList none{"", "", ""};
    QTest::newRow("right code") << "heron"
                                << "heron" << false << none << 1 << "heron";
    // Differs from the stored code in case alone, so comparing without regard to case would fail
    // here.
    QTest::newRow("wrong code") << "heron"
                                << "Heron" << false << none << 0 << "heron";
    QTest::newRow("empty box") << "heron"
                               << "" << false << none << 0 << "heron";
    // The new code has a capital and a blank inside, so it must be stored and compared exactly as
    // typed.
    QTest::newRow("change") << "heron"
                            << "" << true << QStringList{"heron", "Osprey 2", "Osprey 2"} << 2 << "Osprey 2";
    QTest::newRow("change to the empty code") << "heron"
                                              << "" << true << QStringList{"heron", "", ""} << 3 << "heron";
    // The refusal outweighs the right code in Text1: with the change fields visible, Enter must
    // not fall back to a plain entry.
    QTest::newRow("change to the empty code, right code typed before")
        << "heron"
        << "heron" << true << QStringList{"heron", "", ""} << 3 << "heron";
    // The same boxes as in the row above but without the click on Command1. The empty new code is
    // then not taken as a wish to change, and Text1 opens the lock.
    QTest::newRow("empty new code while the fields are hidden: plain entry")
        << "heron"
        << "heron" << false << QStringList{"heron", "", ""} << 1 << "heron";
    // Here storeCode() writes a digest of the empty code, which is a different case from the file
    // without content in temporaryCodeMessage(): it brings no temporary password.
    QTest::newRow("empty code of an earlier version opens, and asks for a code") << ""
                                                                                 << "" << false << none << 4 << "";
    QTest::newRow("empty code of an earlier version, change fields shown") << ""
                                                                           << "" << true << none << 3 << "";
    QTest::newRow("empty code of an earlier version given a code")
        << ""
        << "" << true << QStringList{"", "osprey", "osprey"} << 2 << "osprey";
    QTest::newRow("new differs from verify") << "heron"
                                             << "" << true << QStringList{"heron", "osprey", "ospray"} << 0 << "heron";
    QTest::newRow("new differs from verify in case")
        << "heron"
        << "" << true << QStringList{"heron", "osprey", "Osprey"} << 0 << "heron";
    // The old code is typed with a blank at its end, so trimming the input before the comparison
    // would fail here.
    QTest::newRow("wrong old code") << "heron"
                                    << "" << true << QStringList{"heron ", "osprey", "osprey"} << 0 << "heron";
    // The change fails on the old code, but the right code left in the hidden Text1 still opens
    // the lock. The stored code stays.
    QTest::newRow("right code typed before, then wrong old")
        << "heron"
        << "heron" << true << QStringList{"wrong", "osprey", "osprey"} << 1 << "heron";
    // Both ways would open the lock; the change must win, or the new code would be lost without a
    // word.
    QTest::newRow("right code typed before, then a change")
        << "heron"
        << "heron" << true << QStringList{"heron", "osprey", "osprey"} << 2 << "osprey";
    // Command1 is not clicked, yet the three boxes make a valid change. Other tests use this to
    // change the code without switching the view.
    QTest::newRow("change boxes count while hidden")
        << "heron"
        << "" << false << QStringList{"heron", "osprey", "osprey"} << 2 << "osprey";
}

void tst_EditorAccess::enter()
{
    QFETCH(QString, stored);
    QFETCH(QString, text1);
    QFETCH(bool, switchView);
    QFETCH(QStringList, change);
    QFETCH(int, outcome);
    QFETCH(QString, inForce);

    QVERIFY(storeCode(folder(), stored));
    const QByteArray before = read(path(folder(), ProgramFolder::AuthorizeCodeFileName));
    show();
    type("Text1", text1);
    if (switchView)
        click("Command1");
    type("Text2", change[0]);
    type("Text3", change[1]);
    type("Text4", change[2]);
    bool storedFirst = false;
    // Outcomes 0 and 1 show no message, so no answer is queued for them. The function runs inside
    // the click on Command3 below, while the message is up, so the locals it captures by reference
    // are still alive.
    if (outcome >= 2)
        m_fake->dialogs.answerMessage([&](const ShownDialog&) {
            // Said only once the new code is in the file.
            storedFirst = outcome == 2 && codeInForce(folder(), child<QLineEdit>("Text3")->text());
            return MsgAnswer::Ok;
        });
    click("Command3");
    QCOMPARE(storedFirst, outcome == 2);

    // Outcome 4 does open the lock, although a message is shown; 3 shows a message and keeps it
    // shut.
    const bool unlocked = outcome == 1 || outcome == 2 || outcome == 4;
    QCOMPARE(m_accepted, unlocked);
    QVERIFY(unlocked ? WindowInput::isFree(m_editor.get()) : WindowInput::isHeld(m_editor.get()));
    // True for a dialog that is hidden as well as for one already deleted, so the test does not
    // depend on which of the two unlocking does.
    QCOMPARE(m_dialog && m_dialog->isVisible(), !unlocked);
    if (unlocked) // the keyboard goes back to the Record Editor
        QTRY_COMPARE(QApplication::activeWindow(), m_editor.get());
    if (outcome == 2) {
        QCOMPARE(m_fake->dialogs.shownTexts(), QStringList{Updated});
        QCOMPARE(m_fake->dialogs.shown()[0].title, Title);
        // The new code must not be readable in the file. In the other outcomes the file must be
        // the same byte for byte.
        QVERIFY(!read(path(folder(), ProgramFolder::AuthorizeCodeFileName)).contains(inForce.toUtf8()));
    } else {
        const QStringList said = outcome == 3   ? QStringList{EmptyRefused}
                                 : outcome == 4 ? QStringList{NoCode}
                                                : QStringList{};
        QCOMPARE(m_fake->dialogs.shownTexts(), said);
        if (!said.isEmpty())
            QCOMPARE(m_fake->dialogs.shown()[0].title, Title);
        QCOMPARE(read(path(folder(), ProgramFolder::AuthorizeCodeFileName)), before);
    }
    if (!unlocked) {
        // Left as it was, with what was typed.
        QCOMPARE(child<QLineEdit>("Text1")->text(), text1);
        QCOMPARE(child<QLineEdit>("Text4")->text(), change[2]);
    }
    QVERIFY(codeInForce(folder(), inForce));
    // After a change the old code must have stopped working, not just the new one have started.
    if (inForce != stored)
        QVERIFY(!codeInForce(folder(), stored));
}

void tst_EditorAccess::plainCodeKeptAsDigest_data()
{
    QTest::addColumn<bool>("change");
    QTest::addColumn<QString>("inForce");
    QTest::newRow("plain entry") << false << "heron";
    QTest::newRow("change of code") << true << "osprey";
}

// A code file kept in plain text holds, once its code has opened the lock, a digest only.
void tst_EditorAccess::plainCodeKeptAsDigest()
{
    QFETCH(bool, change);
    QFETCH(QString, inForce);
    const QString codeFile = path(folder(), ProgramFolder::AuthorizeCodeFileName);
    // The code as a quoted line of plain text, without the marker that a digest starts with.
    QVERIFY(write(codeFile, "\"heron\"\r\n"));
    show();
    if (change) {
        m_fake->dialogs.answerMessage(MsgAnswer::Ok);
        // The view is not switched: the change boxes count while hidden, as the last row of
        // enter_data() shows.
        type("Text2", QStringLiteral("heron"));
        type("Text3", inForce);
        type("Text4", inForce);
    } else {
        type("Text1", QStringLiteral("heron"));
    }
    click("Command3");
    QVERIFY(m_accepted);
    const QByteArray now = read(codeFile);
    QVERIFY(now.startsWith(AuthorizeCodeFile::Marker));
    // Neither the old code nor the new one may remain in plain text, whichever way the lock was
    // opened.
    QVERIFY(!now.contains("heron") && !now.contains("osprey"));
    QVERIFY(codeInForce(folder(), inForce));
}

void tst_EditorAccess::recentresOnMouseMove()
{
    QVERIFY(storeCode(folder(), QStringLiteral("heron")));
    show();
    const QPoint centre = m_dialog->pos();
    m_dialog->move(centre + QPoint(-150, 90));
    // Makes sure the window really moved; otherwise the check after the mouse event would pass
    // without any recentring.
    QCOMPARE(m_dialog->pos(), centre + QPoint(-150, 90));
    // Over the dialog's own surface, clear of its controls.
    const QPoint spot(m_dialog->width() - 4, m_dialog->height() - 4);
    QVERIFY(!m_dialog->childAt(spot));
    // Sent straight to the dialog with no button pressed, so the test needs neither a real pointer
    // nor its position.
    QMouseEvent move(QEvent::MouseMove, QPointF(spot), m_dialog->mapToGlobal(QPointF(spot)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(m_dialog, &move);
    QCOMPARE(m_dialog->pos(), centre);
    // The whole screen counts, panels included, and the frame with its title bar is what gets
    // centred: on a screen 1920 wide starting at 0, a frame 400 wide belongs at (1920 - 400) / 2 =
    // 760.
    const QRect screen = m_dialog->screen()->geometry();
    const QRect frame = m_dialog->frameGeometry();
    QCOMPARE(frame.topLeft(), QPoint(screen.left() + (screen.width() - frame.width()) / 2,
                                     screen.top() + (screen.height() - frame.height()) / 2));
}

void tst_EditorAccess::exitEndsTheProgram()
{
    QVERIFY(storeCode(folder(), QStringLiteral("heron")));
    const QByteArray before = read(path(folder(), ProgramFolder::AuthorizeCodeFileName));
    show();
    // The right code is in the box, yet Exit must not treat it as an entry: the program ends with
    // the lock shut and the file untouched.
    type("Text1", QStringLiteral("heron"));
    click("Command2");
    QCOMPARE(m_ended, 1);
    QVERIFY(!m_accepted);
    QVERIFY(WindowInput::isHeld(m_editor.get()));
    QCOMPARE(read(path(folder(), ProgramFolder::AuthorizeCodeFileName)), before);
}

void tst_EditorAccess::storeFailureKeepsTheOldCode()
{
    QVERIFY(storeCode(folder(), QStringLiteral("heron")));
    show();
    // The disk is full when the new code is written: the file cannot be replaced.
    const QString codeFile = path(folder(), ProgramFolder::AuthorizeCodeFileName);
    // Set after show(), so that opening the dialog cannot use up the failure and it strikes the
    // write of the new code. storeCode() goes through QFile and is not affected.
    m_fake->files.failNext(FileCall::Write, ENOSPC);

    m_fake->dialogs.answerMessage(MsgAnswer::Ok);
    click("Command1");
    type("Text2", QStringLiteral("heron"));
    type("Text3", QStringLiteral("osprey"));
    type("Text4", QStringLiteral("osprey"));
    click("Command3");
    QCOMPARE(m_fake->dialogs.shown().size(), size_t(1));
    QVERIFY(m_fake->dialogs.shown()[0].text.contains(QDir::toNativeSeparators(codeFile)));
    QVERIFY(!m_fake->dialogs.shown()[0].text.contains(Updated));
    QVERIFY(m_dialog && m_dialog->isVisible());
    QVERIFY(!m_accepted);
    QVERIFY(WindowInput::isHeld(m_editor.get()));

    // The old code still opens the lock; the new one does not.
    type("Text4", QStringLiteral("different"));
    // Breaks up the change left in the boxes. With a matching old code and two equal new ones,
    // Enter would try the change again before looking at Text1, and this time the write could
    // succeed.
    type("Text2", QString());
    type("Text1", QStringLiteral("osprey"));
    click("Command3");
    QVERIFY(m_dialog && m_dialog->isVisible());
    type("Text1", QStringLiteral("heron"));
    click("Command3");
    QVERIFY(m_accepted);
    QVERIFY(WindowInput::isFree(m_editor.get()));
}

void tst_EditorAccess::codeFileCannotBeCreated()
{
    // A program folder whose parent is a file: no code file can be made in it.
    const QString blocker = m_dir->filePath(QStringLiteral("afile"));
    // A regular file in place of the parent folder makes creation fail for every account; a folder
    // without write permission would not stop an administrator.
    QVERIFY(write(blocker, "x"));
    const QString programs = blocker + QStringLiteral("/programs");
    // One answer for the message that the code file cannot be made and one for the temporary
    // password, in that order.
    m_fake->dialogs.answerMessage(MsgAnswer::Ok).answerMessage(MsgAnswer::Ok);
    // Called directly because show() opens the dialog on folder(), not on the folder under the
    // blocking file.
    showEditorAccessDialog(m_editor.get(), m_fake->platform, programs, m_accepted, [this] { ++m_ended; });
    m_dialog = openDialog();
    QVERIFY(m_dialog);
    const QStringList texts = m_fake->dialogs.shownTexts();
    QCOMPARE(texts.size(), 2);
    QVERIFY(texts[0].contains(QDir::toNativeSeparators(path(programs, ProgramFolder::AuthorizeCodeFileName))));
    QCOMPARE(texts[1], QStringLiteral("Your temporary password is:  plover "));

    // The initial code still works; a change can't be kept and is said to fail.
    m_fake->dialogs.clearShown();
    m_fake->dialogs.answerMessage(MsgAnswer::Ok);
    type("Text2", QStringLiteral("plover"));
    type("Text3", QStringLiteral("osprey"));
    type("Text4", QStringLiteral("osprey"));
    click("Command3");
    QVERIFY(m_dialog && m_dialog->isVisible());
    QVERIFY(m_fake->dialogs.shownTexts()[0] != Updated);
    // New and verify now differ, so Enter passes over the change and takes the code in Text1.
    type("Text4", QString());
    type("Text1", QStringLiteral("plover"));
    click("Command3");
    QVERIFY(m_accepted);
}

// A damaged code file: said once as the dialog opens; neither the shipped code nor a
// change of code opens the lock, and the file stays as it was.
void tst_EditorAccess::lockedCodeFile()
{
    const QString codeFile = path(folder(), ProgramFolder::AuthorizeCodeFileName);
    // The digest is made from the shipped code and then altered in one number. Since the code
    // typed below is the right one for the unaltered digest, the refusal can come from the damage
    // alone.
    const QByteArray damaged = AuthorizeCodeFile::digestOf(QStringLiteral("plover")).replace("t=2", "t=999") + "\r\n";
    QVERIFY(write(codeFile, damaged));
    m_fake->dialogs.answerMessage(MsgAnswer::Ok);
    show();
    QVERIFY(m_dialog);
    QCOMPARE(m_fake->dialogs.shownTexts(), QStringList{AuthorizeCodeFile::damagedMessage(codeFile)});
    QCOMPARE(m_fake->dialogs.shown()[0].title, Title);

    type("Text1", QStringLiteral("plover"));
    click("Command3");
    click("Command1");
    type("Text2", QStringLiteral("plover"));
    type("Text3", QStringLiteral("osprey"));
    type("Text4", QStringLiteral("osprey"));
    click("Command3");
    // Still just the message from the opening: neither the plain entry nor the attempted change
    // adds another.
    QCOMPARE(m_fake->dialogs.shown().size(), size_t(1));
    QVERIFY(m_dialog && m_dialog->isVisible());
    QVERIFY(!m_accepted);
    QCOMPARE(read(codeFile), damaged);
}

void tst_EditorAccess::unusableStateFolder_data()
{
    QTest::addColumn<QString>("kind");
    for (const QString& kind : StateCases::kinds())
        QTest::newRow(qPrintable(kind)) << kind;
}

// Installation settings a learner cannot read, or a state folder a learner cannot search: said
// at the editor's start, naming the file or folder, and no code opens the lock, not even the
// initial one that the program folder's own code file holds.
void tst_EditorAccess::unusableStateFolder()
{
    QFETCH(QString, kind);
    QTemporaryDir spare;
    QVERIFY(spare.isValid());
    StateCases::Case made;
    QVERIFY(StateCases::make(kind, folder(), spare.path(), &made));
    // The code file is valid and holds the very code typed later, so the refusal must come from
    // the state folder and not from a wrong code.
    QVERIFY(storeCode(folder(), QStringLiteral("plover")));
    const QByteArray code = read(path(folder(), ProgramFolder::AuthorizeCodeFileName));
    // Messages are accepted without queued answers here, as both the editor's start and the dialog
    // bring one up.
    m_fake->dialogs.setAutoAcceptOk(true);
    const QString current = QDir::currentPath();
    // Lives until the end of the function, so the set-up has to stay above it and both the
    // editor's start and the dialog come below it.
    const TestEnv::AsOrdinaryUser learner;

    {
        // The inner block destroys the editor window before the access dialog is opened for the
        // second half of the test.
        int ends = 0;
        mnuedit window(m_fake->platform, folder(), [&ends] { ++ends; });
        m_fake->dialogs.answerOpen(QString()); // cancelled: the editor ends
        window.start();
        QCOMPARE(ends, 1);
    }
    // Puts back the current directory saved above, so that a change made during the editor's start
    // does not carry over into the rest of the run.
    QDir::setCurrent(current);
    // Two dialogs in a fixed order: first the message about the state folder, then the file dialog
    // that gets cancelled.
    QCOMPARE(m_fake->dialogs.shown().size(), size_t(2));
    // A copy, not a reference: clearShown() below empties the list, and the text is compared again
    // after that.
    const ShownDialog said = m_fake->dialogs.shown().front();
    QVERIFY2(said.text.contains(made.named), qPrintable(said.text));
    QVERIFY2(said.text.endsWith(QStringLiteral("Ask your teacher or administrator.")), qPrintable(said.text));
    QCOMPARE(said.icon, MsgIcon::Exclamation);
    QCOMPARE(said.title, Title);
    QCOMPARE(m_fake->dialogs.shown()[1].kind, ShownDialog::OpenFile);

    m_fake->dialogs.clearShown();
    show();
    QVERIFY(m_dialog);
    QCOMPARE(m_fake->dialogs.shown().size(), size_t(1));
    // The access dialog must repeat the whole text given at the start, so the reader is told about
    // the same file or folder both times.
    QVERIFY(m_fake->dialogs.shownTexts()[0].contains(said.text));
    QCOMPARE(m_fake->dialogs.shown()[0].title, Title);
    type("Text1", QStringLiteral("plover"));
    click("Command3");
    click("Command1");
    type("Text2", QStringLiteral("plover"));
    type("Text3", QStringLiteral("osprey"));
    type("Text4", QStringLiteral("osprey"));
    click("Command3");
    // The count stays at the one message from the opening, so both attempts were refused silently.
    QCOMPARE(m_fake->dialogs.shown().size(), size_t(1));
    QVERIFY(m_dialog && m_dialog->isVisible());
    QVERIFY(!m_accepted);
    QCOMPARE(read(path(folder(), ProgramFolder::AuthorizeCodeFileName)), code);
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the test class with its Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(tst_EditorAccess)
#include "tst_editoraccess.moc"
