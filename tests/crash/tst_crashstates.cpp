// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every save of both programs, followed through every state a power loss could leave its
// file in: each state must be the file as it was, or as the save leaves it, never a torn
// mixture; and once the save has returned, the new file must be what the disk holds.
// The closing line says how many crash states were checked for each save. The checker's
// own faults are found by tst_crashchecker.
#include "accessdialog.h"
#include "accessfiles.h"
#include "crashstates.h"
#include "fakeplatform.h"
#include "filesystem.h"
#include "helptext.h"
#include "plainview.h"
#include "recordjournal.h"
#include "recordparser.h"
#include "recordwriter.h"
#include "resultrecorder.h"
#include "runstate.h"
#include "testenv.h"
#include "testfilebuilder.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

class tst_CrashStates : public QObject
{
    Q_OBJECT
public:
    // The closing line: the crash states checked for each save.
    QString closingLine(bool passed) const;

private slots:
    void editorSaveRecord();
    void editorAdd();
    void editorSaveRoundANote();
    void editorRecovery();
    void editorDelete();
    void editorDeleteOfTheOnlyRecord();
    void editorExit();
    void editorEmptyFile();
    void codeFileStore();
    void codeFileFirstLoad();
    void codeFileUpgrade();
    void settingsFile_data();
    void settingsFile();
    void settingsFileRemoved();
    void autoHelpMarker();
    void autoHelpMarkerRemoved();
    void resultRecorded();
    void resultRecordedBesideAnothers();

private:
    // Checks the saves' events against every crash state; the count is kept for the closing line.
    // A save with a known tear names it: its torn states are then an expected failure, and
    // the closing line names it too.
    void expectWhole(const QString& save, const CrashStates& before, const std::vector<FileEvent>& events,
                     const QString& file, const std::vector<FileContent>& allowed, const char* knownTear = nullptr);

    // The same for an editor's save that writes records in place under a note beside the file:
    // every state is taken as the next opening finds it and puts it right.
    void expectRecovered(const QString& save, const CrashStates& before, const std::vector<FileEvent>& events,
                         const QString& file, const std::vector<FileContent>& allowed);

    struct Count
    {
        QString save;
        qint64 states;
        bool knownTear;
    };
    QList<Count> m_counts;
};

void tst_CrashStates::expectWhole(const QString& save, const CrashStates& before, const std::vector<FileEvent>& events,
                                  const QString& file, const std::vector<FileContent>& allowed, const char* knownTear)
{
    const FileContent done = contentOf(file);
    QVERIFY2(std::find(allowed.cbegin(), allowed.cend(), done) != allowed.cend(), "the save left an unexpected file");
    const CrashStates::Verdict verdict = before.check(events, file, allowed, done);
    QVERIFY2(verdict.states > 0 && verdict.problems.isEmpty() && verdict.lost.isEmpty(), qPrintable(verdict.summary()));
    m_counts.append({save, verdict.states, knownTear != nullptr});
    if (knownTear)
        QEXPECT_FAIL("", knownTear, Continue);
    QVERIFY2(verdict.torn.isEmpty(), qPrintable(verdict.summary()));
}

namespace {

// The next opening's reading of a note: a whole one puts the old bytes back, any other leaves
// the file as it is.
FileContent recoverFromNote(const FileContent& file, const FileContent& note)
{
    if (!file || !note)
        return file;
    const auto entry = RecordJournal::decode(*note);
    return entry ? FileContent(RecordJournal::restore(*file, *entry)) : file;
}

} // namespace

void tst_CrashStates::expectRecovered(const QString& save, const CrashStates& before,
                                      const std::vector<FileEvent>& events, const QString& file,
                                      const std::vector<FileContent>& allowed)
{
    const FileContent done = contentOf(file);
    QVERIFY2(std::find(allowed.cbegin(), allowed.cend(), done) != allowed.cend(), "the save left an unexpected file");
    QVERIFY2(!QFileInfo::exists(RecordJournal::pathFor(file)), "the save left its note behind");
    const CrashStates::Verdict verdict =
        before.check(events, file, RecordJournal::pathFor(file), recoverFromNote, allowed, done);
    QVERIFY2(verdict.passed(), qPrintable(verdict.summary()));
    m_counts.append({save, verdict.states, false});
}

QString tst_CrashStates::closingLine(bool passed) const
{
    QStringList parts;
    QStringList known;
    for (const Count& count : m_counts) {
        parts << QStringLiteral("%1 %2").arg(count.save).arg(count.states);
        if (count.knownTear)
            known << count.save;
    }
    QString outcome = QStringLiteral("none torn.");
    if (!passed)
        outcome = QStringLiteral("SOME FAILED, see above.");
    else if (!known.isEmpty())
        outcome = QStringLiteral("none torn but where known: %1.").arg(known.join(QStringLiteral(", ")));
    return QStringLiteral("Crash states checked per save: %1; %2").arg(parts.join(QStringLiteral(", ")), outcome);
}

// The editor's saves are the record store's procedures; the window only starts them.
void tst_CrashStates::editorSaveRecord()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("test.txt"));
    auto records = numberedTest(3);
    QVERIFY(writeTestFile(file, records));
    const QByteArray old = fileBytes(file);
    const CrashStates before(dir.path());
    StoreFixture f;
    f.open(file);
    f.showRecord(2);
    // Long enough to cross a sector boundary, where a write can tear.
    const QString text = QStringLiteral("Saved in place by Next ").repeated(10);
    f.view.boxes[0] = text;
    f.store.Next();
    records[1].setField(1, text, CodePage());
    QCOMPARE(fileBytes(file), joined(records));
    QVERIFY(f.dialogs.problems().isEmpty());
    expectRecovered(QStringLiteral("SaveRecord"), before, f.files.events(), file, {old, fileBytes(file)});
}

// Something not the editor's under the note's name: the record goes in through the rewrite.
void tst_CrashStates::editorSaveRoundANote()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("test.txt"));
    auto records = numberedTest(3);
    QVERIFY(writeTestFile(file, records));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral(".test.txt.journal")));
    const QByteArray old = fileBytes(file);
    const CrashStates before(dir.path());
    StoreFixture f;
    f.dialogs.setAutoAcceptOk(true);
    f.dialogs.answerOpen(file).answerMessage(MsgAnswer::No); // kept
    f.store.OpenFile_Click();
    f.showRecord(2);
    const QString text = QStringLiteral("Saved round a note by Next ").repeated(10);
    f.view.boxes[0] = text;
    f.store.Next();
    records[1].setField(1, text, CodePage());
    QCOMPARE(fileBytes(file), joined(records));
    QVERIFY(f.dialogs.problems().isEmpty());
    expectWhole(QStringLiteral("SaveRecord round a note"), before, f.files.events(), file, {old, fileBytes(file)});
}

void tst_CrashStates::editorAdd()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("test.txt"));
    // A partial record at the end: the new record is written over it, and a crash must bring it back.
    const auto records = numberedTest(3);
    QVERIFY(writeTestFile(file, records, QByteArray(5, 'x')));
    const QByteArray old = fileBytes(file);
    const CrashStates before(dir.path());
    StoreFixture f;
    f.open(file);
    f.showRecord(2);
    f.store.Add();
    QCOMPARE(f.store.lastRecord(), 5);
    const QByteArray added = fileBytes(file);
    QCOMPARE(added.size(), 5 * 1382);
    QCOMPARE(added.left(4 * 1382), joined(records));
    expectRecovered(QStringLiteral("Add"), before, f.files.events(), file, {old, added});
}

// The opening after a crash in the middle of a record's write: the torn record goes, the old
// one comes back, and a crash during that leaves it to the next opening.
void tst_CrashStates::editorRecovery()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("test.txt"));
    const auto records = numberedTest(3);
    QVERIFY(writeTestFile(file, records));
    const QByteArray old = fileBytes(file);
    RecordJournal::Entry entry;
    entry.offset = 2 * 1382;
    entry.oldLength = old.size();
    entry.oldBytes = old.mid(entry.offset, 1382);
    QByteArray torn = old;
    torn.replace(entry.offset, 512, QByteArray(512, 'T'));
    QVERIFY(AccessFiles::write(file, torn));
    QVERIFY(AccessFiles::write(RecordJournal::pathFor(file), RecordJournal::encode(entry)));
    const CrashStates before(dir.path());
    StoreFixture f;
    f.dialogs.answerOpen(file).answerMessage(MsgAnswer::Ok);
    f.store.OpenFile_Click();
    QCOMPARE(fileBytes(file), old);
    QCOMPARE(f.dialogs.shownTexts().filter(QStringLiteral("Record 3 of this test file was being saved")).size(), 1);
    QVERIFY2(f.dialogs.problems().isEmpty(), qPrintable(f.dialogs.problems().join(u'\n')));
    expectRecovered(QStringLiteral("recovery"), before, f.files.events(), file, {old});
}

void tst_CrashStates::editorDelete()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("test.txt"));
    const auto records = numberedTest(3);
    QVERIFY(writeTestFile(file, records, QByteArray(5, 'x')));
    const QByteArray old = fileBytes(file);
    const CrashStates before(dir.path());
    StoreFixture f;
    f.open(file);
    f.showRecord(2);
    f.store.Delete();
    QCOMPARE(fileBytes(file), joined(std::vector<TestRecord>{records[0], records[2], records[3]}));
    QVERIFY(f.dialogs.problems().isEmpty());
    expectWhole(QStringLiteral("Delete"), before, f.files.events(), file, {old, fileBytes(file)});
}

void tst_CrashStates::editorDeleteOfTheOnlyRecord()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("test.txt"));
    QVERIFY(writeTestFile(file, numberedTest(0)));
    const QByteArray old = fileBytes(file);
    const CrashStates before(dir.path());
    StoreFixture f;
    f.open(file);
    f.dialogs.answerMessage(MsgAnswer::Ok);
    f.store.Delete();
    QCOMPARE(f.view.ends, 1);
    QVERIFY(!QFile::exists(file));
    expectWhole(QStringLiteral("Delete of the only record"), before, f.files.events(), file, {old, std::nullopt});
}

void tst_CrashStates::editorExit()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("test.txt"));
    auto records = numberedTest(2);
    QVERIFY(writeTestFile(file, records, QByteArray(5, 'x')));
    const QByteArray old = fileBytes(file);
    const CrashStates before(dir.path());
    StoreFixture f;
    f.open(file);
    f.showRecord(2);
    f.view.boxes[0] = QStringLiteral("Edited before Exit");
    // What Exit does: the edited record is saved, then the file rewritten.
    QVERIFY(f.store.guarded([&] {
        f.store.SaveRecord();
        f.store.RewriteFile();
    }));
    records[1].setField(1, QStringLiteral("Edited before Exit"), CodePage());
    QCOMPARE(fileBytes(file), joined(records));
    // Saving the record in place, before the rewrite, is a save of its own.
    QByteArray recordSaved = old;
    recordSaved.replace(1382, 1382, records[1].bytes().toByteArray());
    expectRecovered(QStringLiteral("Exit"), before, f.files.events(), file, {old, recordSaved, fileBytes(file)});
}

void tst_CrashStates::editorEmptyFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("test.txt"));
    QVERIFY(writeTestFile(file, {}));
    const CrashStates before(dir.path());
    StoreFixture f;
    f.open(file); // it receives a blank record 1
    // On the way the header is saved once with its mark set, as leaving record 1 always saves it.
    TestRecord marked;
    marked.setField(11, QStringLiteral("1"), CodePage());
    const FileContent opened = contentOf(file);
    const CrashStates beforeRewrite(dir.path());
    const size_t inPlace = f.files.events().size();
    QVERIFY(f.store.guarded([&] { f.store.RewriteFile(); }));
    QCOMPARE(fileBytes(file), QByteArray(1382, ' '));
    const std::vector<FileContent> allowed{QByteArray(), marked.bytes().toByteArray(), fileBytes(file)};
    QVERIFY(std::find(allowed.cbegin(), allowed.cend(), opened) != allowed.cend());

    // The records are written in place under a note: a power cut in the meantime leaves
    // whatever the next opening puts right.
    expectRecovered(QStringLiteral("empty file"), before, f.files.events(), file, allowed);
    // The rewrite itself, from the records as they stood on the disk, is whole.
    const std::vector<FileEvent> rewrite(f.files.events().cbegin() + qsizetype(inPlace), f.files.events().cend());
    expectWhole(QStringLiteral("empty file's rewrite"), beforeRewrite, rewrite, file, allowed);
}

void tst_CrashStates::codeFileStore()
{
    QTemporaryDir dir;
    QVERIFY(AccessFiles::storeCode(dir.path(), QStringLiteral("plover")));
    const QString file = AccessFiles::path(dir.path(), ProgramFolder::AuthorizeCodeFileName);
    const FileContent old = contentOf(file);
    FakeFileSystem files;
    AuthorizeCodeFile code(files);
    const CrashStates before(dir.path());
    QVERIFY(!code.load(dir.path(), QStringLiteral("plover")).recreated);
    QVERIFY(code.store(QStringLiteral("heron")));
    QVERIFY(AccessFiles::codeInForce(dir.path(), QStringLiteral("heron")));
    expectWhole(QStringLiteral("code file store"), before, files.events(), file, {old, contentOf(file)});
}

void tst_CrashStates::codeFileFirstLoad()
{
    QTemporaryDir dir;
    const QString file = AccessFiles::path(dir.path(), ProgramFolder::AuthorizeCodeFileName);
    FakeFileSystem files;
    AuthorizeCodeFile code(files);
    const CrashStates before(dir.path());
    QVERIFY(code.load(dir.path(), QStringLiteral("plover")).recreated);
    QVERIFY(AccessFiles::codeInForce(dir.path(), QStringLiteral("plover")));
    expectWhole(QStringLiteral("code file made"), before, files.events(), file, {std::nullopt, contentOf(file)});
}

void tst_CrashStates::codeFileUpgrade()
{
    QTemporaryDir dir;
    const QString file = AccessFiles::path(dir.path(), ProgramFolder::AuthorizeCodeFileName);
    QVERIFY(AccessFiles::write(file, "\"heron\"\r\n"));
    const FileContent old = contentOf(file);
    FakeFileSystem files;
    AuthorizeCodeFile code(files);
    const CrashStates before(dir.path());
    code.load(dir.path(), QStringLiteral("plover"));
    QVERIFY(code.matches(QStringLiteral("heron")));
    QVERIFY(code.upgradeToDigest());
    QVERIFY(contentOf(file)->startsWith(AuthorizeCodeFile::Marker));
    expectWhole(QStringLiteral("code file upgraded to a digest"), before, files.events(), file, {old, contentOf(file)});
}

void tst_CrashStates::settingsFile_data()
{
    QTest::addColumn<bool>("existed");
    QTest::newRow("made") << false;
    QTest::newRow("replaced") << true;
}

namespace {

// The runner's access dialog, its code typed and Enter clicked: what switching selection does.
void switchSelection(const QString& folder, FakePlatform& fake, SelectionRequest request)
{
    RunState state;
    state.programFolder = folder;
    QWidget mainWindow;
    mainWindow.show();
    showAccessDialog(&mainWindow, state, fake.platform, request, [](SelectionRequest) {});
    QWidget* dialog = AccessFiles::openDialog();
    QVERIFY(dialog);
    dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("heron"));
    dialog->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    QVERIFY2(fake.dialogs.problems().isEmpty(), qPrintable(fake.dialogs.problems().join(u'\n')));
    AccessFiles::deleteDialogs();
}

} // namespace

void tst_CrashStates::settingsFile()
{
    QFETCH(bool, existed);
    QTemporaryDir dir;
    QVERIFY(AccessFiles::storeCode(dir.path(), QStringLiteral("heron")));
    const QString file = AccessFiles::path(dir.path(), ProgramFolder::SettingsFileName);
    if (existed)
        QVERIFY(AccessFiles::write(file, "\"/tests/before.txt\"\r\n"));
    const FileContent old = contentOf(file);
    FakePlatform fake(RunState::ProgramTitle);
    const CrashStates before(dir.path());
    fake.dialogs.answerOpen(QStringLiteral("/tests/after.txt"));
    switchSelection(dir.path(), fake, SelectionRequest::Disable);
    QCOMPARE(contentOf(file), FileContent("\"/tests/after.txt\"\r\n"));
    expectWhole(existed ? QStringLiteral("settings file replaced") : QStringLiteral("settings file made"), before,
                fake.files.events(), file, {old, contentOf(file)});
}

void tst_CrashStates::settingsFileRemoved()
{
    QTemporaryDir dir;
    QVERIFY(AccessFiles::storeCode(dir.path(), QStringLiteral("heron")));
    const QString file = AccessFiles::path(dir.path(), ProgramFolder::SettingsFileName);
    QVERIFY(AccessFiles::write(file, "\"/tests/before.txt\"\r\n"));
    const FileContent old = contentOf(file);
    FakePlatform fake(RunState::ProgramTitle);
    const CrashStates before(dir.path());
    switchSelection(dir.path(), fake, SelectionRequest::Enable);
    QVERIFY(!QFileInfo::exists(file));
    expectWhole(QStringLiteral("settings file removed"), before, fake.files.events(), file, {old, std::nullopt});
}

void tst_CrashStates::autoHelpMarker()
{
    QTemporaryDir dir;
    const QString file = AutoHelp::markerFile(dir.path());
    FakeFileSystem files;
    const CrashStates before(dir.path());
    QString error;
    QVERIFY2(AutoHelp::switchOff(files, dir.path(), &error), qPrintable(error));
    QVERIFY(!AutoHelp::isOn(systemFileSystem(), dir.path()));
    expectWhole(QStringLiteral("auto-help marker"), before, files.events(), file, {std::nullopt, contentOf(file)});
}

void tst_CrashStates::autoHelpMarkerRemoved()
{
    QTemporaryDir dir;
    const QString file = AutoHelp::markerFile(dir.path());
    QVERIFY(AccessFiles::write(file, "\"autohelp\"\r\n"));
    const FileContent old = contentOf(file);
    FakeFileSystem files;
    const CrashStates before(dir.path());
    QString error;
    QVERIFY2(AutoHelp::switchOn(files, dir.path(), &error), qPrintable(error));
    QVERIFY(AutoHelp::isOn(systemFileSystem(), dir.path()));
    expectWhole(QStringLiteral("auto-help marker removed"), before, files.events(), file, {old, std::nullopt});
}

// A results file is only appended to: a state is sound when the reader finds every record
// that was there before, and of the new one either all or nothing (a torn line loses only itself).
void tst_CrashStates::resultRecorded()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("results"));
    QVERIFY(QDir().mkdir(folder));
    const QString file = QDir(folder).filePath(QStringLiteral("alice.jsonl"));
    RunState state;
    state.programFolder = dir.path();
    state.testFileName = QStringLiteral("/srv/tests/two.txt");
    state.appTitle = QStringLiteral("Two");
    state.testDigest = QStringLiteral("00112233445566778899aabbccddeeff");
    state.questionCount = 2;
    state.questionsChosen = 2;
    const ResultRecorder::Identity alice{ResultRecorder::systemIdentity().uid,
                                         {QStringLiteral("alice"), QStringLiteral("Alice"), QStringLiteral("lab")}};

    for (const bool existed : {false, true}) {
        FakeFileSystem files;
        FakeClock clock;
        QRandomGenerator ids(existed ? 7 : 8);
        ResultRecorder recorder(files, clock, &ids, [&] { return alice; });
        const FileContent old = contentOf(file);
        const CrashStates before(folder);
        recorder.runStarted(state);
        QCOMPARE(recorder.takeFailure(), QString());
        const FileContent done = contentOf(file);
        QVERIFY(done);
        const Results::ParsedRecords now = Results::parseRecords(*done);
        QCOMPARE(now.starts.size(), size_t(existed ? 2 : 1));
        const Results::StartRecord added = now.starts.back();
        const size_t oldCount = old ? Results::parseRecords(*old).starts.size() : 0;
        const auto whole = [&](const FileContent& content) {
            if (!content)
                return !old; // a new file's name may not have reached the disk
            const Results::ParsedRecords found = Results::parseRecords(*content);
            for (size_t i = 0; i < oldCount; ++i) {
                if (i >= found.starts.size() || found.starts[i] != now.starts[i])
                    return false;
            }
            const size_t extra = found.starts.size() - std::min(found.starts.size(), oldCount);
            return found.ends.empty() && found.damaged <= 1 && extra <= 1 &&
                   (extra == 0 || found.starts.back() == added);
        };
        const CrashStates::Verdict verdict = before.check(files.events(), file, whole, done);
        QVERIFY2(verdict.passed(), qPrintable(verdict.summary()));
        m_counts.append({existed ? QStringLiteral("result recorded") : QStringLiteral("first result recorded"),
                         verdict.states, false});
    }
}

// Another account's file under the learner's name: the run goes to a new file of the learner's
// own beside it, and that file's name lasts through a power cut once the record is said to be
// written (the folder is flushed), its record whole or absent before.
void tst_CrashStates::resultRecordedBesideAnothers()
{
    QUORREL_REQUIRE_SERVICE(TestSystem::isSuperUser(), "root is needed to act as two accounts");
    QTemporaryDir dir;
    QVERIFY(QFile::setPermissions(dir.path(), QFile::Permissions(0x7755)));
    const QString folder = dir.filePath(QStringLiteral("results"));
    QVERIFY(QDir().mkdir(folder));
    // Sticky and open to all, as a shared folder a learner may list (so the folder can be flushed).
    QVERIFY(QFile::setPermissions(folder, QFile::Permissions(0x7777)));
    const QString theirs = QDir(folder).filePath(QStringLiteral("alice.jsonl"));
    {
        QFile f(theirs);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("{}\n") == 3);
    }
    QCOMPARE(TestSystem::changeOwner(theirs, TestEnv::AsOrdinaryUser::Nobody - 1, TestEnv::AsOrdinaryUser::Nobody - 1),
             0);
    RunState state;
    state.programFolder = dir.path();
    state.testFileName = QStringLiteral("/srv/tests/two.txt");
    state.appTitle = QStringLiteral("Two");
    state.testDigest = QStringLiteral("00112233445566778899aabbccddeeff");
    state.questionCount = 2;
    state.questionsChosen = 2;
    const ResultRecorder::Identity alice{TestEnv::AsOrdinaryUser::Nobody,
                                         {QStringLiteral("alice"), QStringLiteral("Alice"), QStringLiteral("lab")}};
    FakeFileSystem files;
    FakeClock clock;
    QRandomGenerator ids(9);
    const CrashStates before(folder);
    {
        TestEnv::AsOrdinaryUser learner;
        ResultRecorder recorder(files, clock, &ids, [&] { return alice; });
        recorder.runStarted(state);
        QCOMPARE(recorder.takeFailure(), QString());
    }
    const QStringList own = QDir(folder).entryList({QStringLiteral("alice-*.jsonl")}, QDir::Files);
    QCOMPARE(own.size(), 1);
    const QString file = QDir(folder).filePath(own.first());
    const FileContent done = contentOf(file);
    QVERIFY(done);
    const Results::ParsedRecords now = Results::parseRecords(*done);
    QCOMPARE(now.starts.size(), size_t(1));
    const auto whole = [&](const FileContent& content) {
        if (!content)
            return true; // before the save returned, the new name may not have reached the disk
        const Results::ParsedRecords found = Results::parseRecords(*content);
        return found.ends.empty() && found.damaged <= 1 && found.starts.size() <= 1 &&
               (found.starts.empty() || found.starts.back() == now.starts.back());
    };
    const CrashStates::Verdict verdict = before.check(files.events(), file, whole, done);
    QVERIFY2(verdict.passed(), qPrintable(verdict.summary()));
    QCOMPARE(contentOf(theirs), FileContent(QByteArray("{}\n")));
    m_counts.append({QStringLiteral("result recorded beside another's file"), verdict.states, false});
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tst_CrashStates test;
    const int failed = QTest::qExec(&test, argc, argv);
    std::printf("%s\n", qPrintable(test.closingLine(failed == 0)));
    return failed;
}

#include "tst_crashstates.moc"
