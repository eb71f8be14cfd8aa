// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accountdirectory.h"
#include "accounts.h"
#include "fakeowners.h"
#include "filesystem.h"
#include "recordparser.h"
#include "recordwriter.h"
#include "resultsfolder.h"
#include "runbuilder.h"
#include "runs.h"
#include "scriptedrun.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <map>

using namespace Results;

namespace {

// The line comes back with its own line break, so callers build a file by plain concatenation.
// Without an id the record belongs to the scripted run, which lets a start and a finish pair up by
// default.
QByteArray startLine(const QString& id = ScriptedRun::Id)
{
    return RecordWriter::line(ScriptedRun::start(id));
}

// A finish with the same default id as startLine(), so the two together make one finished run. It
// carries the run's test, times and answers itself, and can stand in a file without its start.
QByteArray finishLine(const QString& id = ScriptedRun::Id)
{
    return RecordWriter::line(ScriptedRun::finish(id));
}

// The default permissions are 0640, the mode that mode() expects to be reported as the one results
// files are written with. Any content already at the path is replaced.
bool write(const QString& path, const QByteArray& bytes,
           QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup)
{
    QFile f(path);
    // The mode is set last and explicitly, so the process's umask has no say in it. A failed open,
    // a short write or a refused mode each give false. The bytes may still be buffered here; the
    // QFile destructor flushes them before the caller goes on to read the folder.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.setPermissions(permissions);
}

// The pointer leads into c.files, so it is good only while the caller's FolderContents lives
// unchanged. A name that is not listed gives null.
const FileReport* reportOf(const FolderContents& c, const QString& name)
{
    for (const FileReport& f : c.files)
        if (f.name == name)
            return &f;
    return nullptr;
}

} // namespace

// Most tests here write results files into a temporary folder, let readFolder() list and parse
// them, and pass the outcome through collect() where runs matter. OwnedFiles and FakeAccounts
// stand between the reader and the system, so one test account can present files of several
// owners; tests of real ownership and modes use systemFileSystem() and systemAccounts() instead.
// The parser tests skip the folder and feed bytes to parseRecords() or RecordStream directly. No
// state is shared between tests.
class tst_ResultsFolder : public QObject
{
    Q_OBJECT

private slots:
    void damage_data();
    void damage();
    void attributedToOwner();
    void nameOfOwner_data();
    void nameOfOwner();
    void ownerOfTheFileOpened();
    void fileMetTwice();
    void budgetSharedByOwner();
    void realOwner();
    void unreadableListed();
    void folderNotListable();
    void mode();
    void pairing();
    void linesOfRecords();
    void figuresChecked_data();
    void figuresChecked();
    void sizeCap();
    void mangledBytes();
};

// Each row gives a file's bytes and how many starts, ends, damaged stretches and records of a
// later version must come out. Blank stretches count as none of these. The edited rows replace
// text in a copy, because QByteArray::replace() works in place.
void tst_ResultsFolder::damage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("starts");
    QTest::addColumn<int>("ends");
    QTest::addColumn<int>("damaged");
    QTest::addColumn<int>("later");

    const QByteArray s = startLine();
    const QByteArray f = finishLine();
    QTest::newRow("whole records") << s + f << 1 << 1 << 0 << 0;
    // Half a finish without a line break is one damaged stretch, and the whole start before it is
    // kept.
    QTest::newRow("torn last line") << s + f.left(f.size() / 2) << 1 << 0 << 1 << 0;
    // bytesToAppend() is told the file's last byte, here 'x' and so no line break. The new finish
    // must then begin on a line of its own: glued to the 40 torn bytes it would be lost with them,
    // and ends would be 0 rather than 1.
    QTest::newRow("torn line, then an append after a line break")
        << s + f.left(40) + RecordWriter::bytesToAppend(f, 'x') << 1 << 1 << 1 << 0;
    // NUL bytes part records just as blanks do, so even 4096 of them add nothing to the damaged
    // count.
    QTest::newRow("a block of NUL bytes between records") << s + QByteArray(4096, '\0') + f << 1 << 1 << 0 << 0;
    // There is no line break between the 70 torn bytes and the start. The NULs alone must end the
    // torn stretch, or the start after them would be swallowed.
    QTest::newRow("NUL bytes after a torn record") << f.left(70) + QByteArray(512, '\0') + s << 1 << 0 << 1 << 0;
    // The carriage return before the line break must not spoil the record.
    QTest::newRow("line ends of another system") << QByteArray(s).replace('\n', "\r\n") + f << 1 << 1 << 0 << 0;
    QTest::newRow("blank lines") << "\n\n  \n" + s + "\n" << 1 << 0 << 0 << 0;
    // A version above those known is counted apart from damage, and the finish on the next line is
    // still read.
    QTest::newRow("a later version") << QByteArray(s).replace(R"({"v":1,)", R"({"v":3,)") + f << 0 << 1 << 0 << 1;
    // Version 2 is known, but it belongs to records marked as practice. Without that mark the
    // start is damaged rather than later.
    QTest::newRow("a practice run's version without its mark")
        << QByteArray(s).replace(R"({"v":1,)", R"({"v":2,)") + f << 0 << 1 << 1 << 0;
    QTest::newRow("no version") << QByteArray(s).replace(R"("v":1,)", "") << 0 << 0 << 1 << 0;
    // The text spoils its own line only; the start on the next line is read.
    QTest::newRow("not JSON") << QByteArray("results of alice\n") + s << 1 << 0 << 1 << 0;
    // One of the scripted run's two answers is right, so a score of 2 contradicts the record's own
    // answers and the whole record is refused.
    QTest::newRow("a score its answers do not make")
        << QByteArray(f).replace(R"("score":1,)", R"("score":2,)") << 0 << 0 << 1 << 0;
    // A right pick is answer 0, so answer 1 marked right contradicts itself. The start after it
    // still counts.
    QTest::newRow("a wrong answer marked right")
        << QByteArray(f).replace(R"("answer":1,"right":false)", R"("answer":1,"right":true)") + s << 1 << 0 << 1 << 0;
    QTest::newRow("a per cent beyond 100")
        << QByteArray(f).replace(R"("percent":50)", R"("percent":150)") << 0 << 0 << 1 << 0;
    // 3000000 seconds are nearly 35 days.
    QTest::newRow("seconds to a pick beyond any run")
        << QByteArray(f).replace(R"("seconds":4.210)", R"("seconds":3000000)") << 0 << 0 << 1 << 0;
    // Offsets are in minutes: 14 hours are 840, and the limit itself is still accepted, on the
    // negative side too.
    QTest::newRow("an offset of 14 hours")
        << QByteArray(s).replace(R"("offset":60)", R"("offset":-840)") << 1 << 0 << 0 << 0;
    // 841 is one minute past the limit, so this row and the one before it pin the boundary.
    QTest::newRow("an offset beyond 14 hours")
        << QByteArray(s).replace(R"("offset":60)", R"("offset":841)") << 0 << 0 << 1 << 0;
    // The end offset is held to the same limit as the start's; -1440 is a whole day.
    QTest::newRow("an end offset beyond 14 hours")
        << QByteArray(f).replace(R"("endOffset":60)", R"("endOffset":-1440)") << 0 << 0 << 1 << 0;
    // With a known version an unknown kind is damage. Only the version makes a record count as
    // later.
    QTest::newRow("an unknown kind") << QByteArray(s).replace(R"("kind":"start")", R"("kind":"pause")") << 0 << 0 << 1
                                     << 0;
}

// The whole buffer is parsed at once here; mangledBytes() compares that with reading in pieces.
void tst_ResultsFolder::damage()
{
    QFETCH(QByteArray, bytes);
    const ParsedRecords p = parseRecords(bytes);
    QTEST(int(p.starts.size()), "starts");
    QTEST(int(p.ends.size()), "ends");
    QTEST(p.damaged, "damaged");
    QTEST(p.laterVersion, "later");
    // The counts alone would miss a field read wrongly. In the rows that yield an end the finish
    // line was left unedited, so it must equal the scripted record in every compared field.
    if (!p.ends.empty())
        QVERIFY(p.ends.front() == ScriptedRun::finish());
}

// Ownership comes from the file's owner, not from its name or from the account written in the
// record. Three files carry run a1: alice's start, alice's finish in a second file, and a finish
// that mallory put into bob.jsonl.
void tst_ResultsFolder::attributedToOwner()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // bob.jsonl is mallory's file, and says it is bob's run.
    QVERIFY(write(dir.filePath("alice.jsonl"), startLine("a1")));
    QVERIFY(write(dir.filePath("bob.jsonl"), finishLine("a1")));
    QVERIFY(write(dir.filePath("alice-00004f2a.jsonl"), finishLine("a1")));
    // The test's own account really creates all three files; these entries are what the reader is
    // told about their owners.
    OwnedFiles files;
    files.owners = {{"alice.jsonl", 1000}, {"bob.jsonl", 1002}, {"alice-00004f2a.jsonl", 1000}};
    FakeAccounts accounts;
    // bob has an account but owns none of the files, so crediting him could only come from the
    // name bob.jsonl.
    accounts.known = {{1000, {"alice", "Alice Liddell"}}, {1001, {"bob", "Bob"}}, {1002, {"mallory", "M."}}};

    const FolderContents c = readFolder(dir.path(), files, accounts);
    QCOMPARE(c.files.size(), size_t(3));
    const FileReport* bob = reportOf(c, "bob.jsonl");
    QVERIFY(bob);
    QCOMPARE(bob->owner, QStringLiteral("mallory"));
    QCOMPARE(bob->ownerFullName, QStringLiteral("M."));
    QVERIFY(!bob->nameMatchesOwner);
    QVERIFY(reportOf(c, "alice.jsonl")->nameMatchesOwner);
    QVERIFY(reportOf(c, "alice-00004f2a.jsonl")->nameMatchesOwner);

    // Mallory's record cannot end alice's run; alice's second file can.
    const Collected runs = collect(c);
    // Runs are kept apart by owner as well as by id. alice's start and finish join across her two
    // files into one run, and mallory's finish with the same id makes a second.
    QCOMPARE(runs.runs.size(), size_t(2));
    std::map<QString, const Run*> byAccount;
    // The map holds pointers into runs.runs, which must stay as it is while they are used.
    for (const Run& r : runs.runs)
        byAccount[r.account] = &r;
    QVERIFY(byAccount.count("alice") && byAccount.count("mallory"));
    QVERIFY(byAccount["alice"]->finished());
    QCOMPARE(byAccount["alice"]->fullName, QStringLiteral("Alice Liddell"));
    QVERIFY(byAccount["mallory"]->finished());
    // The record says alice. That claim is kept beside the real owner so that the mismatch can be
    // shown.
    QCOMPARE(byAccount["mallory"]->writtenAccount, QStringLiteral("alice"));
}

// A name matches its owner in three forms: the account name alone, or followed by a hyphen and
// either 8 or 32 lower-case hex digits, with .jsonl after each. The false rows lie just outside
// those forms.
void tst_ResultsFolder::nameOfOwner_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<bool>("matches");
    QTest::newRow("the account's own") << "ann.jsonl"
                                       << "ann" << true;
    QTest::newRow("one made beside it") << "ann-0123abcd.jsonl"
                                        << "ann" << true;
    QTest::newRow("one for a run") << "ann-0123456789abcdef0123456789abcdef.jsonl"
                                   << "ann" << true;
    // The account name may itself hold a hyphen, so a name cannot simply be cut at its first one.
    QTest::newRow("a hyphenated account's own") << "learner-2.jsonl"
                                                << "learner-2" << true;
    QTest::newRow("one made beside a hyphenated account's") << "learner-2-0123abcd.jsonl"
                                                            << "learner-2" << true;
    QTest::newRow("another account's name") << "bob.jsonl"
                                            << "ann" << false;
    QTest::newRow("a name that begins with the owner's") << "anna.jsonl"
                                                         << "ann" << false;
    QTest::newRow("another hyphenated account's name") << "ann-lee.jsonl"
                                                       << "ann" << false;
    // For the owner learner, what follows the hyphen is "2", a single digit and so no suffix of 8
    // or 32. The file is learner-2's by name.
    QTest::newRow("a hyphenated account's name, owned by its first part") << "learner-2.jsonl"
                                                                          << "learner" << false;
    QTest::newRow("capital hex digits") << "ann-0123ABCD.jsonl"
                                        << "ann" << false;
    QTest::newRow("seven hex digits") << "ann-0123abc.jsonl"
                                      << "ann" << false;
    QTest::newRow("nine hex digits") << "ann-0123abcde.jsonl"
                                     << "ann" << false;
    QTest::newRow("nothing after the hyphen") << "ann-.jsonl"
                                              << "ann" << false;
}

// Only the names the runner makes match their owner; any other is shown as not the owner's.
void tst_ResultsFolder::nameOfOwner()
{
    QFETCH(QString, name);
    QFETCH(QString, owner);
    QFETCH(bool, matches);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(write(dir.filePath(name), startLine()));
    // One user id serves every row: the file is mapped to 1000, and 1000 is given the row's owner
    // as its account name. Only the two strings vary.
    OwnedFiles files;
    files.owners = {{name, 1000}};
    FakeAccounts accounts;
    accounts.known = {{1000, {owner, "Owner"}}};
    const FolderContents c = readFolder(dir.path(), files, accounts);
    QCOMPARE(c.files.size(), size_t(1));
    QCOMPARE(c.files[0].owner, owner);
    QCOMPARE(c.files[0].nameMatchesOwner, matches);
    QCOMPARE(c.records[0].starts.size(), size_t(1)); // the runs are read all the same, as the owner's
}

// A name swapped for a link to another's file between its lookup and its opening: the records
// read are credited to the owner of the file opened, never to whom the name's status named.
void tst_ResultsFolder::ownerOfTheFileOpened()
{
    // Giving files to two real accounts takes root. Without it there is nothing to test, and the
    // check comes before any file is made.
    QUORREL_REQUIRE_SERVICE(TestSystem::isSuperUser(), "root is needed to own files as two accounts");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("results"));
    const QString folder = dir.filePath("results");
    // These are QFile's flags, one hex digit each for owner, user, group and others, so 0x7755 is
    // mode 0755. QTemporaryDir makes its folder for its owner alone, and the ordinary account must
    // be able to pass through it.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::Permissions(0x7755)));
    // Mode 0777, so that the ordinary account can create its own file here.
    QVERIFY(QFile::setPermissions(folder, QFile::Permissions(0x7777)));
    // alice's file elsewhere, and another name for it (where hard links to others' files are allowed).
    QVERIFY(write(dir.filePath("alice-notes"), startLine("a1")));
    // The name has no .jsonl ending, so it is no results file until the rename gives it one. A
    // hard link keeps the inode, and with it alice's ownership.
    QCOMPARE(TestSystem::makeHardLink(dir.filePath("alice-notes"), folder + "/spare"), 0);
    {
        // Within this block the process acts as the ordinary account, so mallory.jsonl really
        // belongs to it. The privileges are back when the block ends.
        TestEnv::AsOrdinaryUser mallory;
        QVERIFY(write(folder + "/mallory.jsonl", startLine("m1")));
    }
    OwnedFiles files;
    // The swap happens in the gap between looking the name up and opening it. Renaming over
    // mallory.jsonl replaces it in one step: the name stays, but now leads to the file root owns.
    files.afterLookUp = [&](const QString& name) {
        if (name == u"mallory.jsonl")
            std::filesystem::rename(nativePath(folder + "/spare"), nativePath(folder + "/mallory.jsonl"));
    };
    FakeAccounts accounts;
    // User id 0 plays alice, because root wrote alice-notes. No owners are set in OwnedFiles, so
    // the ids here are the real ones.
    accounts.known = {{0, {"alice", "Alice"}}, {TestEnv::AsOrdinaryUser::Nobody, {"mallory", "M."}}};
    const Collected c = collect(readFolder(folder, files, accounts));
    QCOMPARE(c.folder.files.size(), size_t(1));
    QCOMPARE(c.folder.files[0].owner, QStringLiteral("alice"));
    // The name still says mallory while the opened file is alice's, which must show as a mismatch.
    QVERIFY(!c.folder.files[0].nameMatchesOwner);
    QCOMPARE(c.runs.size(), size_t(1));
    // The id tells which content was read: a1 stands in alice's file, m1 in the one that was
    // replaced.
    QCOMPARE(c.runs[0].id, QStringLiteral("a1"));
    QCOMPARE(c.runs[0].account, QStringLiteral("alice"));
}

// Hard links to one file are one file: read once, under its first name, the others said to be it.
// (Its first name is bob-00000001.jsonl: '-' comes before '.'.)
void tst_ResultsFolder::fileMetTwice()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(write(dir.filePath("bob.jsonl"), startLine("b1") + finishLine("b1")));
    // With the original this makes four names for one inode, one of them with a different stem, so
    // the match cannot rest on similar names.
    for (const char* name : {"bob-00000001.jsonl", "bob-00000002.jsonl", "zed.jsonl"})
        QCOMPARE(TestSystem::makeHardLink(dir.filePath("bob.jsonl"), dir.filePath(name)), 0);
    OwnedFiles files;
    FakeAccounts accounts;
    const FolderContents c = readFolder(dir.path(), files, accounts);
    QCOMPARE(c.files.size(), size_t(4));
    // An empty sameAs marks the name under which the file was read. Files come in name order,
    // which makes that the first entry.
    QCOMPARE(c.files[0].sameAs, QString());
    QCOMPARE(c.records[0].starts.size(), size_t(1));
    for (size_t i = 1; i < 4; ++i) {
        QCOMPARE(c.files[i].sameAs, c.files[0].name);
        QCOMPARE(c.files[i].owner, c.files[0].owner);
        // records runs parallel to files, so a repeated name has an entry there too, but an empty
        // one.
        QVERIFY(c.records[i].starts.empty() && c.records[i].ends.empty());
    }
    // Reading each name would have brought the same start and finish in four times.
    QCOMPARE(collect(c).runs.size(), size_t(1));
}

// One owner's files cannot spend what the others need: each owner has an even share of the
// budget, what one needs less of goes to the others, and each owner's files are read in name
// order until the share is spent, the one it ends in up to its last whole record there.
void tst_ResultsFolder::budgetSharedByOwner()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // All records in this test are this same line, so its length L serves as the unit of the
    // budget.
    const QByteArray line = startLine("a0");
    QByteArray heavy;
    for (int i = 0; i < 10; ++i)
        heavy += line;
    OwnedFiles files;
    for (const char* name : {"aaron.jsonl", "aaron-00000001.jsonl", "aaron-00000002.jsonl"}) {
        QVERIFY(write(dir.filePath(name), heavy));
        files.owners[name] = 1000;
    }
    QVERIFY(write(dir.filePath("zoe.jsonl"), line + line));
    files.owners["zoe.jsonl"] = 1001;
    // No account is known, so the owners are shown by number, as "#1000" below.
    FakeAccounts accounts;
    // zoe needs two lines, less than half; aaron has the rest: one file and half the next.
    const qint64 budget = 2 * line.size() + heavy.size() + heavy.size() / 2;
    const FolderContents c = readFolder(dir.path(), files, accounts, budget);
    QCOMPARE(c.files.size(), size_t(4));
    const auto at = [&](const char* name) {
        for (size_t i = 0; i < c.files.size(); ++i)
            if (c.files[i].name == QLatin1StringView(name))
                return i;
        return size_t(0);
    };
    // In name order '-' comes before '.', so aaron.jsonl is the last of the three although it was
    // written first.
    const size_t aaron0 = at("aaron-00000001.jsonl"), aaron1 = at("aaron-00000002.jsonl"), aaron2 = at("aaron.jsonl");
    QCOMPARE(c.records[aaron0].starts.size(), size_t(10));
    QVERIFY(!c.files[aaron0].overBudget);
    // 10L of aaron's 15L went to his first file. The 5L left hold five whole lines of this one.
    QCOMPARE(c.records[aaron1].starts.size(), size_t(5));
    QVERIFY(c.files[aaron1].overBudget);
    QCOMPARE(c.files[aaron1].damaged, 0); // the record the budget cuts through is not damaged
    QCOMPARE(c.files[aaron1].bytesRead, heavy.size() / 2);
    QVERIFY(c.records[aaron2].starts.empty());
    QVERIFY(c.files[aaron2].overBudget);
    // The share is spent before this file's turn. It is still listed, with its owner, but none of
    // its bytes are read.
    QCOMPARE(c.files[aaron2].bytesRead, 0);
    QCOMPARE(c.files[aaron2].owner, QStringLiteral("#1000")); // whose it is, still said
    QCOMPARE(c.records[at("zoe.jsonl")].starts.size(), size_t(2));
    QVERIFY(!c.files[at("zoe.jsonl")].overBudget);
    // The folder's own count covers both the file that was cut and the one not begun.
    QCOMPARE(c.overBudget, 2);
}

void tst_ResultsFolder::realOwner()
{
    // A file made by an ordinary account, found through the system's own lookup.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Opened to everyone so that the ordinary account can create its file in it.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::Permissions(0x7777)));
    const QString path = dir.filePath("alice.jsonl");
    {
        TestEnv::AsOrdinaryUser ordinary;
        QVERIFY(write(path, startLine()));
    }
    // As root, the block above switched to the nobody account, so that is the expected owner.
    // Otherwise the file belongs to the account running the tests.
    const qint64 expected = TestSystem::isSuperUser() ? qint64(TestEnv::AsOrdinaryUser::Nobody)
                                                      : Accounts::current().value_or(Accounts::Entry{}).id;
    const FolderContents c = readFolder(dir.path(), systemFileSystem(), systemAccounts());
    QCOMPARE(c.files.size(), size_t(1));
    QCOMPARE(c.files[0].ownerId, expected);
    // The system may have no name for that id, and the owner is then "#" and the number.
    const auto account = Accounts::byId(expected);
    QCOMPARE(c.files[0].owner, account ? account->name : QStringLiteral("#%1").arg(expected));
    // The file is called alice.jsonl, so whether it matches depends on the real account's name; on
    // a system where that is alice it does.
    QCOMPARE(c.files[0].nameMatchesOwner, c.files[0].owner == u"alice");
    QCOMPARE(c.records[0].starts.size(), size_t(1));
}

// Entries named like results files that cannot be read are listed with the reason rather than left
// out: one refused by the system, a directory, a FIFO and a symbolic link. alice.jsonl is the
// readable one beside them.
void tst_ResultsFolder::unreadableListed()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(write(dir.filePath("alice.jsonl"), startLine()));
    QVERIFY(write(dir.filePath("carol.jsonl"), startLine()));
    QVERIFY(QDir(dir.path()).mkdir("dave.jsonl"));
    // A plain open of a FIFO for reading waits for a writer, and none ever comes here. The reader
    // has to notice what it is without blocking.
    QCOMPARE(TestSystem::makeFifo(dir.filePath("erin.jsonl")), 0);
    QVERIFY(write(dir.filePath("notes.txt"), "not results"));
    // A learner's link to another learner's file would lend them its records.
    QVERIFY(QFile::link(dir.filePath("alice.jsonl"), dir.filePath("frank.jsonl")));
    OwnedFiles files;
    // The file itself is readable; the failure is injected by name, so the result is the same when
    // the tests run as root.
    files.failures = {{"carol.jsonl", EACCES}};
    FakeAccounts accounts;

    const FolderContents c = readFolder(dir.path(), files, accounts);
    QStringList names;
    for (const FileReport& f : c.files)
        names << f.name;
    // notes.txt lacks the ending and is not listed. The order is by name, which the index used
    // below relies on.
    QCOMPARE(names, QStringList({"alice.jsonl", "carol.jsonl", "dave.jsonl", "erin.jsonl", "frank.jsonl"}));
    QVERIFY(reportOf(c, "alice.jsonl")->readable);
    const FileReport* carol = reportOf(c, "carol.jsonl");
    QVERIFY(!carol->readable);
    QCOMPARE(carol->problem, fileErrorText(EACCES));
    QVERIFY(carol->owner.isEmpty()); // not what the name says: nobody knows
    // A file that is not read can still have a known owner.
    QVERIFY(reportOf(c, "erin.jsonl")->ownerId >= 0);
    QVERIFY(!reportOf(c, "dave.jsonl")->readable);
    QCOMPARE(reportOf(c, "erin.jsonl")->problem, QStringLiteral("it is not a regular file"));
    QVERIFY(!reportOf(c, "frank.jsonl")->readable);
    QCOMPARE(reportOf(c, "frank.jsonl")->problem, QStringLiteral("it is a link, which is never followed"));
    // Entry 1 is carol's: an unreadable file keeps its place in records, with nothing in it.
    QVERIFY(c.records[1].starts.empty());
}

void tst_ResultsFolder::folderNotListable()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("results"));
    const QString folder = dir.filePath("results");
    QVERIFY(write(folder + "/alice.jsonl", startLine()));
    // Nobody may list it: neither an ordinary account nor, without root, the test's own.
    QVERIFY(QFile::setPermissions(folder, QFile::Permissions()));
    // The parent can be passed by anyone, so the failure comes from the folder itself and not from
    // the way to it.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::Permissions(0x7755)));
    // Declared outside the block so that the result can be checked after the test's own account is
    // back.
    FolderContents c;
    {
        // Root may list a folder whatever its mode, so the read has to be done as an ordinary
        // account.
        TestEnv::AsOrdinaryUser ordinary;
        c = readFolder(folder, systemFileSystem(), systemAccounts());
    }
    // Restored before the checks, so that the temporary folder can be emptied and removed even
    // when one of them fails.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY2(!c.problem.isEmpty(), "a folder that cannot be listed is not an empty one");
    QVERIFY(c.files.empty());
    // A folder that is not there is a problem at this level too. It is the results window that
    // shows it as having no runs yet.
    QVERIFY(!readFolder(dir.filePath("absent"), systemFileSystem(), systemAccounts()).problem.isEmpty());
}

void tst_ResultsFolder::mode()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(write(dir.filePath("a.jsonl"), startLine()));
    // Group write and read for others make this 0664 where 0640 is expected. The file is still
    // read and listed; only the flag tells.
    QVERIFY(write(dir.filePath("b.jsonl"), startLine(),
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther));
    const FolderContents c = readFolder(dir.path(), systemFileSystem(), systemAccounts());
    QCOMPARE(c.files.size(), size_t(2));
    QVERIFY(c.files[0].modeAsWritten);
    QCOMPARE(c.files[0].mode, 0640u);
    QVERIFY(!c.files[1].modeAsWritten);
    QCOMPARE(c.files[1].mode, 0664u);
}

void tst_ResultsFolder::pairing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // r3 gets an end record and no start line, so its run has to be built from the end alone.
    EndRecord left = ScriptedRun::finish("r3");
    left.outcome = EndRecord::Outcome::Left;
    // One question was asked and none counted right. The score must agree with the answers kept,
    // or the parser would refuse the record as damaged.
    left.asked.resize(1);
    left.score = 0;
    // A later start than the other two, which share the scripted time, so that the order of the
    // runs can be checked at the end.
    left.start.utcMs += 3000;
    const CertificateRecord cert{"r1", {}, "Alice L."};
    // The lines are 1 start r1, 2 start r2, 3 left r3, 4 finish r1, 5 certificate r1 and 6 finish
    // r1 again.
    QVERIFY(write(dir.filePath("alice.jsonl"), startLine("r1") + startLine("r2") + RecordWriter::line(left) +
                                                   finishLine("r1") + RecordWriter::line(cert) + finishLine("r1")));
    OwnedFiles files;
    files.owners = {{"alice.jsonl", 1000}};
    FakeAccounts accounts;
    const Collected c = collect(readFolder(dir.path(), files, accounts));
    QCOMPARE(c.runs.size(), size_t(3));
    std::map<QString, const Run*> byId;
    for (const Run& r : c.runs)
        byId[r.id] = &r;
    QCOMPARE(byId["r1"]->status, Run::Status::Finished);
    QCOMPARE(byId["r1"]->certificateNames, QStringList{"Alice L."});
    // The owner's id is known but no account is, so the number stands in for the name.
    QCOMPARE(byId["r1"]->account, QStringLiteral("#1000"));
    // A start without any end is still a run.
    QCOMPARE(byId["r2"]->status, Run::Status::NotFinished);
    QCOMPARE(byId["r3"]->status, Run::Status::Left);
    QCOMPARE(c.unpaired, 1); // the second end of r1
    QCOMPARE(c.leftOut.size(), size_t(1));
    QCOMPARE(c.leftOut[0].why, LeftOutRecord::Why::EndedTwice);
    QCOMPARE(c.leftOut[0].line, 6);
    // The notes are lists by file; entry 0 belongs to alice.jsonl. The line number lets a reader
    // find the record that was left out.
    QCOMPARE(recordNotes(c).at(0), QStringList{"line 6: run r1 is ended a second time: the first ending is kept"});
    // All three runs are of the scripted test, so they fall under one heading.
    QCOMPARE(c.tests.size(), size_t(1));
    QCOMPARE(c.tests[0].runs.size(), size_t(3));
    // By start time: r3 began three seconds after the others.
    QCOMPARE(c.runs.back().id, QStringLiteral("r3"));
}

// The line each end and certificate record stands on, however the file's bytes come in.
void tst_ResultsFolder::linesOfRecords()
{
    const QByteArray bytes = startLine("r1") + "\n  \n" + finishLine("r1") + QByteArray(3, '\0') +
                             RecordWriter::line(CertificateRecord{"r1", {}, "A"}) + "{torn\n" + finishLine("r2");
    // Single bytes cut every record and line break apart; 7 and 100 cut at shifting places; the
    // full size gives everything at once.
    for (qsizetype piece : {qsizetype(1), qsizetype(7), qsizetype(100), bytes.size()}) {
        ParsedRecords parsed;
        RecordStream stream(parsed);
        // The last piece is usually shorter than the others, so its length is limited to what is
        // left.
        for (qsizetype at = 0; at < bytes.size(); at += piece)
            stream.add(QByteArrayView(bytes).sliced(at, std::min(piece, bytes.size() - at)));
        // A record is complete only once what follows it is known, so the results are compared
        // after the stream is told it has ended.
        stream.finish(false);
        QCOMPARE(parsed.endLines, std::vector<int>({4, 7}));
        QCOMPARE(parsed.certificateLines, std::vector<int>({5})); // NULs are no line break
        QCOMPARE(parsed.damaged, 1);
    }
}

// In the answer strings R is a right answer and a digit a wrong one. Each row has the figures a
// finish records and those that must be shown; where they differ the run is recomputed.
void tst_ResultsFolder::figuresChecked_data()
{
    QTest::addColumn<QString>("answers"); // runbuilder.h
    QTest::addColumn<int>("recordedPercent");
    QTest::addColumn<QString>("recordedGrade");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<bool>("practice"); // a second go, recorded in the later version
    QTest::newRow("as the result screen showed it") << "R1" << 50 << "F" << 50 << "F" << false;
    // 1 of 8 is 12.5 %, which rounds up to 13.
    QTest::newRow("rounded half up") << "R1111111" << 13 << "F" << 13 << "F" << false;
    QTest::newRow("0.6 exactly is a D") << "RRR11" << 60 << "D" << 60 << "D" << false;
    // 1 of 4 is 25 %, an F, whatever the record claims.
    QTest::newRow("per cent and grade made up") << "R111" << 100 << "A" << 25 << "F" << false;
    // 9 of 10 is 90 %, where A begins, so the recorded B is replaced and the per cent stays.
    QTest::newRow("grade alone made up") << "RRRRRRRRR1" << 90 << "B" << 90 << "A" << false;
    // 2 of 3 is 66.67 %, so 67 is right and the cut-off 66 is not.
    QTest::newRow("per cent alone made up") << "RR1" << 66 << "D" << 67 << "D" << false;
    // With no question there is nothing to grade, and the recorded F gives way to a dash.
    QTest::newRow("no question: no letter") << "" << 0 << "F" << 0 << "-" << false;
    QTest::newRow("a practice run as shown") << "RR1" << 67 << "D" << 67 << "D" << true;
    QTest::newRow("a practice run made up") << "R1" << 100 << "A" << 50 << "F" << true;
}

// A finish is the learner's own file: its per cent and grade must follow from its score by the
// result screen's rule, or they are recomputed, and the file and line are said.
void tst_ResultsFolder::figuresChecked()
{
    QFETCH(QString, answers);
    QFETCH(int, recordedPercent);
    QFETCH(QString, recordedGrade);
    QFETCH(bool, practice);
    QTemporaryDir dir;
    StartRecord s = ScriptedRun::start("r1");
    EndRecord e = ScriptedRun::finish("r1");
    // Start and finish must both carry the mark and name the run practised. An ordinary run leaves
    // that name empty.
    s.practice = e.practice = practice;
    s.practiceOf = e.practiceOf = practice ? QStringLiteral("r0") : QString();
    e.asked = answersOf(answers);
    e.chosen = int(e.asked.size());
    // Counted from the same string as the answers, so the record passes the parser and only per
    // cent and grade can be at fault.
    e.score = int(std::count(answers.begin(), answers.end(), u'R'));
    e.percent = recordedPercent;
    e.grade = recordedGrade;
    QVERIFY(write(dir.filePath("alice.jsonl"), RecordWriter::line(s) + "\n" + RecordWriter::line(e)));
    OwnedFiles files;
    files.owners = {{"alice.jsonl", 1000}};
    FakeAccounts accounts;
    const Collected c = collect(readFolder(dir.path(), files, accounts));
    QCOMPARE(c.runs.size(), size_t(1));
    const Run& r = c.runs[0];
    // Both marks stand: the practice run stays one, whether its figures are recomputed or not.
    QCOMPARE(r.practice, practice);
    // A practice run has its finish record and figures, yet finished() is false for it: collect(),
    // called without more, does not count such runs.
    QCOMPARE(r.finished(), !practice);
    QTEST(r.percent, "percent");
    QTEST(r.grade, "grade");
    // Derived from the row itself: a difference in either figure must set the flag, and equal
    // figures must leave it unset.
    const bool recomputed = r.percent != recordedPercent || r.grade != recordedGrade;
    QCOMPARE(r.figuresRecomputed, recomputed);
    QCOMPARE(r.endLine, 3);
    if (recomputed) {
        // The claimed figures are kept beside the recomputed ones, because the note quotes both.
        QCOMPARE(r.recordedPercent, recordedPercent);
        QCOMPARE(r.recordedGrade, recordedGrade);
        QCOMPARE(recordNotes(c).at(0),
                 QStringList{QStringLiteral("line 3: the finish records %1 % and grade %2, but %3 "
                                            "right of %4 give %5 % and %6: recomputed")
                                 .arg(recordedPercent)
                                 .arg(recordedGrade)
                                 .arg(e.score)
                                 .arg(e.chosen)
                                 .arg(r.percent)
                                 .arg(r.grade)});
    } else {
        QVERIFY(recordNotes(c).at(0).isEmpty());
    }
}

void tst_ResultsFolder::sizeCap()
{
    // A record within the cap, blanks up to just before it, one record across it and one beyond.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QByteArray bytes = startLine("s1");
    // The blanks bring the size to FileSizeCap - 100 and the line break to FileSizeCap - 99. The
    // record s2 then starts 99 bytes before the cap and runs across it, and s3 lies beyond.
    bytes += QByteArray(FileSizeCap - 100 - bytes.size(), ' ') + '\n';
    bytes += startLine("s2") + startLine("s3");
    QVERIFY(bytes.size() > FileSizeCap);
    QVERIFY(write(dir.filePath("big.jsonl"), bytes));
    // The file is on disk by now, so the large buffer is let go before the reader fills its own.
    bytes.clear();
    const FolderContents c = readFolder(dir.path(), systemFileSystem(), systemAccounts());
    QCOMPARE(c.files.size(), size_t(1));
    QVERIFY(c.files[0].cutAtCap);
    QCOMPARE(c.files[0].damaged, 0); // the record the cap cuts through is not damaged
    QCOMPARE(c.records[0].starts.size(), size_t(1));
    QCOMPARE(c.records[0].starts[0].run, QStringLiteral("s1"));
}

void tst_ResultsFolder::mangledBytes()
{
    // Whatever a file's bytes become, each stretch is a record or counted as damaged, and no
    // record comes back that breaks the rules a reader checks.
    const QByteArray good = startLine("s") + finishLine("f") + RecordWriter::line(CertificateRecord{"f", {}, "Ann"});
    // A fixed seed gives the same 2000 inputs in every run, so a failure can be repeated.
    QRandomGenerator random(20261226);
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes = good;
        // One to eight changes a round, so lightly and heavily mangled inputs both occur.
        const int changes = 1 + int(random.bounded(8));
        for (int c = 0; c < changes; ++c) {
            const int at = int(random.bounded(bytes.size()));
            switch (random.bounded(3)) {
            case 0:
                bytes[at] = char(random.bounded(256));
                break;
            case 1:
                // The upper bound is exclusive: 1 to 39 bytes go, fewer where the end comes first.
                bytes.remove(at, int(random.bounded(1, 40)));
                break;
            default:
                // One to four copies of a character that matters to the format: a line break, a
                // NUL, a quote or a brace. The literal's NUL is picked by index, so it does not
                // end the choice early.
                bytes.insert(at, QByteArray(int(random.bounded(1, 5)), "\n\0\"{}"[random.bounded(5)]));
            }
        }
        int stretches = 0;
        // The parser's own division into stretches is counted apart from its verdicts, to set the
        // two against each other.
        forEachStretch(bytes, [&](QByteArrayView) { ++stretches; });
        const ParsedRecords p = parseRecords(bytes);
        // Each stretch must end as exactly one record, one damaged or one of a later version. A
        // sum that is too low means bytes dropped in silence; one too high, something counted
        // twice.
        QCOMPARE(int(p.starts.size() + p.ends.size() + p.certificates.size()) + p.damaged + p.laterVersion, stretches);
        // Read a piece at a time, cut anywhere, the bytes give the same records.
        ParsedRecords pieces;
        RecordStream stream(pieces);
        for (qsizetype at = 0; at < bytes.size();) {
            // Pieces of 1 to 300 bytes, limited to what is left, so cuts fall inside records, line
            // breaks and runs of NULs.
            const qsizetype n = std::min<qsizetype>(bytes.size() - at, 1 + random.bounded(300));
            stream.add(QByteArrayView(bytes).sliced(at, n));
            at += n;
        }
        stream.finish(false);
        QVERIFY(pieces.starts == p.starts && pieces.ends == p.ends && pieces.certificates == p.certificates);
        QCOMPARE(pieces.damaged, p.damaged);
        QCOMPARE(pieces.laterVersion, p.laterVersion);
        // Whatever was accepted has to keep the rules, even when a changed byte left valid JSON
        // behind.
        for (const EndRecord& e : p.ends) {
            int right = 0;
            for (const AskedQuestion& q : e.asked) {
                right += q.right;
                // Questions begin at record 2, and four answers can be turned in four ways, 0 to
                // 3.
                QVERIFY(q.record >= 2 && q.rotation >= 0 && q.rotation <= 3);
                // A right answer needs a place that was picked, and the pick must be answer 0.
                QVERIFY(!q.right || (q.firstPlace > 0 && q.firstAnswer == 0));
            }
            QCOMPARE(right, e.score);
            QVERIFY(e.percent >= 0 && e.percent <= 100);
        }
    }
}

// No window is made in these tests, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(tst_ResultsFolder)
#include "tst_resultsfolder.moc"
