// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A record written in place: under the exclusive lock, which waits for readers and then asks,
// and under a note of its old bytes, which the next opening acts on after a crash.
#include "editorlock.h"
#include "plainview.h"
#include "recordjournal.h"
#include "testfile.h"
#include "testfilebuilder.h"
#include "testsystem.h"

#include <QDir>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

// QTest carries the values of a data table as QVariant, so the answer column of
// anotherComputersNote needs its type known to the metatype system. The macro has to stand outside
// any namespace and before the first use of the type.
Q_DECLARE_METATYPE(MsgAnswer)

namespace {

// Records lie back to back with no separators, so record n, counted from 1 with the header as the
// first, starts at (n - 1) * L: record 3 at 2 * L.
constexpr int L = TestRecord::RecordLength;

// Plants bytes exactly as given, which may end in the middle of a record or be a damaged note.
// Anything the file held before is dropped. False when the file cannot be opened or takes fewer
// bytes than given.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Compared as a whole, not just by its start, so a change to the editor's wording has to be made
// here too.
const QString Busy = QStringLiteral("The test file is being read by another program, so it cannot be written just "
                                    "now.\n\nChoose Retry to try again, or Cancel to leave it unwritten for now.");

} // namespace

// Each test works in its own temporary folder with its own StoreFixture: files plays the faults
// and the locks of other programs, dialogs holds the answers. Answers and faults are queued before
// the call that is to meet them. The tests then look at the real bytes on disk, at whether the
// note is still there, and at what the user was told.
class tst_InPlaceWrite : public QObject
{
    Q_OBJECT
private slots:
    // QTest finds the table of a test by name: it runs the slot ending in _data first, then the
    // test itself once for each row. Renaming one of a pair without the other leaves the test
    // without its rows.
    void recovery_data();
    void recovery();
    void anotherComputersNote_data();
    void anotherComputersNote();
    void savedRecordLeavesNoNote();
    void failedWritePutsTheRecordBack();
    void failedPutBackLeavesTheNote_data();
    void failedPutBackLeavesTheNote();
    void noteBesideTheFileALinkNames();
    void waitingForReaders_data();
    void waitingForReaders();
    void retryAfterTheReadersLeft();
    void fileSystemWithoutLocks_data();
    void fileSystemWithoutLocks();
};

// A usable note of an editor that is gone brings back the old state and is then removed. In the
// other rows the test file must come out exactly as planted, whether the note is dropped as
// unfinished or left where it is.
void tst_InPlaceWrite::recovery_data()
{
    QTest::addColumn<QByteArray>("planted"); // the test file as the crash left it
    QTest::addColumn<QByteArray>("note");    // the note's bytes; "folder": a folder under its name
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("noteLeft");
    QTest::addColumn<QString>("said"); // the start of the one message; empty: none

    const QByteArray old = joined(numberedTest(3));
    RecordJournal::Entry saved;
    // The third of four records, since numberedTest(3) makes a header and three questions. The
    // messages count the same way: 2 * L / L + 1 = 3.
    saved.offset = 2 * L;
    saved.oldLength = old.size();
    saved.oldBytes = old.mid(2 * L, L);
    saved.processId = 999999999; // no such process
    QByteArray torn = old;
    // Bytes 100 to 611 of record 3 are new and the rest old, as when a save stops halfway. The
    // file keeps its length, so its size gives no hint of the damage.
    torn.replace(2 * L + 100, 512, QByteArray(512, 'T'));
    const QString putBack = QStringLiteral("Record 3 of this test file was being saved when an editor stopped. It has "
                                           "been put back as it was before that save.");
    const QString cutBack = QStringLiteral("A record was being added to this test file when an editor stopped. The "
                                           "file has been cut back to the 4 records it had before.");

    QTest::newRow("record saved, torn") << torn << RecordJournal::encode(saved) << old << false << putBack;
    // The crash may also come before the record is touched. Putting the same bytes back changes
    // nothing, but the note alone is enough for the message.
    QTest::newRow("record saved, whole") << old << RecordJournal::encode(saved) << old << false << putBack;

    // An added record had no old bytes: the note holds only where it began and, taken over from
    // saved, the length before it. Recovery cuts the file to that length, here from 4 * L + 700
    // bytes to 4 * L.
    RecordJournal::Entry added = saved;
    added.offset = old.size();
    added.oldBytes.clear();
    QTest::newRow("record added, zeros") << old + QByteArray(700, '\0') << RecordJournal::encode(added) << old << false
                                         << cutBack;
    // The file ended in five stray bytes and the new record was written over them from 4 * L on.
    // Cutting 5 * L bytes back to 4 * L + 5 is not enough, as those five are now N: they have to
    // be written back from the note. The message still says 4 records, because a partial one does
    // not count.
    RecordJournal::Entry overPartial = added;
    overPartial.oldLength = old.size() + 5;
    overPartial.oldBytes = "xxxxx";
    QTest::newRow("record added over a partial one")
        << old + QByteArray(L, 'N') << RecordJournal::encode(overPartial) << old + "xxxxx" << false << cutBack;

    // Differs from the old bytes in the note, so that a damaged note wrongly acted on would show
    // up as lost newer text.
    QByteArray newer = old;
    newer.replace(2 * L, 10, "Newer text");
    const QString unfinished = QStringLiteral("An unfinished note of a save stood beside this test file.");
    QTest::newRow("note cut short") << newer << RecordJournal::encode(saved).left(100) << newer << false << unfinished;
    QByteArray flipped = RecordJournal::encode(saved);
    // A single bit changes and the note keeps its length, so a check of the length alone would let
    // it pass.
    flipped[40] = char(flipped[40] ^ 1);
    QTest::newRow("note's checksum wrong") << newer << flipped << newer << false << unfinished;

    // A note of this computer whose process still runs may belong to a save in progress. The file
    // stays torn, the note stays, and nothing is said. The next row changes only the process
    // number, and that is enough for the record to be put back.
    RecordJournal::Entry runningHere = saved;
    runningHere.machineId = QSysInfo::machineUniqueId();
    runningHere.processId = 1; // always runs
    QTest::newRow("a running editor's here") << torn << RecordJournal::encode(runningHere) << torn << true << QString();
    RecordJournal::Entry goneHere = runningHere;
    goneHere.processId = 999999999;
    QTest::newRow("a gone editor's here") << torn << RecordJournal::encode(goneHere) << old << false << putBack;

    // No editor makes a folder there: it is not acted on, and the teacher keeps it (No).
    QTest::newRow("a folder") << torn << QByteArray("folder") << torn << true
                              << QStringLiteral("%1 stands beside this test file under the name of the editor's "
                                                "note of an unfinished save, but it cannot be this file's own: it is "
                                                "not a regular file.");
}

// Plants the file and the note, opens the file as a user would, and compares what is left on disk
// and what was said.
void tst_InPlaceWrite::recovery()
{
    QFETCH(QByteArray, planted);
    QFETCH(QByteArray, note);
    QFETCH(QByteArray, expected);
    QFETCH(bool, noteLeft);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("test.txt"));
    const QString notePath = RecordJournal::pathFor(file);
    QVERIFY(writeBytes(file, planted));
    if (note == "folder")
        QVERIFY(QDir().mkdir(notePath));
    else
        QVERIFY(writeBytes(notePath, note));
    // Only the folder row names the note, whose path is not known until the temporary folder
    // exists. The other texts have no place marker, and arg() would warn about them.
    if (said.contains(u"%1"))
        said = said.arg(notePath);

    StoreFixture f;
    f.dialogs.answerOpen(file);
    // Rows with no message get no answer queued, since none is expected to be asked for.
    if (!said.isEmpty())
        f.dialogs.answerMessage(MsgAnswer::Ok);
    f.store.OpenFile_Click();
    QVERIFY(f.store.isOpen());
    QCOMPARE(fileBytes(file), expected);
    QCOMPARE(QFileInfo::exists(notePath), noteLeft);
    QVERIFY2(f.dialogs.problems().isEmpty(), qPrintable(f.dialogs.problems().join(u'\n')));
    // The first text belongs to the Open dialog.
    const QStringList messages = f.dialogs.shownTexts().mid(1);
    if (said.isEmpty()) {
        QVERIFY(messages.isEmpty());
    } else {
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().startsWith(said), qPrintable(messages.first()));
    }
}

// Another computer's editor may be in the middle of that save: the note is not acted on unless
// the teacher says that editor has stopped.
void tst_InPlaceWrite::anotherComputersNote_data()
{
    QTest::addColumn<MsgAnswer>("answer");
    QTest::newRow("read-only") << MsgAnswer::ReadOnly;
    QTest::newRow("open anyway") << MsgAnswer::Anyway;
    QTest::newRow("cancel") << MsgAnswer::Cancel;
}

// The same torn record and note for each answer. Only Anyway puts the record back and removes the
// note; Read-only and Cancel leave both as they were.
void tst_InPlaceWrite::anotherComputersNote()
{
    QFETCH(MsgAnswer, answer);
    const QByteArray old = joined(numberedTest(3));
    QByteArray torn = old;
    torn.replace(2 * L + 100, 512, QByteArray(512, 'T'));
    RecordJournal::Entry saved;
    saved.offset = 2 * L;
    saved.oldLength = old.size();
    saved.oldBytes = old.mid(2 * L, L);
    saved.machineId = "another machine";
    saved.processId = 999999999; // no such process here, which says nothing of that computer
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("test.txt"));
    const QString notePath = RecordJournal::pathFor(file);
    QVERIFY(writeBytes(file, torn));
    QVERIFY(writeBytes(notePath, RecordJournal::encode(saved)));
    // Read before the file is opened, because after Anyway the note is gone and its owner can no
    // longer be looked up.
    const QString owner = QFileInfo(notePath).owner();

    StoreFixture f;
    f.dialogs.answerOpen(file).answerMessage(answer);
    // Going ahead brings a second message, the one that tells of the record put back.
    if (answer == MsgAnswer::Anyway)
        f.dialogs.answerMessage(MsgAnswer::Ok);
    f.store.OpenFile_Click();
    const QString asked = f.dialogs.shownTexts().at(1);
    QVERIFY2(asked.startsWith(QStringLiteral("A save of record 3 of this test file by the account %1 on another "
                                             "computer is in progress, or stopped there: its note %2 stands")
                                  .arg(owner, notePath)),
             qPrintable(asked));
    QCOMPARE(f.dialogs.shown().at(1).buttons, MsgButtons::ReadOnlyAnywayCancel);
    QCOMPARE(f.store.isOpen(), answer != MsgAnswer::Cancel);
    QCOMPARE(fileBytes(file), answer == MsgAnswer::Anyway ? old : torn);
    QCOMPARE(QFileInfo::exists(notePath), answer != MsgAnswer::Anyway);
    // Reading only takes no lock file, and leaving the editor must not rewrite the torn record
    // either.
    if (answer == MsgAnswer::ReadOnly) {
        QVERIFY(f.store.readOnly());
        QVERIFY(!f.store.holdsLockFile());
        QVERIFY(f.store.Exit());
        QCOMPARE(fileBytes(file), torn);
    }
}

void tst_InPlaceWrite::savedRecordLeavesNoNote()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("test.txt"));
    QVERIFY(writeTestFile(file, numberedTest(3)));
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    StoreFixture f;
    f.open(file);
    f.showRecord(2);
    // Set in the box only; the record reaches the file when Next saves it on the way to record 3.
    f.view.boxes[0] = QStringLiteral("Changed");
    f.store.Next();
    QCOMPARE(f.store.curRecord(), 3);
    QCOMPARE(TestRecord::fieldOf(fileBytes(file).constData() + L, 1, CodePage()), QStringLiteral("Changed"));
    QVERIFY(!QFileInfo::exists(RecordJournal::pathFor(file)));
    // The note was made with the test file's access, and flushed before the record was written.
    const auto& events = f.files.events();
    // The order of the file calls is checked on the log the fake keeps, since the finished file no
    // longer shows it.
    const auto made = std::find_if(events.cbegin(), events.cend(), [](const FileEvent& e) {
        return e.kind == FileEvent::Kind::Create && e.path.endsWith(QStringLiteral(".test.txt.journal"));
    });
    QVERIFY(made != events.cend());
    QCOMPARE(made->mode, 0600u); // nobody else reads it before it has the file's access
    // Searched from the making of the note on, so the write found is one that came after it.
    const auto recordWritten = std::find_if(made, events.cend(), [](const FileEvent& e) {
        return e.kind == FileEvent::Kind::Write && e.path.endsWith(QStringLiteral("/test.txt"));
    });
    QVERIFY(recordWritten != events.cend());
    // Both flushes must lie between the note's making and the record's write: one for the bytes,
    // one for the folder entry. Without the second, a crash could leave a torn record and no note
    // under its name.
    QVERIFY(std::any_of(made, recordWritten, [](const FileEvent& e) { return e.kind == FileEvent::Kind::Sync; }));
    QVERIFY(std::any_of(made, recordWritten, [](const FileEvent& e) { return e.kind == FileEvent::Kind::SyncFolder; }));
}

void tst_InPlaceWrite::failedWritePutsTheRecordBack()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("test.txt"));
    QVERIFY(writeTestFile(file, numberedTest(3)));
    const QByteArray old = fileBytes(file);
    StoreFixture f;
    f.open(file);
    f.showRecord(2);
    f.view.boxes[0] = QStringLiteral("Changed");
    // Fails once only: the write of the new record meets the error, and the one that puts the old
    // bytes back goes through. So the note has done its work and is removed, although the editor
    // still closes.
    f.files.failNext(FileCall::Write, EIO, 1, QStringLiteral("/test.txt"));
    f.dialogs.answerMessage(MsgAnswer::Ok);
    f.store.Next();
    QCOMPARE(f.view.ends, 1);
    QCOMPARE(fileBytes(file), old);
    QVERIFY(!QFileInfo::exists(RecordJournal::pathFor(file)));
}

void tst_InPlaceWrite::failedPutBackLeavesTheNote_data()
{
    QTest::addColumn<uint>("testMode");
    QTest::addColumn<uint>("noteMode");
    QTest::newRow("0644") << 0644u << 0644u;
    QTest::newRow("group-writable") << 0664u << 0664u;
    // A note others may write would not count as the file's own.
    QTest::newRow("everyone writes") << 0666u << 0664u;
}

void tst_InPlaceWrite::failedPutBackLeavesTheNote()
{
    QFETCH(uint, testMode);
    QFETCH(uint, noteMode);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("test.txt"));
    QVERIFY(writeTestFile(file, numberedTest(3)));
    QCOMPARE(TestSystem::setMode(file, testMode), 0);
    const QByteArray old = fileBytes(file);
    {
        // The block ends the first editor before the next one opens the file, which then has only
        // what is on disk to go by.
        StoreFixture f;
        f.open(file);
        f.showRecord(2);
        f.view.boxes[0] = QStringLiteral("Changed");
        // The record's flush fails, and so does the flush of the old bytes put back.
        f.files.failNext(FileCall::Sync, EIO, 2, QStringLiteral("/test.txt"));
        f.dialogs.answerMessage(MsgAnswer::Ok);
        f.store.Next();
        QCOMPARE(f.view.ends, 1);
        QVERIFY(QFileInfo::exists(RecordJournal::pathFor(file)));
        // Left for the next opening, with the test file's access: whoever may read it may read its note.
        FileStatus note;
        // Asked of the real file system, past the fake and its queued failures.
        QCOMPARE(systemFileSystem().lookUp(RecordJournal::pathFor(file), note), 0);
        QCOMPARE(note.mode, noteMode);
    }
    // A fresh fixture with no faults queued, so this time putting the record back succeeds and the
    // note can go.
    StoreFixture next;
    next.dialogs.answerOpen(file).answerMessage(MsgAnswer::Ok);
    next.store.OpenFile_Click();
    QCOMPARE(fileBytes(file), old);
    QVERIFY(!QFileInfo::exists(RecordJournal::pathFor(file)));
}

// Opened through a link in another folder: the note stands beside the file itself, where a
// runner that names the file finds it.
void tst_InPlaceWrite::noteBesideTheFileALinkNames()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("tests")));
    const QString file = dir.filePath(QStringLiteral("tests/test.txt"));
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    QVERIFY(writeTestFile(file, numberedTest(3)));
    QVERIFY(QFile::link(file, link));
    StoreFixture f;
    f.open(link);
    // pathFor goes by the name it is given, so the editor itself has to follow the link before it
    // names its lock file and its note.
    QVERIFY(QFileInfo::exists(EditorLock::pathFor(file)));
    f.showRecord(2);
    f.view.boxes[0] = QStringLiteral("Changed");
    f.files.failNext(FileCall::Sync, EIO, 2, QStringLiteral("/link.txt")); // the open file, by the name it was opened
    f.dialogs.answerMessage(MsgAnswer::Ok);
    f.store.Next();
    QVERIFY(QFileInfo::exists(RecordJournal::pathFor(file)));
    QVERIFY(!QFileInfo::exists(RecordJournal::pathFor(link)));
    // Loads by the file's own name, as a runner would. While the note stands, load gives no
    // content and names the record in doubt.
    const TestFile::LoadResult loaded = TestFile::load(systemFileSystem(), file, CodePage());
    QVERIFY(!loaded.content);
    QVERIFY(loaded.problems.front().message.startsWith(QStringLiteral("the editor stopped while it saved record 2")));
}

void tst_InPlaceWrite::waitingForReaders_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("save") << QStringLiteral("save");
    QTest::newRow("add") << QStringLiteral("add");
    QTest::newRow("exit") << QStringLiteral("exit");
}

// A reader that keeps its shared lock: after the wait the user is asked, and Cancel writes nothing.
void tst_InPlaceWrite::waitingForReaders()
{
    QFETCH(QString, operation);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("test.txt"));
    QVERIFY(writeTestFile(file, numberedTest(3)));
    const QByteArray old = fileBytes(file);
    StoreFixture f;
    f.open(file);
    f.showRecord(2);
    f.view.boxes[0] = QStringLiteral("Changed");
    // Taken only after the file is open and the text typed, so that it is the write that meets the
    // lock and not the opening.
    f.files.holdLock(QStringLiteral("/test.txt"), LockKind::Shared);
    f.dialogs.answerMessage(MsgAnswer::Cancel);
    bool done = true;
    if (operation == u"save")
        done = f.store.SaveRecord();
    else if (operation == u"add") {
        f.store.Add();
        // Add returns nothing, so its outcome is read from the record count: 4 means nothing was
        // added, 5 would mean it went ahead.
        done = f.store.lastRecord() != 4;
    } else {
        done = f.store.Exit();
    }
    QVERIFY(!done);
    QCOMPARE(fileBytes(file), old);
    QCOMPARE(f.store.lastRecord(), 4);
    // Still on the changed record and still open, so the user can try again later without typing
    // the text anew.
    QCOMPARE(f.store.curRecord(), 2);
    QCOMPARE(f.view.ends, 0);
    QVERIFY(!QFileInfo::exists(RecordJournal::pathFor(file)));
    // The Open dialog and one question: Cancel is taken at once and not asked about again.
    QCOMPARE(f.dialogs.shown().size(), size_t(2));
    const ShownDialog& asked = f.dialogs.shown().back();
    QCOMPARE(asked.text, Busy);
    QCOMPARE(asked.buttons, MsgButtons::RetryCancel);
    QCOMPARE(asked.icon, MsgIcon::Exclamation);
}

void tst_InPlaceWrite::retryAfterTheReadersLeft()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("test.txt"));
    QVERIFY(writeTestFile(file, numberedTest(3)));
    StoreFixture f;
    f.open(file);
    f.showRecord(2);
    f.view.boxes[0] = QStringLiteral("Changed");
    f.files.holdLock(QStringLiteral("/test.txt"), LockKind::Shared);
    // The lock goes while the question is on screen, before Retry is returned, so the next attempt
    // can get it. Were it kept, the question would only come back.
    f.dialogs.answerMessage([&](const ShownDialog&) {
        f.files.releaseLock();
        return MsgAnswer::Retry;
    });
    QVERIFY(f.store.SaveRecord());
    QCOMPARE(TestRecord::fieldOf(fileBytes(file).constData() + L, 1, CodePage()), QStringLiteral("Changed"));
    QVERIFY(f.dialogs.problems().isEmpty());
}

// Errors that say locking is not to be had here, unlike those that say somebody else holds the
// lock. Waiting or asking to retry would get nowhere with them.
void tst_InPlaceWrite::fileSystemWithoutLocks_data()
{
    QTest::addColumn<int>("err");
    QTest::newRow("no locks here") << ENOLCK;
    QTest::newRow("not supported") << EOPNOTSUPP;
    QTest::newRow("no such call") << ENOSYS;
}

// Where the file system cannot lock, records are saved as they always were, unlocked.
void tst_InPlaceWrite::fileSystemWithoutLocks()
{
    QFETCH(int, err);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("test.txt"));
    QVERIFY(writeTestFile(file, numberedTest(3)));
    StoreFixture f;
    f.open(file);
    f.showRecord(2);
    f.view.boxes[0] = QStringLiteral("Changed");
    // Set after the opening, and for far more calls than one save needs, so that a second try at
    // the lock does not succeed by chance.
    f.files.failNext(FileCall::Lock, err, 1000);
    QVERIFY(f.store.SaveRecord());
    QCOMPARE(TestRecord::fieldOf(fileBytes(file).constData() + L, 1, CodePage()), QStringLiteral("Changed"));
    // Just the Open dialog: the user is not told that the record was written without a lock.
    QCOMPARE(f.dialogs.shown().size(), size_t(1));
    // Without this the test could pass with no lock ever asked for, and so without meeting the
    // error.
    QVERIFY(f.files.calls(FileCall::Lock) > 0);
}

// Runs on a QCoreApplication, so no display is needed. The moc file has to be included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_InPlaceWrite)
#include "tst_inplacewrite.moc"
