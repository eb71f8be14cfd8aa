// Every save of both programs, followed through every state a power loss could leave its
// file in: each state must be the file as it was, or as the save leaves it, never a torn
// mixture; and once the save has returned, the new file must be what the disk holds.
// The closing line says how many crash states were checked for each save.
#include "accessdialog.h"
#include "accessfiles.h"
#include "crashstates.h"
#include "fakeplatform.h"
#include "helptext.h"
#include "plainview.h"
#include "runstate.h"
#include "testfilebuilder.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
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
    void checkerFindsFaults_data();
    void checkerFindsFaults();
    void editorDelete();
    void editorDeleteOfTheOnlyRecord();
    void editorExit();
    void editorEmptyFile();
    void codeFileStore();
    void codeFileFirstLoad();
    void codeFileUpgrade();
    void settingsFile_data();
    void settingsFile();
    void autoHelpMarker();

private:
    // Checks the saves' events against every crash state; the count is kept for the closing line.
    void expectWhole(const QString& save, const CrashStates& before, const FakeFileSystem& files, const QString& file,
                     const std::vector<FileContent>& allowed);

    QList<QPair<QString, qint64>> m_counts;
};

void tst_CrashStates::expectWhole(const QString& save, const CrashStates& before, const FakeFileSystem& files,
                                  const QString& file, const std::vector<FileContent>& allowed)
{
    const FileContent done = contentOf(file);
    QVERIFY2(std::find(allowed.cbegin(), allowed.cend(), done) != allowed.cend(), "the save left an unexpected file");
    const CrashStates::Verdict verdict = before.check(files.events(), file, allowed, done);
    QVERIFY2(verdict.passed(), qPrintable(verdict.summary()));
    m_counts.append({save, verdict.states});
}

QString tst_CrashStates::closingLine(bool passed) const
{
    QStringList parts;
    for (const auto& [save, states] : m_counts)
        parts << QStringLiteral("%1 %2").arg(save).arg(states);
    return QStringLiteral("Crash states checked per save: %1; %2")
        .arg(parts.join(QStringLiteral(", ")),
             passed ? QStringLiteral("none torn.") : QStringLiteral("SOME FAILED, see above."));
}

// The checker itself, on saves done the wrong ways: each must be caught.
void tst_CrashStates::checkerFindsFaults_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("existed"); // the file was there before
    QTest::addColumn<bool>("torn");    // some crash state is neither old nor new
    QTest::addColumn<bool>("lost");    // after the save returned, the new file may be gone
    QTest::newRow("in place, never flushed (the marker as it was)") << "truncate write" << true << true << true;
    QTest::newRow("in place, flushed") << "truncate write sync" << true << true << false;
    QTest::newRow("two writes in place, either may be lost") << "write write sync" << true << true << false;
    QTest::newRow("renamed before its data reached the disk")
        << "create write rename syncfolder" << true << true << false;
    QTest::newRow("folder not flushed (a save file as Qt writes it)")
        << "create write sync rename" << true << false << true;
    QTest::newRow("a new name, folder not flushed") << "create write sync rename" << false << false << true;
    QTest::newRow("a removal, folder not flushed") << "unlink" << true << false << true;
    QTest::newRow("the whole way") << "create write sync rename syncfolder" << true << false << false;
}

void tst_CrashStates::checkerFindsFaults()
{
    QFETCH(QString, steps);
    QFETCH(bool, existed);
    QFETCH(bool, torn);
    QFETCH(bool, lost);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.txt"));
    const QString temporary = dir.filePath(QStringLiteral("f.txt.new"));
    const QByteArray old("old content, longer than the new");
    if (existed) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    const CrashStates before(dir.path());
    FakeFileSystem files;
    std::unique_ptr<FileHandle> file;
    int err = 0;
    qint64 at = 0;
    for (const QString& step : steps.split(u' ')) {
        if (step == u"truncate" || (step == u"write" && !file)) {
            file = files.open(path, err);
            QVERIFY(file);
        }
        if (step == u"truncate")
            QCOMPARE(file->truncate(0), 0);
        if (step == u"create") {
            file = files.createExclusive(temporary, NewFileAccess::Everyone, err);
            QVERIFY(file);
        }
        if (step == u"write") {
            // Two writes in place change the file in two places; one write makes it whole.
            const QByteArray part = steps.count(u"write") == 2 ? QByteArray("NEW") : QByteArray("new");
            QCOMPARE(file->writeAt(at, part.constData(), part.size()), 0);
            at += steps.count(u"write") == 2 ? 10 : 0;
        }
        if (step == u"sync")
            QCOMPARE(file->sync(), 0);
        if (step == u"rename") {
            file.reset();
            QCOMPARE(files.rename(temporary, path), 0);
        }
        if (step == u"syncfolder")
            QCOMPARE(files.syncFolder(dir.path()), 0);
        if (step == u"unlink")
            QCOMPARE(files.unlink(path), 0);
    }
    file.reset();
    const FileContent done = contentOf(path);
    const FileContent was = existed ? FileContent(old) : std::nullopt;
    const CrashStates::Verdict verdict = before.check(files.events(), path, {was, done}, done);
    QVERIFY2(verdict.problems.isEmpty(), qPrintable(verdict.problems.join(u'\n')));
    QVERIFY(verdict.states > 2);
    QCOMPARE(!verdict.torn.isEmpty(), torn);
    QCOMPARE(!verdict.lost.isEmpty(), lost);
}

// The editor's saves are the record store's procedures; the window only starts them.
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
    expectWhole(QStringLiteral("Delete"), before, f.files, file, {old, fileBytes(file)});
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
    expectWhole(QStringLiteral("Delete of the only record"), before, f.files, file, {old, std::nullopt});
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
    expectWhole(QStringLiteral("Exit rewrite"), before, f.files, file, {old, recordSaved, fileBytes(file)});
}

void tst_CrashStates::editorEmptyFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("test.txt"));
    QVERIFY(writeTestFile(file, {}));
    const CrashStates before(dir.path());
    StoreFixture f;
    f.open(file); // it receives a blank record 1
    QVERIFY(f.store.guarded([&] { f.store.RewriteFile(); }));
    QCOMPARE(fileBytes(file), QByteArray(1382, ' '));
    // On the way the header is saved once with its mark set, as leaving record 1 always saves it.
    TestRecord marked;
    marked.setField(11, QStringLiteral("1"), CodePage());
    expectWhole(QStringLiteral("empty file"), before, f.files, file,
                {QByteArray(), marked.bytes().toByteArray(), fileBytes(file)});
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
    expectWhole(QStringLiteral("code file store"), before, files, file, {old, contentOf(file)});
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
    expectWhole(QStringLiteral("code file made"), before, files, file, {std::nullopt, contentOf(file)});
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
    expectWhole(QStringLiteral("code file upgraded to a digest"), before, files, file, {old, contentOf(file)});
}

void tst_CrashStates::settingsFile_data()
{
    QTest::addColumn<bool>("existed");
    QTest::newRow("made") << false;
    QTest::newRow("replaced") << true;
}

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
    RunState state;
    state.programFolder = dir.path();
    QWidget mainWindow;
    mainWindow.show();
    const CrashStates before(dir.path());

    showAccessDialog(&mainWindow, state, fake.platform, SelectionRequest::Disable, [](SelectionRequest) {});
    QWidget* dialog = AccessFiles::openDialog();
    QVERIFY(dialog);
    fake.dialogs.answerOpen(QStringLiteral("/tests/after.txt"));
    dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("heron"));
    dialog->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    QVERIFY2(fake.dialogs.problems().isEmpty(), qPrintable(fake.dialogs.problems().join(u'\n')));
    AccessFiles::deleteDialogs();
    QCOMPARE(contentOf(file), FileContent("\"/tests/after.txt\"\r\n"));
    expectWhole(existed ? QStringLiteral("settings file replaced") : QStringLiteral("settings file made"), before,
                fake.files, file, {old, contentOf(file)});
}

void tst_CrashStates::autoHelpMarker()
{
    QTemporaryDir dir;
    const QString file = AutoHelp::markerFile(dir.path());
    FakeFileSystem files;
    const CrashStates before(dir.path());
    QString error;
    QVERIFY2(AutoHelp::switchOff(files, dir.path(), &error), qPrintable(error));
    QVERIFY(!AutoHelp::isOn(dir.path()));
    expectWhole(QStringLiteral("auto-help marker"), before, files, file, {std::nullopt, contentOf(file)});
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
