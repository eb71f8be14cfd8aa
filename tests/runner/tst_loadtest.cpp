// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakeplatform.h"
#include "loadtest.h"
#include "recordingflow.h"
#include "runstate.h"
#include "testenv.h"
#include "testfilebuilder.h"
#include "testfolders.h"
#include "testsystem.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

// Continue and LoadTest against a fake desktop: the dialogs are scripted and recorded.
class tst_LoadTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void count_data();
    void count();
    void openDialogRequest();
    void openDialogStartsWhereTestsAre();
    void openDialogCancelled();
    void predefinedPathWithComma();
    void predefinedFileFailsWithoutOpenDialog();
    void settingsFileUnusable_data();
    void settingsFileUnusable();
    void badInput_data();
    void badInput();
    void failureThenGoodLoad();
    void faultInTheFileSystem_data();
    void faultInTheFileSystem();

private:
    // Returns the full path of the file written, or an empty string if writing failed. QVERIFY
    // cannot be used in a function that returns a value, so the callers check the result.
    QString writeTwelve(const QString& name);
    // A QVERIFY that fails in here marks the test as failed but returns only from this helper; the
    // calling test runs on.
    void writeSettings(const QByteArray& content);

    // The program folder of the test: quorrel.fil, quorrel.ini and sample.txt are placed here to
    // be found by the code under test.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Passed to Continue() and inspected afterwards. It outlives a single call, which lets a test
    // run Continue() twice on the same state.
    RunState m_state;
};

void tst_LoadTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The test object lives through all the functions and rows, so the state has to be reset by
    // hand; otherwise one row's chosen count or file name would reach the next.
    m_state = RunState{};
    m_state.programFolder = m_dir->path();
    m_state.appTitle = RunState::DefaultAppTitle;
}

QString tst_LoadTest::writeTwelve(const QString& name)
{
    // Record 0 is the header and the questions follow it, so this makes 13 records, with question
    // 12 at index 12.
    auto records = numberedTest(12);
    // Only the header is replaced. count() expects the title, the introduction and the help text
    // back from it.
    records[0] = headerRecord(QStringLiteral("Algebra"), QStringLiteral("5"), QStringLiteral("Intro text"),
                              QStringLiteral("Help text"));
    const QString path = m_dir->filePath(name);
    if (!writeTestFile(path, records))
        return {};
    return path;
}

void tst_LoadTest::writeSettings(const QByteArray& content)
{
    QFile f(m_dir->filePath(QStringLiteral("quorrel.fil")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// The file always has 12 questions; the rows vary only what the learner types into the count box.
void tst_LoadTest::count_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("chosen"); // -1: the failure message, -2: cancelled without a word

    QTest::newRow("5") << "5" << 5;
    // Fractions are accepted and floored: 5.9 gives 5.
    QTest::newRow("5.9 rounds down") << "5.9" << 5;
    // A number above the maximum is not an error, it is cut to the 12 questions there are.
    QTest::newRow("13 is more than there are") << "13" << 12;
    QTest::newRow("-3 is below zero") << "-3" << 12;
    // Floor and truncation part here: -0.5 floors to -1, which is below zero and so means all 12,
    // while cutting off the fraction would give 0 and a run of no questions.
    QTest::newRow("-0.5 floors below zero") << "-0.5" << 12;
    // Zero is taken as it stands: the run starts with no questions chosen, and 0 does not mean all
    // of them as a negative number does.
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("blanks around 7") << "  7 " << 7;
    QTest::newRow("12, the default") << "12" << 12;
    // Blanks are an answer, though not a number, so they bring the failure message; only the truly
    // empty string in the last row counts as Cancel.
    QTest::newRow("blanks only") << "   " << -1;
    QTest::newRow("a word") << "five" << -1;
    QTest::newRow("empty, as Cancel gives it") << "" << -2;
}

void tst_LoadTest::count()
{
    QFETCH(QString, answer);
    QFETCH(int, chosen);
    const QString path = writeTwelve(QStringLiteral("algebra.txt"));
    QVERIFY(!path.isEmpty());

    // What the previous run left behind must not survive.
    m_state.score = 9;
    // Both this and the count below differ from what any row expects to find by accident: the
    // ordinal must become 1, and the count must be replaced or, without a valid answer, cleared.
    m_state.questionOrdinal = 7;
    m_state.questionsChosen = 3;

    FakePlatform fake(RunState::ProgramTitle);
    // A fixed time of day, so that the start of the run can be compared exactly.
    fake.clock.time = QTime(10, 0, 0);
    fake.dialogs.answerOpen(path);
    // The answer is a function called while the box is open, inside Continue(). Moving the clock
    // here shows whether the start time is taken before or after the learner has answered.
    fake.dialogs.answerInput([&](const ShownDialog&) {
        fake.clock.advance(30'000); // the learner thinks for half a minute
        return answer;
    });
    // Only an answer that is not a number leads to a message, so only then is an Ok scripted; a
    // cancelled box must do without one.
    if (chosen == -1)
        fake.dialogs.answerMessage(MsgAnswer::Ok);
    RecordingFlow flow;

    Continue(m_state, fake.platform, flow, nullptr);

    QVERIFY2(fake.dialogs.problems().isEmpty(), qPrintable(fake.dialogs.problems().join(u'\n')));
    // With no quorrel.fil in the folder the Open dialog comes first, at index 0; the count box is
    // at 1 and a failure message, if there is one, at 2.
    const ShownDialog& box = fake.dialogs.shown().at(1);
    QCOMPARE(box.kind, ShownDialog::Input);
    QCOMPARE(box.text, QStringLiteral("HOW MANY QUESTIONS DO YOU WANT TO DO? UPTO 12"));
    QCOMPARE(box.title, QStringLiteral("Algebra"));
    // The default is the full number of questions, so accepting the box unchanged picks them all.
    QCOMPARE(box.defaultText, QStringLiteral("12"));

    // This group holds for each row, failed and cancelled ones included: the test is loaded before
    // the count is asked for, so its title, texts and questions are in the state even if no run
    // starts.
    QCOMPARE(m_state.questionOrdinal, 1);
    QCOMPARE(m_state.score, 0);
    QCOMPARE(m_state.appTitle, QStringLiteral("Algebra"));
    QCOMPARE(m_state.questionCount, 12);
    QCOMPARE(m_state.questionTable.size(), 12);
    // Rows of the table count from zero and leave out the header, so row 11 is question 12.
    QCOMPARE(m_state.questionTable.row(11).question, QStringLiteral("Question 12"));
    QCOMPARE(int(m_state.testFontSize), 20);
    QCOMPARE(m_state.introText, QStringLiteral("Intro text"));
    QCOMPARE(m_state.helpText, QStringLiteral("Help text"));

    if (chosen >= 0) {
        QCOMPARE(flow.calls, QStringList{QStringLiteral("startRun")});
        // Compared as an optional, so that a chosen count of 0 is told apart from no count at all.
        QCOMPARE(m_state.questionsChosen, std::optional<int>(chosen));
        QCOMPARE(fake.dialogs.shown().size(), size_t(2));
        // 10:00:00 plus the 30,000 ms spent in the count box: the learner's thinking time is not
        // part of the run.
        QCOMPARE(m_state.startTime, QTime(10, 0, 30));
        // The fake clock has not moved since the answer, so its present steady reading is the one
        // the run must have started with.
        QCOMPARE(m_state.startSteadyMs, fake.clock.steady);
    } else {
        QVERIFY(flow.calls.isEmpty());
        QVERIFY(!m_state.questionsChosen);
    }
    if (chosen == -1) {
        QCOMPARE(fake.dialogs.shown().size(), size_t(3));
        const ShownDialog& failure = fake.dialogs.shown().at(2);
        QCOMPARE(failure.text, QStringLiteral("There is no data file or there is a problem in data file!"));
        // The message carries the program's own title, even though the state's title is already
        // "Algebra" by now.
        QCOMPARE(failure.title, RunState::ProgramTitle);
        QCOMPARE(failure.buttons, MsgButtons::Ok);
        QCOMPARE(failure.icon, MsgIcon::None);
    }
    // The Open dialog and the count box only: an empty answer ends Continue() without a message.
    if (chosen == -2)
        QCOMPARE(fake.dialogs.shown().size(), size_t(2));
}

void tst_LoadTest::openDialogRequest()
{
    // This file does not lie in the folder that init() renews, so a choice made by another test
    // would still be remembered and change the initial folder.
    QFile::remove(TestFolders::rememberedFile()); // an earlier run's choice
    FakePlatform fake(RunState::ProgramTitle);
    // An empty path is how the fake dialog cancels; the request is recorded all the same, and that
    // is all this test needs.
    fake.dialogs.answerOpen(QString());
    RecordingFlow flow;
    Continue(m_state, fake.platform, flow, nullptr);

    QCOMPARE(fake.dialogs.shown().size(), size_t(1));
    const FileDialogRequest& r = fake.dialogs.shown().front().request;
    QCOMPARE(r.title, QStringLiteral("Open Data File"));
    // Compared character by character, including the blanks around the first bar and the one at
    // the end.
    QCOMPARE(r.filter, QStringLiteral("Text Files (*.txt) | *.txt|All Files (*.*)|*.* "));
#ifdef Q_OS_WIN
    QCOMPARE(r.initialFolder, QStringLiteral("c:\\"));
#else
    // No tests folder set, nothing remembered, no sample test in the program folder.
    QCOMPARE(r.initialFolder, QDir::homePath());
#endif
    QCOMPARE(r.mode, FileDialogRequest::Mode::OpenExisting);
}

// The folder a test was chosen from is where the next Open dialog of this account starts,
// before the sample's; a tests folder the settings name comes first of all.
void tst_LoadTest::openDialogStartsWhereTestsAre()
{
    // Two folders apart from the program folder, so that the three candidates for the starting
    // place can be told from each other.
    QTemporaryDir other, tests;
    QFile::remove(TestFolders::rememberedFile());
    const QString chosen = other.filePath(QStringLiteral("fractions.txt"));
    QVERIFY(writeTestFile(chosen, numberedTest(2)));
    QFile sample(m_dir->filePath(QStringLiteral("sample.txt")));
    QVERIFY(sample.open(QIODevice::WriteOnly));
    // An empty sample is enough: it is never loaded here, only its presence in the program folder
    // matters.
    sample.close();
    // Runs Continue() once, cancels the Open dialog and returns what was asked of it. The request
    // is returned by value, as the fake that recorded it ends with the lambda. Cancelling leaves
    // the remembered folder as it was.
    auto startFolder = [&] {
        FakePlatform fake(RunState::ProgramTitle);
        fake.dialogs.answerOpen(QString());
        RecordingFlow flow;
        Continue(m_state, fake.platform, flow, nullptr);
        return fake.dialogs.shown().front().request;
    };
    // Nothing is remembered yet and no tests folder is set, so the sample decides.
    QCOMPARE(startFolder().initialFolder, m_dir->path());

    FakePlatform fake(RunState::ProgramTitle);
    // This time a file is really chosen and loaded, which is what makes its folder the remembered
    // one.
    fake.dialogs.answerOpen(chosen).answerInput(QStringLiteral("1"));
    RecordingFlow flow;
    Continue(m_state, fake.platform, flow, nullptr);
    const FileDialogRequest next = startFolder();
    QCOMPARE(next.initialFolder, other.path());
    // The program folder loses first place to the remembered folder but stays among the places
    // offered.
    QVERIFY(next.places.contains(m_dir->path()));
    QVERIFY(next.places.contains(other.path()));

    QFile ini(m_dir->filePath(QStringLiteral("quorrel.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[folders]\r\ntests=" + QDir::toNativeSeparators(tests.path()).toUtf8() + "\r\n");
    ini.close();
    // The folder named in quorrel.ini outranks the remembered one, which still exists and is still
    // recorded.
    QCOMPARE(startFolder().initialFolder, tests.path());
    QCOMPARE(startFolder().places.first(), tests.path());
    QVERIFY(QFile::remove(ini.fileName()) && QFile::remove(sample.fileName()));
}

void tst_LoadTest::openDialogCancelled()
{
    FakePlatform fake(RunState::ProgramTitle);
    fake.dialogs.answerOpen(QString());
    RecordingFlow flow;
    // A marker value: a cancelled dialog must leave the name of the previous test file alone.
    m_state.testFileName = QStringLiteral("kept.txt");
    Continue(m_state, fake.platform, flow, nullptr);

    QVERIFY(fake.dialogs.problems().isEmpty());
    QCOMPARE(fake.dialogs.shown().size(), size_t(1)); // no message after a cancel
    QVERIFY(flow.calls.isEmpty());
    QCOMPARE(m_state.testFileName, QStringLiteral("kept.txt"));
}

void tst_LoadTest::predefinedPathWithComma()
{
    // Both the folder and the file name contain a comma. A reader that split the settings line at
    // commas would end the path after "tests", so this checks that the quotes hold it together.
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("tests, old")));
    const QString path = writeTwelve(QStringLiteral("tests, old/algebra, part 1.txt"));
    QVERIFY(!path.isEmpty());
    // The line is written in the local 8-bit encoding, quoted and ended by CR LF.
    writeSettings("\"" + QDir::toNativeSeparators(path).toLocal8Bit() + "\"\r\n");

    FakePlatform fake(RunState::ProgramTitle);
    // Only the count is scripted. The file comes from the settings, so an Open dialog would be one
    // too many.
    fake.dialogs.answerInput(QStringLiteral("4"));
    RecordingFlow flow;
    Continue(m_state, fake.platform, flow, nullptr);

    QVERIFY2(fake.dialogs.problems().isEmpty(), qPrintable(fake.dialogs.problems().join(u'\n')));
    QCOMPARE(fake.dialogs.shown().size(), size_t(1)); // the count box, no Open dialog
    QCOMPARE(m_state.testFileName, QDir::toNativeSeparators(path));
    QCOMPARE(m_state.questionsChosen, std::optional<int>(4));
    QCOMPARE(flow.calls, QStringList{QStringLiteral("startRun")});
}

void tst_LoadTest::predefinedFileFailsWithoutOpenDialog()
{
    // The settings name a file that is never written, so selecting is disabled and the load must
    // fail.
    writeSettings("\"" + m_dir->filePath(QStringLiteral("gone.txt")).toLocal8Bit() + "\"\r\n");
    FakePlatform fake(RunState::ProgramTitle);
    fake.dialogs.answerMessage(MsgAnswer::Ok);
    RecordingFlow flow;
    Continue(m_state, fake.platform, flow, nullptr);

    QVERIFY(fake.dialogs.problems().isEmpty());
    // The failure message is the only dialog: a predefined file that cannot be loaded does not
    // fall back to letting the learner choose.
    QCOMPARE(fake.dialogs.shownTexts(), QStringList{LoadTestText::Failure});
    QVERIFY(flow.calls.isEmpty());
}

// In each row something stands under the settings file's name but yields no path to load.
void tst_LoadTest::settingsFileUnusable_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("empty file") << "empty";
    QTest::newRow("a folder of that name") << "folder";
    QTest::newRow("a FIFO of that name") << "fifo";
}

void tst_LoadTest::settingsFileUnusable()
{
    QFETCH(QString, kind);
    const QString settings = m_dir->filePath(QStringLiteral("quorrel.fil"));
    if (kind == u"empty")
        writeSettings({});
    else if (kind == u"folder")
        QVERIFY(QDir().mkpath(settings));
    else
        QCOMPARE(TestSystem::makeFifo(settings), 0);

    // Selecting stays disabled: one message names the file, and no Open dialog frees the choice.
    FakePlatform fake(RunState::ProgramTitle);
    fake.dialogs.answerMessage(MsgAnswer::Ok);
    RecordingFlow flow;
    Continue(m_state, fake.platform, flow, nullptr);

    QVERIFY2(fake.dialogs.problems().isEmpty(), qPrintable(fake.dialogs.problems().join(u'\n')));
    QCOMPARE(fake.dialogs.shown().size(), size_t(1));
    QCOMPARE(fake.dialogs.shown().front().kind, ShownDialog::Message);
    // The comparison ends after the file's name, leaving the reason that follows open to differ
    // between the rows.
    QVERIFY2(fake.dialogs.shown().front().text.startsWith(
                 QStringLiteral("The settings file %1 ").arg(QDir::toNativeSeparators(settings))),
             qPrintable(fake.dialogs.shown().front().text));
    QVERIFY(flow.calls.isEmpty());
}

void tst_LoadTest::badInput_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("questions"); // 0: the failure message

    QTest::newRow("empty") << "empty" << 0;
    QTest::newRow("shorter than a record") << "short" << 0;
    QTest::newRow("header only") << "header" << 0;
    QTest::newRow("binary garbage") << "garbage" << 0;
    QTest::newRow("45 MB of zero bytes") << "huge" << 0;
    QTest::newRow("too many records") << "toomany" << 0;
    QTest::newRow("a folder") << "folder" << 0;
    QTest::newRow("a FIFO") << "fifo" << 0;
    QTest::newRow("unreadable") << "unreadable" << 0;
    QTest::newRow("missing") << "missing" << 0;
    // The one row that loads: the incomplete record after three whole questions is left out of the
    // count.
    QTest::newRow("a partial record at the end") << "partial" << 3;
}

void tst_LoadTest::badInput()
{
    QFETCH(QString, kind);
    QFETCH(int, questions);
    const QString path = m_dir->filePath(QStringLiteral("input.txt"));
    // Its checks return only from the lambda, so a failed write is reported but does not stop the
    // test by itself.
    auto writeBytes = [&](const QByteArray& bytes) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    };

    if (kind == u"empty") {
        writeBytes({});
    } else if (kind == u"short") {
        writeBytes(QByteArray(100, ' '));
    } else if (kind == u"header") {
        // Zero questions leave the header alone: well formed, yet with nothing to ask.
        QVERIFY(writeTestFile(path, numberedTest(0)));
    } else if (kind == u"garbage") {
        // Exactly five records long, so the length gives no ground for refusal and the content has
        // to. The fixed seed makes the same bytes in each run.
        QByteArray bytes(5 * TestRecord::RecordLength, Qt::Uninitialized);
        QRandomGenerator gen(42);
        for (char& b : bytes)
            b = char(gen.bounded(256));
        writeBytes(bytes);
    } else if (kind == u"huge") {
        writeBytes(QByteArray(45'000'000, '\0'));
    } else if (kind == u"toomany") {
        // 32767 question records: one more than the record counter can take.
        QByteArray bytes;
        // Room for the header and 32767 questions, 32768 records in all, so that the appends below
        // need not reallocate.
        bytes.reserve(32768 * TestRecord::RecordLength);
        const auto records = numberedTest(1);
        bytes.append(records[0].bytes().data(), TestRecord::RecordLength);
        for (int k = 0; k < 32767; ++k)
            bytes.append(records[1].bytes().data(), TestRecord::RecordLength);
        writeBytes(bytes);
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == u"fifo") {
        QCOMPARE(TestSystem::makeFifo(path), 0);
    } else if (kind == u"unreadable") {
        QVERIFY(writeTestFile(path, numberedTest(2)));
        // Nobody keeps the right to read the file, while the folder is opened to other accounts
        // below. The failure then comes from the file itself and not from the path to it.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                         QFile::ReadOther | QFile::ExeOther));
    } else if (kind == u"partial") {
        // 700 further bytes after the third question, too few for another record.
        QVERIFY(writeTestFile(path, numberedTest(3), QByteArray(700, 'x')));
    }

    FakePlatform fake(RunState::ProgramTitle);
    fake.dialogs.answerOpen(path);
    // 99 is above the three questions of the good row, so it is cut to 3, the number checked at
    // the end.
    if (questions > 0)
        fake.dialogs.answerInput(QStringLiteral("99"));
    else
        fake.dialogs.answerMessage(MsgAnswer::Ok);
    RecordingFlow flow;
    {
        // Root reads every file: a learner's account does not.
        std::optional<TestEnv::AsOrdinaryUser> learner;
        if (kind == u"unreadable")
            learner.emplace();
        // Called inside the block so that the file is read under the ordinary account where one
        // was set up; the checks follow once the block has ended.
        Continue(m_state, fake.platform, flow, nullptr);
    }

    QVERIFY2(fake.dialogs.problems().isEmpty(), qPrintable(fake.dialogs.problems().join(u'\n')));
    if (questions == 0) {
        // The last text is taken because the Open dialog was recorded before the message.
        QCOMPARE(fake.dialogs.shownTexts().last(), LoadTestText::Failure);
        QVERIFY(flow.calls.isEmpty());
        QVERIFY(!m_state.questionsChosen);
    } else {
        QCOMPARE(fake.dialogs.shown().at(1).text, LoadTestText::countPrompt(questions));
        QCOMPARE(m_state.questionCount, questions);
        QCOMPARE(m_state.questionsChosen, std::optional<int>(questions));
        QCOMPARE(flow.calls, QStringList{QStringLiteral("startRun")});
    }
}

void tst_LoadTest::failureThenGoodLoad()
{
    const QString bad = m_dir->filePath(QStringLiteral("bad.txt"));
    auto records = numberedTest(4);
    // The second question gets letters in field 11, which makes the load fail. The header and the
    // first question before it are good, so the fault is met only partway through the file.
    records[2].setField(11, QStringLiteral("ab"), CodePage());
    QVERIFY(writeTestFile(bad, records));
    const QString good = writeTwelve(QStringLiteral("good.txt"));

    FakePlatform fake(RunState::ProgramTitle);
    // The answers are used in order: the first Continue() takes the bad file and the Ok, the
    // second takes the good file and the count.
    fake.dialogs.answerOpen(bad).answerMessage(MsgAnswer::Ok).answerOpen(good).answerInput(QStringLiteral("12"));
    RecordingFlow flow;
    Continue(m_state, fake.platform, flow, nullptr);
    QVERIFY(flow.calls.isEmpty());
    Continue(m_state, fake.platform, flow, nullptr);

    QVERIFY2(fake.dialogs.problems().isEmpty(), qPrintable(fake.dialogs.problems().join(u'\n')));
    QCOMPARE(flow.calls, QStringList{QStringLiteral("startRun")});
    // From here on the state must describe the good file alone: 12 questions, with nothing added
    // from the 4 of the refused one.
    QCOMPARE(m_state.testFileName, good);
    QCOMPARE(m_state.appTitle, QStringLiteral("Algebra"));
    QCOMPARE(m_state.questionCount, 12);
    QCOMPARE(m_state.questionsChosen, std::optional<int>(12));
}

void tst_LoadTest::faultInTheFileSystem_data()
{
    // Stored as a plain int, which Qt Test can handle without registering the enum, and turned
    // back into a FileCall in the test.
    QTest::addColumn<int>("call"); // FileCall
    QTest::addColumn<int>("err");
    QTest::newRow("the open refused") << int(FileCall::OpenToRead) << EACCES;
    QTest::newRow("the lock fails") << int(FileCall::Lock) << EIO;
    QTest::newRow("the open interrupted once") << int(FileCall::OpenToRead) << EINTR;
}

// The load reads through the file system it is handed: a fault there is the load's failure, and
// the next Continue, without it, loads the file.
void tst_LoadTest::faultInTheFileSystem()
{
    QFETCH(int, call);
    QFETCH(int, err);
    const QString test = writeTwelve(QStringLiteral("algebra.txt"));
    FakePlatform fake(RunState::ProgramTitle);
    // Set for a single failure and tied to the test file's name, so the second Continue() meets no
    // fault.
    fake.files.failNext(FileCall(call), err, 1, QStringLiteral("algebra.txt"));
    const bool fails = err != EINTR; // an interrupted call is tried again, as every call is
    fake.dialogs.answerOpen(test);
    // With a real fault the script becomes Open, Ok, Open, count, spread over two calls of
    // Continue(); with EINTR it is just Open and count in one call.
    if (fails)
        fake.dialogs.answerMessage(MsgAnswer::Ok).answerOpen(test);
    fake.dialogs.answerInput(QStringLiteral("3"));
    RecordingFlow flow;
    Continue(m_state, fake.platform, flow, nullptr);
    // Shows that the load really made this call; a fault that was never reached would prove
    // nothing.
    QCOMPARE(fake.files.calls(FileCall(call)) >= 1, true);
    if (fails) {
        QVERIFY(flow.calls.isEmpty());
        QCOMPARE(fake.dialogs.shown().at(1).text, QString::fromLatin1(LoadTestText::Failure));
        Continue(m_state, fake.platform, flow, nullptr);
    }
    QVERIFY2(fake.dialogs.problems().isEmpty(), qPrintable(fake.dialogs.problems().join(u'\n')));
    // One run is started in each row, either at the first attempt or at the second.
    QCOMPARE(flow.calls, QStringList{QStringLiteral("startRun")});
    QCOMPARE(m_state.questionsChosen, std::optional<int>(3));
}

// The dialogs are fakes and no window is created, so an application object without a GUI is
// enough.
QTEST_GUILESS_MAIN(tst_LoadTest)
#include "tst_loadtest.moc"
