// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lock file an editor keeps beside the test file it has open: what a second opening
// decides from it, and what the record store does with each answer.
#include "editorlock.h"
#include "plainview.h"
#include "processinfo.h"
#include "recordjournal.h"
#include "testfilebuilder.h"

#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

// Checks the lock rules on two levels. A table hands made-up findings to EditorLock::decide
// together with a fixed time and a made-up process lookup, so that those answers depend neither on
// the clock nor on what runs here. The other tests, apart from the encoding's round trip, put real
// files into a temporary folder, open them through a StoreFixture and compare what is on disk
// afterwards. Answers to dialogs are queued before the opening, in the order in which the dialogs
// will come. A second editor is played within one process, by rewriting the lock file to name
// another process.
Q_DECLARE_METATYPE(LockDecision::Action)

namespace {

constexpr int L = TestRecord::RecordLength;

// The clock of the table. The ages in the expected texts are counted back from it, so a changed
// offset in a row changes the text as well.
const QDateTime Now = QDateTime(QDate(2026, 12, 26), QTime(9, 0), Qt::UTC);

// The process of the decisions' table: this boot, and the start of the processes that run.
const QByteArray Boot = "boot-2";
// The start time the made-up lookup gives for process 100, the one process that runs in the table.
// A lock naming that process with another start time was written by an earlier process of the same
// id.
constexpr quint64 Started = 5000;

// A lock holder that agrees with the deciding editor in host and boot; the machine and the process
// are the row's to choose. The default time is 3600 seconds before Now, hence "60 minutes ago" in
// the expected texts.
LockHolder ann(const QByteArray& machine, qint64 pid, const QDateTime& since = Now.addSecs(-3600))
{
    return {QStringLiteral("ann"),
            QStringLiteral("Ann Example"),
            QStringLiteral("lab-07"),
            machine,
            pid,
            since,
            "t",
            Boot,
            Started,
            {}};
}

QString question(const LockHolder& h)
{
    // The time goes through toLocalTime() here too, so the expected text holds in whatever time
    // zone the test runs.
    return QStringLiteral("This test file is open in the editor of %1 (%2) on %3 since %4.")
        .arg(h.fullName, h.account, h.host, h.since.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
}

// Another process of this machine that runs: the first one there is.
void runningElsewhere(LockHolder& holder)
{
    holder.processId = 1;
    // If the start time cannot be had, 0 is stored, which is also what a lock file without a start
    // line decodes to; see roundTrip.
    holder.startTime = ProcessInfo::startTime(1).value_or(0);
}

// The question as asked of a lock file that belongs to the account it names.
QString questionOfOwn(const LockHolder& h)
{
    // The tests that open a file write its lock themselves, so the file system names the same
    // account as the lock does, and the sentence comes without a warning.
    return question(h) + QStringLiteral(" The lock file belongs to the account %1.").arg(h.account);
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A short write counts as failure too. Truncate matters where a lock is replaced: the tail of
    // a longer old one would otherwise stay behind the new bytes.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

class tst_EditorLock : public QObject
{
    Q_OBJECT
private slots:
    void decide_data();
    void decide();
    void roundTrip();
    void openMakesTheLockAndExitRemovesIt();
    void secondEditor_data();
    void secondEditor();
    void staleLockTakenOverWithoutAWord();
    void unreadableLockFileIsAskedAbout();
    void readOnlyEditorLeavesANote();
};

// Rows are built by copying an earlier finding and changing a field or two, so that each shows
// what that change alone does to the decision. A change to live, stale, reused or other therefore
// reaches the rows copied from it further down.
void tst_EditorLock::decide_data()
{
    QTest::addColumn<LockFinding>("finding");
    QTest::addColumn<QByteArray>("ourMachine"); // this machine's id, as the system gives it
    QTest::addColumn<LockDecision::Action>("action");
    // An empty text means that the user must be told nothing at all; any other is compared as a
    // beginning, so a row may leave out what follows.
    QTest::addColumn<QString>("text"); // the start of what the user is told

    const QByteArray here = "this machine";
    LockFinding none;
    QTest::newRow("none") << none << here << LockDecision::Action::Take << QString();

    LockFinding live;
    live.state = LockFinding::State::Held;
    // Process 100 runs and its start time is the lock's, on the same machine, host and boot: the
    // holder is alive, and the user is asked.
    live.holder = ann(here, 100);
    QTest::newRow("live here") << live << here << LockDecision::Action::Ask << question(live.holder);

    // With machine, host and boot all agreeing, a process that is not found is proof enough that
    // the lock is dead, and it is taken over without a question.
    LockFinding stale = live;
    stale.holder.processId = 200; // not running
    QTest::newRow("stale here") << stale << here << LockDecision::Action::TakeOver << QString();
    // The id given since to another process: the lock's own process has ended.
    LockFinding reused = live;
    // Process 100 runs, but since 5000, while the lock says 4999.
    reused.holder.startTime = Started - 1;
    QTest::newRow("process id reused") << reused << here << LockDecision::Action::TakeOver << QString();
    const QString cannotTell = QStringLiteral("\n\nThat computer wrote its lock 60 minutes ago; whether its editor "
                                              "still runs cannot be told from here.");
    // Cloned lab machines share a machine id: another boot or another host name may be another
    // machine, whose process ids say nothing here, however stale the lock looks.
    LockFinding earlierBoot = stale;
    // The decision is made in "boot-2". Process 200 is not found there, but the lock speaks of
    // another boot, so that proves nothing and the user is asked.
    earlierBoot.holder.bootId = "boot-1";
    QTest::newRow("another boot, process gone")
        << earlierBoot << here << LockDecision::Action::Ask << question(earlierBoot.holder) + cannotTell;
    LockFinding clonedName = stale;
    clonedName.holder.host = QStringLiteral("lab-08");
    QTest::newRow("cloned machine: same id and boot, other host name")
        << clonedName << here << LockDecision::Action::Ask << question(clonedName.holder) + cannotTell;
    // 4999 against 5000 would mean a takeover, as in the row of the reused process id; the other
    // host name comes first and turns it into a question.
    LockFinding clonedReused = reused;
    clonedReused.holder.host = QStringLiteral("lab-08");
    QTest::newRow("cloned machine: start time differs")
        << clonedReused << here << LockDecision::Action::Ask << question(clonedReused.holder) + cannotTell;
    LockFinding noHost = stale;
    noHost.holder.host.clear();
    QTest::newRow("no host name") << noHost << here << LockDecision::Action::Ask << question(noHost.holder);
    // A lock of the earlier format names no boot and no start: never certainly dead.
    LockFinding earlierFormat = reused;
    // The start time 0 differs from 5000 as well, but it stands for a start that was not recorded
    // and must not be taken for a reused process id.
    earlierFormat.holder.bootId.clear();
    earlierFormat.holder.startTime = 0;
    QTest::newRow("earlier format, live")
        << earlierFormat << here << LockDecision::Action::Ask << question(earlierFormat.holder);
    // Even a process that is not found does not allow a takeover here, since without a boot id
    // nothing shows that the process ids belong to the same run of the machine.
    earlierFormat.holder.processId = 200;
    QTest::newRow("earlier format, stale")
        << earlierFormat << here << LockDecision::Action::Ask << question(earlierFormat.holder) + cannotTell;

    LockFinding other = live;
    // 3 * 3600 seconds read as "3 hours", whereas the 3600 of the default read as "60 minutes":
    // one full hour is still told in minutes.
    other.holder = ann("other machine", 200, Now.addSecs(-3 * 3600));
    QTest::newRow("other host") << other << here << LockDecision::Action::Ask
                                << question(other.holder) +
                                       QStringLiteral("\n\nThat computer wrote its lock 3 hours ago; whether its "
                                                      "editor still runs cannot be told from here.");
    // A cloned machine: the same host name, another machine id; its process ids say nothing here.
    LockFinding clone = other;
    clone.holder.host = QSysInfo::machineHostName();
    clone.holder.since = Now.addSecs(-300);
    QTest::newRow("same host name, other machine")
        << clone << here << LockDecision::Action::Ask
        << question(clone.holder) + QStringLiteral("\n\nThat computer wrote its lock 5 minutes ago");
    // Process 200 is gone, and host and boot agree, yet the empty machine id matches no machine,
    // so the lock may not be taken over.
    LockFinding noMachine = stale;
    noMachine.holder.machineId.clear();
    QTest::newRow("no machine id") << noMachine << here << LockDecision::Action::Ask << question(noMachine.holder);
    // Containers and minimal installations have no machine id: two of them are not one machine.
    QTest::newRow("no machine id on either side")
        << noMachine << QByteArray() << LockDecision::Action::Ask << question(noMachine.holder);

    // Whose the lock file is, the file system says; what it claims, its writer wrote.
    LockFinding owned = live;
    // The owner's name is the account the lock claims, so the owner is added as a plain sentence.
    // In the next row bob owns a file that claims head, and a warning takes its place.
    owned.owner = 1001;
    owned.ownerName = QStringLiteral("ann");
    QTest::newRow("the claimed account's file")
        << owned << here << LockDecision::Action::Ask
        << question(owned.holder) + QStringLiteral(" The lock file belongs to the account ann.");
    // Copied from the lock of another machine, so that the text has both a warning and an age. The
    // comparison from the start fixes their order: question, warning, age.
    LockFinding forged = other;
    forged.holder.account = QStringLiteral("head");
    forged.holder.fullName = QStringLiteral("The Head Teacher");
    forged.owner = 1002;
    forged.ownerName = QStringLiteral("bob");
    QTest::newRow("another account's file")
        << forged << here << LockDecision::Action::Ask
        << question(forged.holder) + QStringLiteral("\n\nBut the lock file belongs to the account bob, not to head: "
                                                    "what it says may not be true.\n\nThat computer wrote its lock");

    LockFinding unreadable;
    unreadable.state = LockFinding::State::Unreadable;
    // The reason is shown to the user in brackets. No holder is named, because nothing could be
    // read.
    unreadable.reason = QStringLiteral("Permission denied");
    QTest::newRow("unreadable lock file") << unreadable << here << LockDecision::Action::Ask
                                          << QStringLiteral("This test file may be open in another editor: the lock "
                                                            "file beside it cannot be read (Permission denied).");
    // The state stays as in the row "none", with no lock found. Even so the file opens read-only,
    // as no lock could be put beside it.
    LockFinding readOnly;
    readOnly.folderWritable = false;
    QTest::newRow("read-only folder") << readOnly << here << LockDecision::Action::ReadOnly
                                      << QStringLiteral("The folder of this test file cannot be written");
    // The folder outranks the holder: the same live lock that leads to a question in a writable
    // folder is not asked about here, since writing is out of the question anyway.
    LockFinding readOnlyHeld = live;
    readOnlyHeld.folderWritable = false;
    QTest::newRow("read-only folder, lock there") << readOnlyHeld << here << LockDecision::Action::ReadOnly
                                                  << QStringLiteral("The folder of this test file cannot be written");
}

void tst_EditorLock::decide()
{
    QFETCH(LockFinding, finding);
    QFETCH(QByteArray, ourMachine);
    QFETCH(LockDecision::Action, action);
    QFETCH(QString, text);
    // The deciding editor is process 4000, started at 5007. No row names that process, so no lock
    // in the table can pass for the editor's own.
    const ProcessInfo::Writer us{ourMachine, Boot, 4000, Started + 7};
    // The lookup knows process 100 alone; for any other id it returns nothing, which means not
    // running. The host passed here is the one ann() writes.
    const LockDecision decision = EditorLock::decide(
        finding, us, QStringLiteral("lab-07"),
        [](qint64 pid) { return pid == 100 ? std::optional<quint64>(Started) : std::nullopt; }, Now);
    QCOMPARE(decision.action, action);
    if (text.isEmpty())
        QVERIFY(decision.text.isEmpty());
    else
        QVERIFY2(decision.text.startsWith(text), qPrintable(decision.text));
}

void tst_EditorLock::roundTrip()
{
    // The machine id holds control characters and a line break, and must come back byte for byte
    // although the lock file is made of lines.
    LockHolder h = ann("\x01\x02machine\n", 4242);
    // A line break in the name would split its line in the file. It comes back as a blank, the one
    // change the round trip makes to these fields.
    h.fullName = QStringLiteral("Åsa\nNewline");
    h.replaces = "older\n";
    const auto back = EditorLock::decode(EditorLock::encode(h));
    QVERIFY(back);
    QCOMPARE(back->account, h.account);
    QCOMPARE(back->fullName, QStringLiteral("Åsa Newline"));
    QCOMPARE(back->host, h.host);
    QCOMPARE(back->machineId, h.machineId);
    QCOMPARE(back->processId, h.processId);
    QCOMPARE(back->since, h.since);
    QCOMPARE(back->bootId, h.bootId);
    QCOMPARE(back->startTime, h.startTime);
    QCOMPARE(back->replaces, h.replaces);
    // A lock of the earlier format has neither: it is read, and judged by its process id.
    QByteArray earlier = EditorLock::encode(h);
    // Cuts the two lines out of a lock of today's format. Should encode() write them differently,
    // nothing would be cut and the checks for an empty boot id and a start of 0 would fail.
    earlier.replace("boot=" + h.bootId.toHex() + '\n', "")
        .replace("start=" + QByteArray::number(h.startTime) + '\n', "");
    const auto first = EditorLock::decode(earlier);
    QVERIFY(first);
    QCOMPARE(first->processId, h.processId);
    QVERIFY(first->bootId.isEmpty());
    QCOMPARE(first->startTime, quint64(0));
    // A lock cut off after 30 bytes is refused as a whole rather than read in part; so is text of
    // another kind.
    QVERIFY(!EditorLock::decode(EditorLock::encode(h).left(30)));
    QVERIFY(!EditorLock::decode("something else\n"));
}

void tst_EditorLock::openMakesTheLockAndExitRemovesIt()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("test.txt"));
    QVERIFY(writeTestFile(file, numberedTest(2)));
    // The permissions are set before the opening, because the lock file made then must carry the
    // same ones, group reading included.
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const QString lock = EditorLock::pathFor(file);
    QCOMPARE(QFileInfo(lock).fileName(), QStringLiteral(".test.txt.lock"));
    StoreFixture f;
    f.open(file);
    QVERIFY(f.store.holdsLockFile());
    QVERIFY(!f.store.readOnly());
    const auto holder = EditorLock::decode(fileBytes(lock));
    QVERIFY(holder);
    QCOMPARE(holder->account, ProcessInfo::accountName());
    QCOMPARE(holder->processId, ProcessInfo::currentId());
    QCOMPARE(holder->machineId, QSysInfo::machineUniqueId());
    QCOMPARE(holder->host, QSysInfo::machineHostName());
    // Whoever may read the test file can thus read who has it open, and nobody else gains access
    // through the lock.
    QCOMPARE(QFileInfo(lock).permissions(), QFileInfo(file).permissions());
    QVERIFY(f.store.Exit());
    QVERIFY(!QFileInfo::exists(lock));
}

void tst_EditorLock::secondEditor_data()
{
    QTest::addColumn<MsgAnswer>("answer");
    QTest::newRow("Open read-only") << MsgAnswer::ReadOnly;
    QTest::newRow("Open anyway") << MsgAnswer::Anyway;
    QTest::newRow("Cancel") << MsgAnswer::Cancel;
}

// The first editor is this process too: its lock names a process that runs.
void tst_EditorLock::secondEditor()
{
    QFETCH(MsgAnswer, answer);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("test.txt"));
    QVERIFY(writeTestFile(file, numberedTest(2), QByteArray(5, 'x')));
    const QString lock = EditorLock::pathFor(file);
    StoreFixture first;
    first.open(file);
    const QByteArray firstLock = fileBytes(lock);
    // Another process of this machine, still running, wrote it.
    auto holder = EditorLock::decode(firstLock);
    // Changes the process id and start time and leaves account, host, machine and boot as the
    // first editor wrote them, so the second opening finds a live holder on its own machine and
    // has to ask.
    runningElsewhere(*holder);
    QVERIFY(writeBytes(lock, EditorLock::encode(*holder)));
    const QByteArray bytes = fileBytes(file);

    StoreFixture second;
    second.dialogs.answerOpen(file).answerMessage(answer);
    if (answer == MsgAnswer::Cancel)
        second.dialogs.answerOpen(QString()); // the Open dialog again, cancelled: the program ends
    second.store.OpenFile_Click();
    QVERIFY(second.dialogs.problems().isEmpty());
    // Dialog 0 is the Open dialog, dialog 1 the question about the lock.
    const ShownDialog& asked = second.dialogs.shown().at(1);
    QCOMPARE(asked.text, questionOfOwn(*holder));
    QCOMPARE(asked.buttons, MsgButtons::ReadOnlyAnywayCancel);

    if (answer == MsgAnswer::Cancel) {
        QVERIFY(!second.store.isOpen());
        QCOMPARE(second.view.ends, 1);
        // Cancelling must not touch the lock: it still belongs to the other editor.
        QCOMPARE(fileBytes(lock), EditorLock::encode(*holder));
        return;
    }
    QVERIFY(second.store.isOpen());
    if (answer == MsgAnswer::ReadOnly) {
        QVERIFY(second.store.readOnly());
        QVERIFY(!second.store.holdsLockFile());
        second.showRecord(2);
        second.view.boxes[0] = QStringLiteral("Not to be saved");
        // SaveRecord answers true although nothing may be written, so a changed box does not hold
        // up a read-only editor. Add and Delete leave the three records as they are.
        QVERIFY(second.store.SaveRecord());
        second.store.Add();
        second.store.Delete();
        QCOMPARE(second.store.lastRecord(), 3);
        QVERIFY(second.store.Exit());
        QCOMPARE(fileBytes(file), bytes); // not even the partial record's cut
        // An editor that opened read-only holds no lock, so its Exit must not remove the one that
        // is there.
        QCOMPARE(fileBytes(lock), EditorLock::encode(*holder));
        return;
    }
    // Open anyway: the lock is this editor's now, and the first one's Exit leaves it.
    QVERIFY(!second.store.readOnly());
    QVERIFY(second.store.holdsLockFile());
    const QByteArray secondLock = fileBytes(lock);
    QCOMPARE(EditorLock::decode(secondLock)->processId, ProcessInfo::currentId());
    // Both stores run in this process, so the process id in the lock cannot tell them apart. The
    // first must notice by something else that the lock is no longer the one it wrote, or its Exit
    // would take away the second's.
    QVERIFY(first.store.Exit());
    QCOMPARE(fileBytes(lock), secondLock);
}

void tst_EditorLock::staleLockTakenOverWithoutAWord()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("test.txt"));
    QVERIFY(writeTestFile(file, numberedTest(2)));
    const QString lock = EditorLock::pathFor(file);
    // Starting from ourselves() keeps machine, host and boot right, so that the process id alone
    // makes the lock stale. The id lies far above those Linux gives out, which end at 4194304.
    LockHolder gone = EditorLock::ourselves();
    gone.processId = 999999999;
    QVERIFY(writeBytes(lock, EditorLock::encode(gone)));
    StoreFixture f;
    f.open(file);
    QCOMPARE(f.dialogs.shown().size(), size_t(1)); // the Open dialog alone
    QVERIFY(f.store.holdsLockFile());
    QCOMPARE(EditorLock::decode(fileBytes(lock))->processId, ProcessInfo::currentId());
    // Hidden is needed to see the lock, whose name begins with a dot. The exact list also shows
    // that the takeover leaves no other file in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{".test.txt.lock", "test.txt"}));
}

void tst_EditorLock::unreadableLockFileIsAskedAbout()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("test.txt"));
    QVERIFY(writeTestFile(file, numberedTest(2)));
    // Bytes that do not decode are not taken for a dead lock: the user is asked, with the cause in
    // brackets where the table has "Permission denied".
    QVERIFY(writeBytes(EditorLock::pathFor(file), "garbage"));
    StoreFixture f;
    f.dialogs.answerOpen(file).answerMessage(MsgAnswer::ReadOnly);
    f.store.OpenFile_Click();
    QVERIFY(f.dialogs.problems().isEmpty());
    QCOMPARE(f.dialogs.shown().at(1).text, QStringLiteral("This test file may be open in another editor: the lock "
                                                          "file beside it cannot be read (it is not an editor's lock "
                                                          "file)."));
    QVERIFY(f.store.readOnly());
}

// A note of an interrupted save beside a file opened read-only: said, and left for an editor that may write.
void tst_EditorLock::readOnlyEditorLeavesANote()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("test.txt"));
    QVERIFY(writeTestFile(file, numberedTest(2)));
    // A live lock of another process brings up the question, and the answer to it makes this
    // opening read-only.
    LockHolder running = EditorLock::ourselves();
    runningElsewhere(running);
    QVERIFY(writeBytes(EditorLock::pathFor(file), EditorLock::encode(running)));
    // The note tells of a save at the second record of a file three records long, the length this
    // file has. Its old bytes are all 'o', unlike the file's text, so putting them back would show
    // in the comparison below.
    RecordJournal::Entry entry;
    entry.offset = L;
    entry.oldLength = 3 * L;
    entry.oldBytes = QByteArray(L, 'o');
    const QByteArray note = RecordJournal::encode(entry);
    QVERIFY(writeBytes(RecordJournal::pathFor(file), note));
    const QByteArray bytes = fileBytes(file);
    StoreFixture f;
    // Three answers in the order of the dialogs: the file to open, the question about the lock,
    // then the message about the interrupted save.
    f.dialogs.answerOpen(file).answerMessage(MsgAnswer::ReadOnly).answerMessage(MsgAnswer::Ok);
    f.store.OpenFile_Click();
    QVERIFY(f.dialogs.problems().isEmpty());
    QVERIFY(f.store.readOnly());
    QVERIFY(f.dialogs.shown().at(2).text.startsWith(QStringLiteral("A save of this test file was interrupted")));
    QCOMPARE(fileBytes(file), bytes);
    // The note must stay byte for byte, since an editor that may write still needs it to deal with
    // the interrupted save.
    QCOMPARE(fileBytes(RecordJournal::pathFor(file)), note);
}

QTEST_GUILESS_MAIN(tst_EditorLock)
#include "tst_editorlock.moc"
