// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accountdirectory.h"
#include "fakefilesystem.h"
#include "fakerules.h"
#include "filenames.h"
#include "questionrun.h"
#include "recordparser.h"
#include "recordwriter.h"
#include "resultrecorder.h"
#include "resultsfolder.h"
#include "runprogress.h"
#include "runs.h"
#include "runstate.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The run's records as the runner appends them: the exact lines of a scripted run, and every
// way the append can meet a file or a folder it must not write, or cannot.
class tst_ResultRecorder : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void scriptedRun();
    void leftEarly();
    void appendAfterTornLine_data();
    void appendAfterTornLine();
    void folderMadeWhenMissing();
    void plantedUnderTheName_data();
    void plantedUnderTheName();
    void sharedFolderNobodyLists();
    void fileModeWhateverTheMask();
    void fullDisk_data();
    void fullDisk();
    void recordNo();
    void failures_data();
    void failures();
    void linkUnderTheName();
    void filePerRunOnShare_data();
    void filePerRunOnShare();

private:
    // The default name is the account set in init() with .jsonl after it, in the results folder
    // below the program folder.
    QString resultsFile(const QString& name = QStringLiteral("alice.jsonl")) const
    {
        return QDir(m_dir->filePath(QStringLiteral("results"))).filePath(name);
    }
    void writeSettings(const QByteArray& content) const;
    ResultRecorder recorder(FileSystem& files);
    static QByteArray read(const QString& path);
    static bool write(const QString& path, const QByteArray& bytes);

    // A new folder for each test and each data row; replacing the pointer in init() deletes the
    // previous one with its contents.
    std::unique_ptr<QTemporaryDir> m_dir;
    RunState m_state;
    FakeClock m_clock;
    // Recorders get a pointer to this generator and a reference to the clock, so both are members
    // that outlive any recorder a test makes.
    QRandomGenerator m_ids;
    ResultRecorder::Identity m_who;
};

namespace {

const QString Digest = QStringLiteral("00112233445566778899aabbccddeeff");

// Qt's permission bits of a mode such as 0640, the owner's given as the user's too.
QFile::Permissions permissionsOf(int mode)
{
    const int owner = (mode >> 6) & 7;
    return QFile::Permissions((owner << 12) | (owner << 8) | (((mode >> 3) & 7) << 4) | (mode & 7));
}

} // namespace

void tst_ResultRecorder::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Most tests expect the folder to be there; those about a missing folder remove it again
    // themselves.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("results")));
    m_state = RunState{};
    m_state.programFolder = m_dir->path();
    m_state.testFileName = QStringLiteral("/srv/tests/five.txt");
    // The comma and the quotation marks are there for the JSON: the quotation marks must come out
    // escaped in the records.
    m_state.appTitle = QStringLiteral("Five, \"easy\"");
    m_state.testDigest = Digest;
    m_state.questionCount = 5;
    m_state.questionsChosen = 2;
    m_clock = FakeClock{};
    // Local time. The records give UTC with the offset in minutes beside it, so 08:01:02.345
    // appears as 07:01:02.345Z with offset 60.
    m_clock.time = QTime(8, 1, 2, 345);
    m_state.startSteadyMs = m_clock.steady;
    // The run's id is drawn from this generator; a constant seed is what lets scriptedRun() spell
    // the id out.
    m_ids.seed(42);
    // The uid is that of the process running the test, so files the test makes itself count as the
    // learner's own. Tests that act as another account must change it to match.
    m_who = {ResultRecorder::systemIdentity().uid,
             {QStringLiteral("alice"), QStringLiteral("Alice Liddell"), QStringLiteral("lab-07")}};
}

void tst_ResultRecorder::writeSettings(const QByteArray& content) const
{
    QVERIFY(write(m_dir->filePath(QStringLiteral("quorrel.ini")), content));
}

ResultRecorder tst_ResultRecorder::recorder(FileSystem& files)
{
    // The identity is read from m_who at the time of the call, not copied here, so a test may
    // change m_who before it makes the recorder.
    return ResultRecorder(files, m_clock, &m_ids, [this] { return m_who; });
}

QByteArray tst_ResultRecorder::read(const QString& path)
{
    QFile f(path);
    // "(none)" tells a file that cannot be opened from one that is empty. The data of
    // appendAfterTornLine() uses the same mark for a file that is not there.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

bool tst_ResultRecorder::write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Two questions: the first picked wrong, then right; the second right at once; a certificate.
void tst_ResultRecorder::scriptedRun()
{
    FakeFileSystem files;
    ResultRecorder r = recorder(files);
    FakeRandom random;
    // Row 0 (record 2) in rotation 2, right at place 3; the smile's colour; row 1 in rotation 0.
    random.setSequence({0.1, 0.6, 0.7, 0.3, 0.2, 0.9});
    QuestionRun run(m_state.questionCount, random);

    r.runStarted(m_state);
    QVERIFY(r.recording());
    // The log is told of the pick before run.pick() acts on it, so it sees the run as it stood
    // when the learner chose. The result of run.pick() then goes to the score.
    auto pick = [&](int place) {
        m_state.runLog.picked(run, place, m_clock.steady);
        RunProgress::countPick(m_state, run.pick(place));
    };
    run.drawQuestion();
    m_state.runLog.questionShown(run, m_clock.steady);
    m_clock.advance(4500);
    // The place after the right one, going round from 4 to 1: here the right place is 3, so 3 % 4
    // + 1 = 4, the "first":4 of the record.
    pick(run.CorrectPosition() % 4 + 1);
    // This second try counts in "picks" and in the elapsed time, but "seconds" stays at 4.500, the
    // time to the first pick.
    m_clock.advance(1250);
    pick(run.CorrectPosition());
    QCOMPARE(RunProgress::nextQuestion(m_state), RunProgress::Step::NextQuestion);
    run.drawQuestion();
    m_state.runLog.questionShown(run, m_clock.steady);
    m_clock.advance(2005);
    pick(run.CorrectPosition());
    QCOMPARE(RunProgress::nextQuestion(m_state), RunProgress::Step::Results);
    // Time on the result screen before the run is finished counts too: 4500 + 1250 + 2005 + 60000
    // ms give the elapsed 67.755 and the end at 07:02:10.100Z.
    m_clock.advance(60'000);
    r.runFinished(m_state);
    QVERIFY(!r.recording());
    m_clock.advance(10'000);
    // Recording has ended, yet the certificate still gets its line under the same run id, 10
    // seconds after the end.
    r.certificatePrinted(QStringLiteral("Alice L."));
    QCOMPARE(r.takeFailure(), QString());

    // Compared byte for byte, so the order of the keys and the three decimals of the times are
    // part of the format. Row 0 is record 2, since record 1 holds the title. Answers count from 0,
    // the right one, so "answer":1 is a wrong pick. One of two questions right at the first pick
    // gives score 1 and 50 percent.
    const QByteArray expected =
        R"({"v":1,"kind":"start","run":"917a27049bd2b0a59f62d53bbf816434","at":"2026-12-22T07:01:02.345Z","offset":60,"account":"alice",)"
        R"("fullName":"Alice Liddell","host":"lab-07","test":{"file":"/srv/tests/five.txt","title":"Five, \"easy\"",)"
        R"("digest":"00112233445566778899aabbccddeeff"},"questions":5,"chosen":2})"
        "\n"
        R"({"v":1,"kind":"finish","run":"917a27049bd2b0a59f62d53bbf816434","account":"alice","fullName":"Alice Liddell","host":"lab-07",)"
        R"("test":{"file":"/srv/tests/five.txt","title":"Five, \"easy\"","digest":"00112233445566778899aabbccddeeff"},)"
        R"("start":"2026-12-22T07:01:02.345Z","startOffset":60,"end":"2026-12-22T07:02:10.100Z","endOffset":60,)"
        R"("elapsed":67.755,"questions":5,"chosen":2,"asked":[)"
        R"({"record":2,"rotation":2,"first":4,"answer":1,"right":false,"picks":2,"seconds":4.500},)"
        R"({"record":3,"rotation":0,"first":1,"answer":0,"right":true,"picks":1,"seconds":2.005}],)"
        R"("score":1,"percent":50,"grade":"F"})"
        "\n"
        R"({"v":1,"kind":"certificate","run":"917a27049bd2b0a59f62d53bbf816434","at":"2026-12-22T07:02:20.100Z","offset":60,"name":"Alice L."})"
        "\n";
    QCOMPARE(read(resultsFile()), expected);
}

// EXIT on the second question, before any pick: left after 2 of 2.
void tst_ResultRecorder::leftEarly()
{
    FakeFileSystem files;
    ResultRecorder r = recorder(files);
    FakeRandom random;
    random.setSequence({0.1, 0.6, 0.7, 0.3, 0.2, 0.9});
    QuestionRun run(m_state.questionCount, random);
    r.runStarted(m_state);
    run.drawQuestion();
    m_state.runLog.questionShown(run, m_clock.steady);
    m_clock.advance(3000);
    m_state.runLog.picked(run, run.CorrectPosition(), m_clock.steady);
    RunProgress::countPick(m_state, run.pick(run.CorrectPosition()));
    QCOMPARE(RunProgress::nextQuestion(m_state), RunProgress::Step::NextQuestion);
    run.drawQuestion();
    m_state.runLog.questionShown(run, m_clock.steady);
    // Added to the 3000 ms of the first question, this gives the elapsed 8.000, though the open
    // question itself has no time.
    m_clock.advance(5000);
    r.runLeft(m_state);
    QVERIFY(!r.recording());
    r.runFinished(m_state); // nothing more: the run has ended
    const QList<QByteArray> lines = read(resultsFile()).split('\n');
    QCOMPARE(lines.size(), 3); // start, left, and the empty rest after the last line break
    QVERIFY2(lines[1].startsWith(R"({"v":1,"kind":"left",)"), lines[1].constData());
    // A question shown but not picked is still listed, with null for the place, the answer and the
    // seconds, and it counts in "after".
    QVERIFY2(lines[1].endsWith(
                 R"("elapsed":8.000,"questions":5,"chosen":2,"asked":[)"
                 R"({"record":2,"rotation":2,"first":3,"answer":0,"right":true,"picks":1,"seconds":3.000},)"
                 R"({"record":3,"rotation":0,"first":null,"answer":null,"right":false,"picks":0,"seconds":null}],)"
                 R"("score":1,"after":2})"),
             lines[1].constData());
}

void tst_ResultRecorder::appendAfterTornLine_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("breakFirst");
    QTest::newRow("no file") << QByteArray("(none)") << false;
    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("ends in a line break") << QByteArray("{\"v\":1}\n") << false;
    QTest::newRow("torn last line") << QByteArray("{\"v\":1}\n{\"v\":1,\"kind\":\"sta") << true;
    // The length is given because the text holds NULs: 8 bytes of the whole line and 4 NULs make
    // 12. Without it the array would end at the first NUL.
    QTest::newRow("NULs where a block was lost") << QByteArray("{\"v\":1}\n\0\0\0\0", 12) << true;
    // A CR alone does not end a line here, so a line break is still needed before the new record.
    QTest::newRow("CR at the end") << QByteArray("{\"v\":1}\r") << true;
}

void tst_ResultRecorder::appendAfterTornLine()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, breakFirst);
    if (before != "(none)")
        QVERIFY(write(resultsFile(), before));
    else
        before.clear();
    FakeFileSystem files;
    ResultRecorder r = recorder(files);
    r.runStarted(m_state);
    QCOMPARE(r.takeFailure(), QString());
    const QByteArray after = read(resultsFile());
    // The torn rest is left as it is; the recorder adds to the file and repairs nothing in it.
    QCOMPARE(after.left(before.size()), before);
    const QByteArray added = after.mid(before.size());
    QCOMPARE(added.startsWith('\n'), breakFirst);
    QVERIFY(added.endsWith("\"chosen\":2}\n"));
    // The extra line break closes the torn line, so the damage stays on that line and the new
    // record stands on one of its own.
    QCOMPARE(added.count('\n'), breakFirst ? 2 : 1);
    // One append: the whole of it in one write.
    QCOMPARE(files.calls(FileCall::Write), 1);
}

// A portable program folder has no results folder until its first run.
void tst_ResultRecorder::folderMadeWhenMissing()
{
    QVERIFY(QDir(m_dir->filePath(QStringLiteral("results"))).removeRecursively());
    FakeFileSystem files;
    ResultRecorder r = recorder(files);
    r.runStarted(m_state);
    QCOMPARE(r.takeFailure(), QString());
    QVERIFY(read(resultsFile()).endsWith("\"chosen\":2}\n"));
}

void tst_ResultRecorder::plantedUnderTheName_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("planted"); // file, fifo, folder, link
    QTest::addColumn<int>("mode");        // of a planted file or FIFO
    QTest::newRow("another's file the learner may write") << "learner2"
                                                          << "file" << 0666;
    QTest::newRow("another's file the learner may only read") << "learner2"
                                                              << "file" << 0644;
    QTest::newRow("a FIFO") << "learner2"
                            << "fifo" << 0666;
    QTest::newRow("a folder") << "learner2"
                              << "folder" << 0755;
    QTest::newRow("a link to another's file") << "learner2"
                                              << "link" << 0666;
    QTest::newRow("a link to nothing") << "learner2"
                                       << "dangling" << 0;
    QTest::newRow("a hyphenated account") << "learner-2"
                                          << "file" << 0644;
}

// Whatever another learner puts under this learner's name, in the folder as the package makes
// it, never stops the recording: the runs go to a new file of the learner's own beside it,
// 0640, which the next run of the same account goes on in, and which the readers credit to
// the learner under a name that is the learner's.
void tst_ResultRecorder::plantedUnderTheName()
{
    QUORREL_REQUIRE_SERVICE(TestSystem::isSuperUser(), "root is needed to act as two accounts");
    QFETCH(QString, account);
    QFETCH(QString, planted);
    QFETCH(int, mode);
    constexpr quint32 Learner1 = TestEnv::AsOrdinaryUser::Nobody - 1;
    const QString folder = m_dir->filePath(QStringLiteral("results"));
    QVERIFY(QFile::setPermissions(m_dir->path(), QFile::Permissions(0x7755)));
    QVERIFY(QFile::setPermissions(folder, QFile::Permissions(0x3773)));
    const QString name = resultsFile(account + QStringLiteral(".jsonl"));
    const QString target = m_dir->filePath(QStringLiteral("learner1-notes"));
    const QByteArray theirs("{\"v\":1,\"kind\":\"start\"}\n");
    QVERIFY(write(target, theirs));
    QCOMPARE(TestSystem::changeOwner(target, Learner1, Learner1), 0);
    if (planted == u"file")
        QVERIFY(write(name, theirs));
    else if (planted == u"fifo")
        QCOMPARE(TestSystem::makeFifo(name), 0);
    else if (planted == u"folder")
        QVERIFY(QDir().mkdir(name));
    else
        QVERIFY(QFile::link(planted == u"link" ? target : m_dir->filePath(QStringLiteral("absent")), name));
    if (planted == u"file" || planted == u"fifo" || planted == u"folder")
        QVERIFY(QFile::setPermissions(name, permissionsOf(mode)));
    QCOMPARE(TestSystem::changeOwner(name, Learner1, Learner1), 0);
    QVERIFY(QFile::setPermissions(target, QFile::Permissions(0x6666)));

    m_who.uid = TestEnv::AsOrdinaryUser::Nobody;
    m_who.learner.account = account;
    {
        TestEnv::AsOrdinaryUser learner2;
        FakeFileSystem files;
        ResultRecorder r = recorder(files);
        r.runStarted(m_state);
        r.runFinished(m_state);
        QCOMPARE(r.takeFailure(), QString());
        r.runStarted(m_state); // the next run of the same account goes on in the same file
        QCOMPARE(r.takeFailure(), QString());
    }
    QCOMPARE(read(target), theirs);
    if (planted == u"file")
        QCOMPARE(read(name), theirs);
    const QStringList own =
        QDir(folder).entryList({account + QStringLiteral("-*.jsonl")}, QDir::Files | QDir::Hidden | QDir::System);
    QCOMPARE(own.size(), 1);
    const QString stem = QFileInfo(own.first()).completeBaseName();
    QVERIFY2(stem.size() == account.size() + 9, qPrintable(own.first())); // <account>-<8 hex digits>
    QVERIFY2(Results::FileNames::matchesOwner(own.first(), account), qPrintable(own.first()));
    const QFileInfo info(QDir(folder).filePath(own.first()));
    QCOMPARE(info.ownerId(), uint(TestEnv::AsOrdinaryUser::Nobody));
    QCOMPARE(int(info.permissions() & 0x0777), 0x0640 & 0x0777);
    // Two starts and the finish between them (damaged, as no question was asked).
    const QByteArray bytes = read(info.filePath());
    QCOMPARE(bytes.count('\n'), 3);
    QCOMPARE(Results::parseRecords(bytes).starts.size(), size_t(2));
}

// The installed results folder (3773): a learner makes a file of their own there and adds to it,
// though the folder can be neither listed nor opened to be flushed.
void tst_ResultRecorder::sharedFolderNobodyLists()
{
    QUORREL_REQUIRE_SERVICE(TestSystem::isSuperUser(), "root is needed to act as another account");
    const QString folder = m_dir->filePath(QStringLiteral("results"));
    QVERIFY(QFile::setPermissions(m_dir->path(), QFile::Permissions(0x7755)));
    // Write and search without read: files can be made and opened by name, but the folder cannot
    // be listed.
    QVERIFY(QFile::setPermissions(folder, QFile::Permissions(0x3333)));
    m_who.uid = TestEnv::AsOrdinaryUser::Nobody;
    {
        TestEnv::AsOrdinaryUser nobody;
        QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty()); // cannot be listed
        FakeFileSystem files;
        ResultRecorder r = recorder(files);
        r.runStarted(m_state);
        r.runFinished(m_state);
        QCOMPARE(r.takeFailure(), QString());
    }
    QCOMPARE(read(resultsFile()).count('\n'), 2);
    QCOMPARE(QFileInfo(resultsFile()).ownerId(), uint(TestEnv::AsOrdinaryUser::Nobody));
}

void tst_ResultRecorder::fileModeWhateverTheMask()
{
    // A mask of 077 would turn 0640 into 0600, so the expected mode shows that the recorder does
    // not leave it to the mask.
    const quint32 mask = TestSystem::setFileCreationMask(077);
    FakeFileSystem files;
    ResultRecorder r = recorder(files);
    r.runStarted(m_state);
    // Put back before the first check, because a failing check returns at once and would leave the
    // mask on for the tests that follow.
    TestSystem::setFileCreationMask(mask);
    QCOMPARE(r.takeFailure(), QString());
    FileStatus status;
    QCOMPARE(systemFileSystem().lookUp(resultsFile(), status), 0);
    QCOMPARE(status.mode, Results::FileMode);
}

void tst_ResultRecorder::fullDisk_data()
{
    QTest::addColumn<qint64>("room");
    QTest::newRow("no room at all") << qint64(0);
    // The start record is longer than 40 bytes, so some of it reaches the file before the error
    // and has to be taken back.
    QTest::newRow("room for part of the line") << qint64(40);
}

// Never half a line: the file is as it was, the run goes on, and one message says why.
void tst_ResultRecorder::fullDisk()
{
    QFETCH(qint64, room);
    const QByteArray before("{\"v\":1}\n");
    QVERIFY(write(resultsFile(), before));
    FakeFileSystem files;
    files.failAfterBytes(room, ENOSPC);
    ResultRecorder r = recorder(files);
    r.runStarted(m_state);
    QVERIFY(r.recording());
    QCOMPARE(read(resultsFile()), before);
    // With room again, the finish record must go in although its start record is missing: each
    // append stands by itself.
    files.clearFaults();
    r.runFinished(m_state);
    // The message belongs to the start record. It is kept until someone takes it, and the later
    // success does not wipe it out.
    QCOMPARE(r.takeFailure(), ResultRecorder::failureLead() + u' ' + QDir::toNativeSeparators(resultsFile()) +
                                  QStringLiteral(" cannot be written (%1).").arg(fileErrorText(ENOSPC)));
    QCOMPARE(r.takeFailure(), QString()); // said once
    // The finish record follows the old content directly, with no line break put between, so
    // nothing of the failed start was left behind.
    QVERIFY(read(resultsFile()).startsWith(before + "{\"v\":1,\"kind\":\"finish\""));
}

void tst_ResultRecorder::recordNo()
{
    writeSettings("[results]\nrecord=no\n");
    // Taken away so that the check at the end can tell whether the recorder made the folder again.
    QVERIFY(QDir(m_dir->filePath(QStringLiteral("results"))).removeRecursively());
    FakeFileSystem files;
    ResultRecorder r = recorder(files);
    r.runStarted(m_state);
    QVERIFY(!r.recording());
    r.runFinished(m_state);
    r.certificatePrinted(QStringLiteral("Alice"));
    QCOMPARE(r.takeFailure(), QString());
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("results"))));
    QCOMPARE(files.calls(FileCall::OpenToAppend), 0);
}

void tst_ResultRecorder::failures_data()
{
    QTest::addColumn<QByteArray>("settings"); // @: the program folder
    QTest::addColumn<bool>("asNobody");
    QTest::addColumn<int>("openFails"); // an error the open meets, 0: none
    QTest::addColumn<QString>("reason");
    QTest::newRow("no folder") << QByteArray("[results]\nfolder=/nonexistent-q/a\n") << false << 0
                               << "the results folder /nonexistent-q/a does not exist and cannot be made.";
    QTest::newRow("a file, not a folder")
        << QByteArray("[results]\nfolder=quorrel.ini\n") << false << 0 << "@/quorrel.ini is not a folder.";
    QTest::newRow("no right to write") << QByteArray() << true << 0 << "@/results/alice.jsonl cannot be opened";
    QTest::newRow("the open fails, and so does a file of one's own")
        << QByteArray() << false << EIO
        << QStringLiteral("@/results/alice.jsonl cannot be opened (%1), and no file of this account's own could be "
                          "made beside it (%2).")
               .arg(fileErrorText(EIO), fileErrorText(ENOSPC));
    QTest::newRow("settings unreadable") << QByteArray("-") << false << 0 << "cannot be read";
}

void tst_ResultRecorder::failures()
{
    QFETCH(QByteArray, settings);
    QFETCH(bool, asNobody);
    QFETCH(int, openFails);
    QFETCH(QString, reason);
    reason.replace(u'@', QDir::toNativeSeparators(m_dir->path()));
    if (settings == "-")
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("quorrel.ini")));
    else if (!settings.isEmpty())
        writeSettings(settings);
    // The folder may be searched by anyone, not written.
    QVERIFY(QFile::setPermissions(m_dir->path(), QFile::Permissions(0x7755)));
    QVERIFY(QFile::setPermissions(m_dir->filePath(QStringLiteral("results")), QFile::Permissions(0x7555)));
    FakeFileSystem files;
    if (openFails) {
        files.failNext(FileCall::OpenToAppend, openFails, 2);
        files.failNext(FileCall::Create, ENOSPC, 2);
    }
    ResultRecorder r = recorder(files);
    {
        std::optional<TestEnv::AsOrdinaryUser> nobody;
        if (asNobody)
            nobody.emplace();
        r.runStarted(m_state);
        QVERIFY(r.recording());
        r.runFinished(m_state);
    }
    const QString failure = r.takeFailure();
    QVERIFY2(failure.startsWith(ResultRecorder::failureLead() + u' '), qPrintable(failure));
    QVERIFY2(failure.contains(reason), qPrintable(failure));
    QCOMPARE(r.takeFailure(), QString());
    QVERIFY(!QFileInfo::exists(resultsFile()));
}

// A link under the learner's name leads nowhere the runner writes: the run goes to a file of
// the learner's own beside it.
void tst_ResultRecorder::linkUnderTheName()
{
    const QString target = m_dir->filePath(QStringLiteral("elsewhere"));
    QVERIFY(write(target, "kept\n"));
    QVERIFY(QFile::link(target, resultsFile()));
    FakeFileSystem files;
    ResultRecorder r = recorder(files);
    r.runStarted(m_state);
    QCOMPARE(r.takeFailure(), QString());
    QCOMPARE(read(target), QByteArray("kept\n"));
    const QStringList own =
        QDir(m_dir->filePath(QStringLiteral("results"))).entryList({QStringLiteral("alice-*.jsonl")});
    QCOMPARE(own.size(), 1);
    QCOMPARE(Results::parseRecords(read(resultsFile(own.first()))).starts.size(), size_t(1));
}

namespace {

// The system's name for one account number: the learner's, or the teacher's who mounted the share.
class OneAccount final : public Results::AccountDirectory
{
public:
    OneAccount(qint64 id, QString name) : m_id(id), m_name(std::move(name)) {}
    std::optional<Results::Account> byId(qint64 id) override
    {
        return id == m_id ? std::optional<Results::Account>({m_name, {}}) : std::nullopt;
    }

private:
    qint64 m_id;
    QString m_name;
};

} // namespace

void tst_ResultRecorder::filePerRunOnShare_data()
{
    QTest::addColumn<QString>("type");       // the results folder's file system; empty: this machine's disk
    QTest::addColumn<QString>("ownerShown"); // whom the file system shows as the files' owner
    QTest::addColumn<bool>("filePerRun");
    QTest::addColumn<bool>("ownersUnknown");
    QTest::addColumn<bool>("mountedForAnother"); // the files show an account that is not the learner's
    QTest::newRow("local disk") << QString() << "alice" << false << false << false;
    QTest::newRow("nfs4") << "nfs4"
                          << "alice" << true << false << false;
    QTest::newRow("cifs") << "cifs"
                          << "teacher" << true << true << false;
    QTest::newRow("cifs mounted for the teacher") << "cifs"
                                                  << "teacher" << true << true << true;
    QTest::newRow("fuse.sshfs") << "fuse.sshfs"
                                << "teacher" << true << true << false;
}

// Where two computers' appends to one file are not safe, every run has a file of its own,
// its certificate included, and the readers count it as the learner's all the same.
void tst_ResultRecorder::filePerRunOnShare()
{
    QFETCH(QString, type);
    QFETCH(QString, ownerShown);
    QFETCH(bool, filePerRun);
    QFETCH(bool, ownersUnknown);
    QFETCH(bool, mountedForAnother);
    const qint64 shownOwner = m_who.uid;
    if (mountedForAnother)
        m_who.uid += 1000;
    const QString folder = m_dir->filePath(QStringLiteral("results"));
    FakeFileSystem files;
    if (!type.isEmpty())
        files.playShare(folder, type);
    ResultRecorder r = recorder(files);
    for (int i = 0; i < 2; ++i) {
        r.runStarted(m_state);
        m_clock.advance(1000);
        r.runLeft(m_state); // before the first question: a whole record with nothing asked
    }
    r.certificatePrinted(QStringLiteral("Alice L."));
    QCOMPARE(r.takeFailure(), QString());

    const QStringList names = QDir(folder).entryList({QStringLiteral("*.jsonl")}, QDir::Files, QDir::Name);
    OneAccount accounts(shownOwner, ownerShown);
    const Results::Collected c = Results::collect(Results::readFolder(folder, files, accounts));
    QCOMPARE(c.folder.ownersUnknown, ownersUnknown);
    QCOMPARE(c.runs.size(), size_t(2));
    for (const Results::Run& run : c.runs) {
        QCOMPARE(run.account, QStringLiteral("alice"));
        QCOMPARE(int(run.status), int(Results::Run::Status::Left));
        const QString name = c.folder.files[size_t(run.file)].name;
        if (filePerRun)
            QCOMPARE(name, Results::FileNames::perRun(QStringLiteral("alice"), run.id));
        else
            QCOMPARE(name, QStringLiteral("alice.jsonl"));
    }
    QCOMPARE(names.size(), filePerRun ? 2 : 1);
    // The certificate is the second run's, in that run's file.
    const bool firstHasIt = !c.runs[0].certificateNames.isEmpty();
    const Results::Run& second = c.runs[firstHasIt ? 0 : 1];
    QCOMPARE(second.certificateNames, QStringList{QStringLiteral("Alice L.")});
    QVERIFY(c.runs[firstHasIt ? 1 : 0].certificateNames.isEmpty());
    const QString secondsFile = QDir(folder).filePath(c.folder.files[size_t(second.file)].name);
    QCOMPARE(Results::parseRecords(read(secondsFile)).certificates.size(), size_t(1));
    if (filePerRun) {
        // Made new for each run, as a file of one's own beside another is: never through a link.
        QCOMPARE(files.calls(FileCall::Create), 2);
        for (const QString& name : names)
            QVERIFY2(QRegularExpression(QStringLiteral("^alice-[0-9a-f]{32}\\.jsonl$")).match(name).hasMatch(),
                     qPrintable(name));
    }
}

QTEST_GUILESS_MAIN(tst_ResultRecorder)
#include "tst_resultrecorder.moc"
