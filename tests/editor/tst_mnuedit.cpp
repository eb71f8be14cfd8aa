// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editorfixture.h"
#include "editorlock.h"
#include "pictures.h"
#include "processinfo.h"
#include "startfor.h"
#include "testfolders.h"
#include "windowinput.h"

#include <QApplication>
#include <QGroupBox>

namespace {

// createOrNot fills %1 with the same path it gave the Open dialog, so the question has to quote
// the full path and not just the file's name.
const QString Create = QStringLiteral("The file %1 does not exist. Do you want to create it?");

// An event filter that counts the paint events of the object it is installed on. startUp uses it
// to learn whether the window had been painted by the time the Open dialog is answered.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False lets the event go on to the window. With true the filter would swallow it, and the
        // count would stand for paints that were not carried out.
        return false;
    }
};

} // namespace

// Drives the editor's main window through an EditorFixture. Answers for the fake dialogs are
// queued before the call that raises them, because that call runs through its dialogs before it
// returns; afterwards the tests compare boxes, title, dialogs, file bytes and the number of times
// the program was told to end. Boxes count from 0 and fields from 1, so box 2 holds field 3.
// Record 1 is the header, so question 1 is record 2 and numberedTest(2) makes three records. A
// slot ending in _data supplies the rows for the test it is named after.
class tst_mnuedit : public QObject
{
    Q_OBJECT
private slots:
    void startUp();
    void readOnlyWindow();
    void createOrNot_data();
    void createOrNot();
    void caption_data();
    void caption();
    void views();
    void fontSize_data();
    void fontSize();
    void typedLength_data();
    void typedLength();
    void exitSavesOnlyEdits_data();
    void exitSavesOnlyEdits();
    void questionNumberTypedOver();
    void untouchedBoxesKeepEveryByte();
    void openFileCancelledWithFileLoaded();
    void laterOpenRewritesTheFirst();
    void fileErrorsEndTheProgram_data();
    void fileErrorsEndTheProgram();
    void showSelectsTheFirstBox();
    void accessCheck_data();
    void accessCheck();
    void accessDialogLocksTheWindow();
    void closeFromOutside_data();
    void closeFromOutside();
};

// Start-up with the Open dialog cancelled: the window must be painted and the program folder
// current before the dialog comes, and cancelling with no file loaded ends the program once.
void tst_mnuedit::startUp()
{
    QTemporaryDir programFolder;
    EditorFixture f(programFolder.path());
    QCOMPARE(f.window->objectName(), QStringLiteral("mnuedit"));
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Record Editor"));
    // The editor's icon on the window and on the backdrop, its only task-bar entry.
    const QImage icon = Pictures::iconImage(32, Pictures::IconBadge::Pencil).convertToFormat(QImage::Format_ARGB32);
    Editor::startfor backdrop;
    // Both sides are converted to one pixel format, so that a mere difference in format is not
    // taken for a different picture. The ratio of 1.0 keeps the pixmap at 32 by 32 pixels on a
    // high-density screen.
    for (const QWidget* w : {static_cast<QWidget*>(f.window.get()), static_cast<QWidget*>(&backdrop)})
        QCOMPARE(w->windowIcon().pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32), icon);
    // The frame stays disabled until a file is loaded. createOrNot sees it enabled, and
    // openFileCancelledWithFileLoaded sees it disabled again.
    QVERIFY(!f.child<QGroupBox>(QStringLiteral("FileIOFrame"))->isEnabled());
    QString folderDuringDialog;
    PaintCounter counter;
    // The counter is declared after the fixture and so is destroyed before it. Qt drops a filter
    // whose object has gone, so the window's own destruction does not reach a dead counter.
    f.window->installEventFilter(&counter);
    int paintsBeforeDialog = 0;
    // The answer is a callback because both values must be taken while the dialog is up; read
    // after start() they could not show what had happened before it. The locals it captures by
    // reference outlive start().
    f.fake.dialogs.answerOpen([&](const ShownDialog&) {
        folderDuringDialog = f.window->store().currentFolder();
        paintsBeforeDialog = counter.paints;
        // An empty path stands for Cancel.
        return QString();
    });
    QFile::remove(TestFolders::rememberedFile()); // an earlier run's choice
    f.window->start();
    // Seen at once, not only when the dialog is ready.
    QVERIFY(paintsBeforeDialog > 0);
    const FileDialogRequest& request = f.fake.dialogs.shown().front().request;
    QCOMPARE(request.title, QStringLiteral("Open File"));
    QCOMPARE(request.filter, QStringLiteral("Text File  (*.txt)| *.txt| All Files (*.*)| *.*"));
#ifdef Q_OS_WIN
    QCOMPARE(request.initialFolder, QStringLiteral("c:\\"));
#else
    // No tests folder set, nothing remembered, no sample test in the program folder.
    QCOMPARE(request.initialFolder, QDir::homePath());
#endif
    QCOMPARE(request.mode, FileDialogRequest::Mode::OpenOrNew);
    // Canonical paths on both sides, since the temporary folder may be reached through a symbolic
    // link and the current folder reported with the link resolved.
    QCOMPARE(QDir(folderDuringDialog).canonicalPath(), QDir(programFolder.path()).canonicalPath());
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.ends, 1); // cancelled before any file was loaded
    QVERIFY(f.problems().isEmpty());
}

void tst_mnuedit::createOrNot_data()
{
    QTest::addColumn<bool>("create");
    QTest::newRow("OK creates") << true;
    QTest::newRow("Cancel asks again") << false;
}

// Naming a file that does not exist brings a question. OK creates the file with one blank header;
// Cancel leaves the disk alone and brings the Open dialog back.
void tst_mnuedit::createOrNot()
{
    QFETCH(bool, create);
    EditorFixture f;
    const QString file = f.path(QStringLiteral("new.txt"));
    f.fake.dialogs.answerOpen(file).answerMessage(create ? MsgAnswer::Ok : MsgAnswer::Cancel);
    // After Cancel the editor asks for a file once more, so a second Open answer is needed. Its
    // empty path ends the program, which is why ends is 1 in that row.
    if (!create)
        f.fake.dialogs.answerOpen(QString());
    f.window->start();
    // Dialog 0 is the Open dialog, dialog 1 the question that follows it.
    const ShownDialog& question = f.fake.dialogs.shown().at(1);
    QCOMPARE(question.text, Create.arg(file));
    QCOMPARE(question.title, QStringLiteral("Create File?"));
    QCOMPARE(question.buttons, MsgButtons::OkCancel);
    QCOMPARE(question.icon, MsgIcon::None);
    QVERIFY(f.problems().isEmpty());
    if (!create) {
        QCOMPARE(f.ends, 1);
        QVERIFY(!QFile::exists(file));
        return;
    }
    QCOMPARE(f.ends, 0);
    QVERIFY(f.child<QGroupBox>(QStringLiteral("FileIOFrame"))->isEnabled());
    // A file just created does not count as an existing one. laterOpenRewritesTheFirst sees the
    // opposite for a file that was already there, and accessCheck shows that a new file asks for
    // no code.
    QVERIFY(!f.window->opening().ExistingFileOpened());
    QCOMPARE(f.window->windowTitle(), file + QStringLiteral(": Question  0 of  0"));
    QCOMPARE(f.label(1), QStringLiteral("Title"));
    f.click("ExitButton");
    QCOMPARE(f.ends, 1);
    // A record is 1382 bytes: five pairs of a 256-byte text field and a 20-byte field make 1380,
    // and field 11 adds 2.
    QCOMPARE(f.bytes(file), QByteArray(1382, ' ')); // one blank header, never saved
    QVERIFY(!QFile::exists(f.path(QStringLiteral("~~Tmp~~.Tmp"))));
}

// Opened read-only beside another editor's lock: nothing in the window can change the file.
void tst_mnuedit::readOnlyWindow()
{
    EditorFixture f;
    QVERIFY(writeTestFile(f.path(), numberedTest(2)));
    // The holder starts as this process's own and then gets another process id and start time, so
    // those two values are what set it apart.
    LockHolder other = EditorLock::ourselves();
    other.processId = 1; // a process that runs, since the start it had
    other.startTime = ProcessInfo::startTime(1).value_or(0);
    QFile lock(EditorLock::pathFor(f.path()));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(EditorLock::encode(other));
    // Closed before the window starts, so that the whole lock is on disk when the editor reads it.
    lock.close();
    // Two dialogs come in this order: Open, then the message about the lock, which is answered
    // with read-only.
    f.fake.dialogs.answerOpen(f.path()).answerMessage(MsgAnswer::ReadOnly);
    f.window->start();
    QVERIFY(f.window->store().readOnly());
    QVERIFY(f.window->windowTitle().endsWith(QStringLiteral(": Question  0 of  2 (read-only)")));
    f.click("NextRecord");
    QVERIFY(f.window->windowTitle().endsWith(QStringLiteral(": Question  1 of  2 (read-only)")));
    // Some boxes are QPlainTextEdit and others QLineEdit, so both casts are tried. A box of
    // neither class, or a missing one, fails the check instead of being dereferenced as null.
    for (int i = 0; i < 11; ++i) {
        QWidget* box = f.child(QStringLiteral("FieldBoxes%1").arg(i));
        auto* text = qobject_cast<QPlainTextEdit*>(box);
        auto* line = qobject_cast<QLineEdit*>(box);
        QVERIFY(text ? text->isReadOnly() : line && line->isReadOnly());
    }
    QVERIFY(!f.child<QPushButton>(QStringLiteral("AddRecord"))->isEnabled());
    QVERIFY(!f.child<QPushButton>(QStringLiteral("DeleteRecord"))->isEnabled());
    // Moving between records has to go on working, for it is how a read-only file is read.
    QVERIFY(f.child<QPushButton>(QStringLiteral("PreviousRecord"))->isEnabled());
}

// The title counts questions, not records: both numbers are one less than the record numbers.
// Twelve clicks on Next lead from record 1 to record 13, shown as "12 of  12". The double blanks
// are part of the expected text.
void tst_mnuedit::caption_data()
{
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("nexts");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("header of a file without questions") << 0 << 0 << ": Question  0 of  0";
    QTest::newRow("header of 5") << 5 << 0 << ": Question  0 of  5";
    QTest::newRow("question 2 of 5") << 5 << 2 << ": Question  2 of  5";
    QTest::newRow("question 12 of 12") << 12 << 12 << ": Question  12 of  12";
}

void tst_mnuedit::caption()
{
    QFETCH(int, questions);
    QFETCH(int, nexts);
    QFETCH(QString, suffix);
    EditorFixture f;
    QVERIFY(writeTestFile(f.path(), numberedTest(questions)));
    f.startWith(f.path());
    for (int i = 0; i < nexts; ++i)
        f.click("NextRecord");
    QCOMPARE(f.window->windowTitle(), f.path() + suffix);
    QVERIFY(f.problems().isEmpty());
}

// The same eleven boxes serve the header and the questions, with different labels and visibility.
// Hidden boxes must still carry their fields, or saving the header would lose the second
// introduction and the second help text.
void tst_mnuedit::views()
{
    EditorFixture f;
    auto records = numberedTest(1);
    // Fields 5 and 9 belong to boxes 4 and 8, which the header view hides.
    records[0].setField(5, QStringLiteral("second intro"), CodePage());
    records[0].setField(9, QStringLiteral("second help"), CodePage());
    QVERIFY(writeTestFile(f.path(), records));
    f.startWith(f.path());

    const QStringList header = {"Title", "Font Size", "Introduction #1", "", "", "", "Help #1 Text", "", "", "", ""};
    // Visibility has a list of its own for the header, because a blank label does not tell it:
    // Label11 is shown with an empty text while box 10 is hidden.
    const QList<bool> headerShown = {true, true, true, false, false, false, true, false, false, false, false};
    for (int i = 0; i < 11; ++i) {
        QCOMPARE(f.box(i)->isVisible(), headerShown[i]);
        if (headerShown[i]) {
            QCOMPARE(f.label(i + 1), header[i]);
            QCOMPARE(f.box(i)->accessibleName(), header[i]);
        }
    }
    QVERIFY(f.child(QStringLiteral("Label11"))->isVisible());
    QCOMPARE(f.label(11), QString());
    // The header is shown in 12 points. The file's font size applies to the questions, as fontSize
    // checks.
    QCOMPARE(f.box(0)->font().pointSize(), 12);
    QCOMPARE(f.boxText(4), QStringLiteral("second intro")); // hidden, but carried

    f.click("NextRecord");
    const QStringList question = {"Question",    "", "Correct Ans.", "", "Wrong Ans1.",    "",
                                  "Wrong Ans2.", "", "Wrong Ans3.",  "", "Question Number"};
    // In the question view a blank entry does mean a hidden box, so one list is enough here.
    for (int i = 0; i < 11; ++i) {
        QCOMPARE(f.box(i)->isVisible(), !question[i].isEmpty());
        if (!question[i].isEmpty()) {
            QCOMPARE(f.label(i + 1), question[i]);
            QCOMPARE(f.box(i)->accessibleName(), question[i]);
        }
    }
    QCOMPARE(f.boxText(10), QStringLiteral("1"));
    QCOMPARE(f.boxText(2), QStringLiteral("Right 1"));
    // The name is passed on as the failure message, so that a missing child can be told from the
    // other seven.
    for (const char* name : {"Label12", "FileIOFrame", "AddRecord", "DeleteRecord", "PreviousRecord", "NextRecord",
                             "OpenFile", "ExitButton"})
        QVERIFY2(f.child(QString::fromLatin1(name)), name);
    f.click("ExitButton");
    // Next saves the header from its boxes, hidden ones included. Had box 4 or 8 been left
    // unfilled, its field would be blank in the file by now.
    QCOMPARE(f.record(f.path(), 1), records[0]); // the hidden fields went through unchanged
}

// What is typed, what the header stores and the size the questions are shown in can all differ.
// The whole part is compared with 40: 41 is over, so 45 is stored and 40 points are shown, while
// 40.5 counts as 40 and is stored as typed. Text without a usable size is stored as it is and
// shown in 12 points.
void tst_mnuedit::fontSize_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("points");
    QTest::newRow("50") << "50"
                        << "45" << 40;
    QTest::newRow("41") << "41"
                        << "45" << 40;
    QTest::newRow("40") << "40"
                        << "40" << 40;
    QTest::newRow("40.5") << "40.5"
                          << "40.5" << 40;
    QTest::newRow("20") << "20"
                        << "20" << 20;
    QTest::newRow("12a") << "12a"
                         << "12a" << 12;
    QTest::newRow("1") << "1"
                       << "1" << 12;
    QTest::newRow("blank") << ""
                           << "" << 12;
}

void tst_mnuedit::fontSize()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(int, points);
    EditorFixture f;
    QVERIFY(writeTestFile(f.path(), numberedTest(2)));
    f.startWith(f.path());
    f.type(1, typed);
    // Next saves the header and shows question 1, so the new size is stored and applied in one
    // step.
    f.click("NextRecord");
    QCOMPARE(f.record(f.path(), 1).field(2, CodePage()), stored);
    QCOMPARE(f.window->store().curRecord(), 2);
    // The even boxes from 0 to 8 are the visible text boxes of a question; box 10 holds its number
    // and is not compared.
    for (int i : {0, 2, 4, 6, 8})
        QCOMPARE(f.box(i)->font().pointSize(), points);
    f.click("PreviousRecord");
    // Back on the header the box shows the stored text, so 50 typed has turned into 45 in the box
    // too.
    QCOMPARE(f.boxText(1), stored);
    QCOMPARE(f.box(0)->font().pointSize(), 12);
}

// Two limits apply one after the other, the box's and then the field's. Of 600 characters a text
// box takes 512 and the file keeps 256; of 300 the box takes them all and the file again keeps
// 256. Font Size stops at 20 in the box, the width of its field.
void tst_mnuedit::typedLength_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("inBox");
    QTest::addColumn<int>("inFile");
    QTest::newRow("300 into a text box") << 0 << 300 << 300 << 256;
    QTest::newRow("600 into a text box") << 2 << 600 << 512 << 256;
    QTest::newRow("30 into Font Size") << 1 << 30 << 20 << 20;
}

void tst_mnuedit::typedLength()
{
    QFETCH(int, box);
    QFETCH(int, typed);
    QFETCH(int, inBox);
    QFETCH(int, inFile);
    EditorFixture f;
    QVERIFY(writeTestFile(f.path(), numberedTest(1)));
    f.startWith(f.path());
    // Running letters show which part was kept, as a repeated character would not: the last one to
    // reach a 256-byte field has index 255, and 255 % 26 is 21, a 'v'. In Font Size letters are no
    // number, so the limit of 40 does not replace them.
    QString text;
    for (int i = 0; i < typed; ++i)
        text += QChar(u'a' + i % 26);
    f.type(box, text);
    QCOMPARE(f.boxText(box), text.left(inBox));
    f.click("NextRecord");
    QCOMPARE(f.record(f.path(), 1).field(box + 1, CodePage()), text.left(inFile));
}

// Field 11 tells whether a record was written, even when its text is unchanged. Saving turns the
// header's blank mark into 1 and question 1's planted 7 into its real number 1. After Next with
// nothing typed the header has been saved, but Exit leaves the question alone and the 7 stays.
void tst_mnuedit::exitSavesOnlyEdits_data()
{
    QTest::addColumn<int>("nexts");
    QTest::addColumn<bool>("typeTitle");
    QTest::addColumn<QString>("headerMark");   // header field 11 after Exit
    QTest::addColumn<QString>("questionMark"); // question 1's field 11 after Exit
    QTest::newRow("nothing typed") << 0 << false << ""
                                   << "7";
    QTest::newRow("typed in the header") << 0 << true << "1"
                                         << "7";
    QTest::newRow("after Next, nothing typed") << 1 << false << "1"
                                               << "7";
    QTest::newRow("after Next, typed") << 1 << true << "1"
                                       << "1";
}

void tst_mnuedit::exitSavesOnlyEdits()
{
    QFETCH(int, nexts);
    QFETCH(bool, typeTitle);
    QFETCH(QString, headerMark);
    QFETCH(QString, questionMark);
    EditorFixture f;
    auto records = numberedTest(1);
    // These two values differ from what a save would store, so either record gives itself away
    // once it is written.
    records[0].setField(11, QString(), CodePage());
    records[1].setField(11, QStringLiteral("7"), CodePage());
    QVERIFY(writeTestFile(f.path(), records));
    f.startWith(f.path());
    for (int i = 0; i < nexts; ++i)
        f.click("NextRecord");
    if (typeTitle)
        f.type(0, QStringLiteral("Typed"));
    f.click("ExitButton");
    QCOMPARE(f.ends, 1);
    QCOMPARE(f.record(f.path(), 1).field(11, CodePage()), headerMark);
    QCOMPARE(f.record(f.path(), 2).field(11, CodePage()), questionMark);
    QCOMPARE(f.bytes(f.path()).size(), 2 * 1382);
}

// Every byte a text field can hold comes back through its box unchanged, non-breaking space
// (0xA0) and the code page's unassigned bytes included, in the header's hidden fields too,
// when the teacher edits another box of the same record.
void tst_mnuedit::untouchedBoxesKeepEveryByte()
{
    QByteArray all;
    // The counter is an int so that the loop can get past 0xFF; a one-byte counter would wrap
    // round and not end. The 223 values plus the two bytes appended below make 225, which fits a
    // field of 256.
    for (int b = 0x21; b <= 0xFF; ++b)
        all.append(char(b));
    all.append(' '); // a blank inside survives; one at either end never does
    all.append('\xA0');
    const auto rawRecord = [&](const char* field2, const char* mark) {
        QByteArray raw(TestRecord::RecordLength, ' ');
        // The odd fields up to 9 are the 256-byte text fields, so the bytes are put into the
        // header's hidden fields 5 and 9 as well.
        for (int f = 1; f <= 9; f += 2)
            raw.replace(TestRecord::fieldOffset(f), all.size(), all);
        raw.replace(TestRecord::fieldOffset(2), qstrlen(field2), field2);
        raw.replace(TestRecord::fieldOffset(11), 1, mark);
        return raw;
    };
    EditorFixture f;
    const QString file = f.path();
    // The font size is below the limit, and the marks are already what a save stores: 1 for the
    // header, 1 and 2 for the questions. Any byte that differs later must therefore come from the
    // text fields.
    QByteArray expected = rawRecord("20", "1") + rawRecord("", "1") + rawRecord("", "2");
    {
        // The block closes the file, and so flushes it, before the editor opens it.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(expected);
    }
    f.startWith(file);
    f.type(0, QStringLiteral("Edited title"));
    f.click("NextRecord");
    f.type(2, QStringLiteral("Edited\u00A0answer")); // typed, it is kept too
    f.click("NextRecord");
    f.click("ExitButton");
    QVERIFY(f.problems().isEmpty());
    QCOMPARE(f.ends, 1);
    // A typed text is padded with blanks to the full 256 bytes, so the rest of the old content has
    // to be gone from the field.
    expected.replace(TestRecord::fieldOffset(1), 256, QByteArray("Edited title").leftJustified(256, ' '));
    // RecordLength skips the header, which leads to field 3 of question 1. The literal is split
    // after \xA0 because a hexadecimal escape takes in every hex digit that follows, and the "a"
    // of "answer" is one.
    expected.replace(TestRecord::RecordLength + TestRecord::fieldOffset(3), 256,
                     QByteArray("Edited\xA0"
                                "answer")
                         .leftJustified(256, ' '));
    QCOMPARE(f.bytes(file), expected);
}

// What is typed over a question number is stored as it stands when the record is left. Showing the
// record again puts the real number, 1 for record 2, back into the box, and the next save writes
// that number to the file.
void tst_mnuedit::questionNumberTypedOver()
{
    EditorFixture f;
    QVERIFY(writeTestFile(f.path(), numberedTest(2)));
    f.startWith(f.path());
    f.click("NextRecord");
    f.type(10, QStringLiteral("ab"));
    f.click("PreviousRecord");
    QCOMPARE(f.record(f.path(), 2).field(11, CodePage()), QStringLiteral("ab"));
    f.click("NextRecord");
    QCOMPARE(f.boxText(10), QStringLiteral("1"));
    f.click("NextRecord");
    QCOMPARE(f.record(f.path(), 2).field(11, CodePage()), QStringLiteral("1"));
}

// Open File saves and closes the loaded file before it asks for another. Cancelling then leaves
// the editor running without a file, unlike a cancel at start-up, which ends it.
void tst_mnuedit::openFileCancelledWithFileLoaded()
{
    EditorFixture f;
    // Three whole records and 100 stray bytes, 4246 in all. Closing the file has to cut it down to
    // 4146.
    QVERIFY(writeTestFile(f.path(), numberedTest(2), QByteArray(100, 'x')));
    f.startWith(f.path());
    f.type(0, QStringLiteral("Renamed"));
    f.fake.dialogs.answerOpen(QString());
    f.click("OpenFile");
    QCOMPARE(f.ends, 0);
    QVERIFY(!f.child<QGroupBox>(QStringLiteral("FileIOFrame"))->isEnabled());
    const QByteArray written = f.bytes(f.path());
    QCOMPARE(written.size(), 3 * 1382);
    QCOMPARE(f.record(f.path(), 1).field(1, CodePage()), QStringLiteral("Renamed"));
    QCOMPARE(f.boxText(0), QStringLiteral("Renamed")); // the boxes keep the last record

    f.type(0, QStringLiteral("goes nowhere"));
    // With no file open both calls must do nothing. The bytes compared below show that the closed
    // file is not reached through them or through Exit.
    f.window->store().Add();
    f.window->store().Next();
    f.click("ExitButton");
    QCOMPARE(f.ends, 1);
    QCOMPARE(f.bytes(f.path()), written);
    QVERIFY(f.problems().isEmpty());
}

// Opening a second file first saves the question being edited in the first and drops that file's
// stray bytes. The boxes then show the new file's blank header.
void tst_mnuedit::laterOpenRewritesTheFirst()
{
    EditorFixture f;
    const QString first = f.path(QStringLiteral("first.txt"));
    QVERIFY(writeTestFile(first, numberedTest(1), QByteArray(3, 'x')));
    f.startWith(first);
    QVERIFY(f.window->opening().ExistingFileOpened());
    f.click("NextRecord");
    f.type(2, QStringLiteral("Right now"));
    const QString second = f.path(QStringLiteral("second.txt"));
    // The second file does not exist yet, so the Open answer is followed by one for the question
    // whether to create it.
    f.fake.dialogs.answerOpen(second).answerMessage(MsgAnswer::Ok);
    f.click("OpenFile");
    QCOMPARE(f.bytes(first).size(), 2 * 1382);
    QCOMPARE(f.record(first, 2).field(3, CodePage()), QStringLiteral("Right now"));
    QCOMPARE(f.window->store().dataFileName(), second);
    QCOMPARE(f.window->store().curRecord(), 1);
    QCOMPARE(f.boxText(0), QString());
    QVERIFY(f.problems().isEmpty());
}

// The three ways that need the temporary file. Open File puts a sentence of its own before the
// message that ends the program; Exit and Delete add nothing.
void tst_mnuedit::fileErrorsEndTheProgram_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("Open File") << "OpenFile"
                               << "Can't open that file!  ";
    QTest::newRow("Exit") << "ExitButton"
                          << "";
    QTest::newRow("Delete") << "DeleteRecord"
                            << "";
}

void tst_mnuedit::fileErrorsEndTheProgram()
{
    QFETCH(QString, button);
    QFETCH(QString, prefix);
    EditorFixture f;
    QVERIFY(writeTestFile(f.path(), numberedTest(2), QByteArray(3, 'x')));
    const QByteArray before = f.bytes(f.path());
    f.startWith(f.path());
    // The failure is tied to the temporary file's name, so creating a file of another name is not
    // what fails here.
    f.fake.files.failNext(FileCall::Create, EINVAL, 1, QStringLiteral("~~Tmp~~.Tmp")); // no temporary file
    QString ending;
    // Two messages follow. The first reports the file error, the second gives the reason for
    // ending, and its text is kept for the check below.
    f.fake.dialogs.answerMessage(MsgAnswer::Ok).answerMessage([&](const ShownDialog& d) {
        ending = d.text;
        return MsgAnswer::Ok;
    });
    // The temporary byte array lives until the end of the full expression, so the pointer stays
    // valid throughout the click.
    f.click(button.toLatin1().constData());
    QCOMPARE(f.ends, 1);
    QCOMPARE(f.fake.dialogs.shown().at(1).text, QStringLiteral("That filename is illegal."));
    QVERIFY2(ending.startsWith(prefix + QStringLiteral("The temporary file ")), qPrintable(ending));
    // The stray bytes are still there too: a rewrite that cannot begin must leave the file exactly
    // as it was.
    QCOMPARE(f.bytes(f.path()), before);
    QVERIFY(f.problems().isEmpty());
}

// Moving to a record selects the whole text of the first box and brings the window to the front,
// so that typing replaces the text at once.
void tst_mnuedit::showSelectsTheFirstBox()
{
    EditorFixture f;
    QVERIFY(writeTestFile(f.path(), numberedTest(1)));
    f.startWith(f.path());
    QWidget other; // where a window manager may leave the focus when a box over the window closes
    other.show();
    other.activateWindow();
    // Activation is up to the window system and may come later. Without waiting for it the editor
    // might still be the active window, and the last check would prove nothing.
    QTRY_COMPARE(QApplication::activeWindow(), &other);
    f.click("NextRecord");
    auto* first = static_cast<QPlainTextEdit*>(f.box(0));
    QCOMPARE(first->textCursor().selectedText(), QStringLiteral("Question 1"));
    QTRY_COMPARE(QApplication::activeWindow(), f.window.get()); // typing goes into the box
}

// Counts how often the code has been asked for. A new file asks for none, so the count goes from 0
// to 1 with the existing second file. A code once given holds for the second file, 1 and 1; a code
// not given is asked for again, 1 and 2.
void tst_mnuedit::accessCheck_data()
{
    QTest::addColumn<bool>("firstExists");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("dialogs"); // after the first file and after a second, existing one
    QTest::addColumn<int>("dialogsAfterSecond");
    QTest::newRow("new file, then an existing one") << false << false << 0 << 1;
    QTest::newRow("existing, code given") << true << true << 1 << 1;
    QTest::newRow("existing, code not given") << true << false << 1 << 2;
}

void tst_mnuedit::accessCheck()
{
    QFETCH(bool, firstExists);
    QFETCH(bool, accept);
    QFETCH(int, dialogs);
    QFETCH(int, dialogsAfterSecond);
    EditorFixture f;
    f.acceptCode = accept;
    const QString first = f.path(QStringLiteral("first.txt"));
    const QString second = f.path(QStringLiteral("second.txt"));
    if (firstExists)
        QVERIFY(writeTestFile(first, numberedTest(1)));
    QVERIFY(writeTestFile(second, numberedTest(1)));
    f.fake.dialogs.answerOpen(first);
    // A first file that does not exist also raises the question whether to create it, which needs
    // an answer of its own.
    if (!firstExists)
        f.fake.dialogs.answerMessage(MsgAnswer::Ok);
    f.window->start();
    QCOMPARE(f.accessDialogs, dialogs);
    QCOMPARE(f.window->CodeAccepted(), accept && firstExists);
    QCOMPARE(f.window->store().curRecord(), 1); // the dialog comes over the first record
    f.fake.dialogs.answerOpen(second);
    f.click("OpenFile");
    QCOMPARE(f.accessDialogs, dialogsAfterSecond);
    QVERIFY(f.problems().isEmpty());
}

// While the access dialog is open the window behind it is held: a click on Next changes neither
// the record nor the boxes.
void tst_mnuedit::accessDialogLocksTheWindow()
{
    EditorFixture f;
    f.useAccessDialog();
    f.fake.dialogs.setAutoAcceptOk(true); // the code file is made anew in this program folder
    QVERIFY(writeTestFile(f.path(), numberedTest(1)));
    f.startWith(f.path());
    QWidget* dialog = nullptr;
    // The test gets no pointer to the dialog, so it is looked for among the top-level widgets by
    // object name. The visibility test passes over one that exists without being shown.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"password" && w->isVisible())
            dialog = w;
    QVERIFY(dialog);
    QCOMPARE(dialog->parentWidget(), f.window.get());
    QVERIFY(WindowInput::isHeld(f.window.get()));
    WindowInput::click(f.child<QPushButton>(QStringLiteral("NextRecord")));
    QCOMPARE(f.window->store().curRecord(), 1);
    QCOMPARE(f.boxText(0), QStringLiteral("Numbered"));
    // The hold covers the editor's window and not the dialog, whose button still works and here
    // ends the program.
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
    QCOMPARE(f.ends, 1);
}

void tst_mnuedit::closeFromOutside_data()
{
    QTest::addColumn<bool>("locked");
    QTest::newRow("goes the way of Exit") << false;
    QTest::newRow("writes nothing while locked") << true;
}

// A close request from outside saves as Exit does, but ends the program without writing while the
// access dialog holds the window.
void tst_mnuedit::closeFromOutside()
{
    QFETCH(bool, locked);
    EditorFixture f;
    QVERIFY(writeTestFile(f.path(), numberedTest(1), QByteArray(3, 'x')));
    const QByteArray before = f.bytes(f.path());
    if (locked) { // the real access dialog comes up over the file and holds the window
        f.useAccessDialog();
        f.fake.dialogs.setAutoAcceptOk(true);
    }
    f.startWith(f.path());
    // Text and edited flag are set directly and not by typing, so that the held window has an
    // unsaved change as well. Otherwise the locked row would have nothing to write in the first
    // place.
    f.window->setBoxText(0, QStringLiteral("Kept"));
    f.window->store().markEdited();
    QCOMPARE(WindowInput::isHeld(f.window.get()), locked);
    f.window->requestClose();
    QCOMPARE(f.ends, 1);
    if (locked) {
        // Unchanged to the last byte: neither the new title was saved nor the three stray bytes
        // dropped.
        QCOMPARE(f.bytes(f.path()), before);
    } else {
        QCOMPARE(f.bytes(f.path()).size(), 2 * 1382);
        QCOMPARE(f.record(f.path(), 1).field(1, CodePage()), QStringLiteral("Kept"));
    }
}

// Creates the QApplication that widgets need. The .moc file is included because the class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_mnuedit)
#include "tst_mnuedit.moc"
