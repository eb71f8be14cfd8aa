// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Another writer changes the test file while this editor has it open: before it writes, and
// at Exit, the editor finds out, writes nothing, and reads the file again or keeps its own
// version in a copy beside it.
#include "changedunderneath.h"
#include "editorlock.h"
#include "plainview.h"
#include "processinfo.h"
#include "testfilebuilder.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int L = TestRecord::RecordLength;

const QString Changed = QStringLiteral(
    "This test file has been changed by another program since this editor last read or wrote it, so nothing was "
    "written.\n\nChoose Reload to read it as it is now, or Save mine as a copy to keep this editor's version in a "
    "new file beside it.");

// Another program's version put in the file's place in one rename, as a careful writer does.
bool replaceByRename(const QString& path, const QByteArray& bytes)
{
    const QString other = path + QStringLiteral(".other");
    QFile f(other);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return false;
    f.close();
    return std::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()) == 0;
}

// Another computer's editor writes record k in place: the same length, and on a share that
// shows whole seconds and cached attributes, nothing else that this computer sees.
bool writeInPlace(const QString& path, int k, const QString& question)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    QByteArray record(TestRecord::RecordLength, ' ');
    if (!f.seek(TestRecord::offsetOf(k)) || f.read(record.data(), record.size()) != record.size())
        return false;
    TestRecord changed;
    changed.setBytes(record);
    changed.setField(1, question, CodePage());
    return f.seek(TestRecord::offsetOf(k)) && f.write(changed.bytes().toByteArray()) == record.size();
}

QString field1(const QByteArray& file, int k)
{
    return TestRecord::fieldOf(file.constData() + TestRecord::offsetOf(k), 1, CodePage());
}

} // namespace

class tst_ChangedUnderneath : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        EditorLock::pause = [](int) {};
    } // the shares' pauses say nothing here
    void replacedFile_data();
    void replacedFile();
    void copyWhoseFolderFlushFails();
    void anotherEditorsSaveInPlace();
    void exitAfterTheFileWasReplaced();
    void copyNames();
    void contentOnShare_data();
    void contentOnShare();
    void copyFromWhatTheEditorHolds_data();
    void copyFromWhatTheEditorHolds();
};

void tst_ChangedUnderneath::replacedFile_data()
{
    QTest::addColumn<MsgAnswer>("answer");
    QTest::newRow("Reload") << MsgAnswer::Reload;
    QTest::newRow("Save mine as a copy") << MsgAnswer::SaveCopy;
}

void tst_ChangedUnderneath::replacedFile()
{
    QFETCH(MsgAnswer, answer);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("test.txt"));
    auto records = numberedTest(3);
    QVERIFY(writeTestFile(file, records));
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    StoreFixture f;
    f.open(file);
    f.showRecord(2);

    auto theirs = numberedTest(4);
    theirs[2].setField(1, QStringLiteral("Their question 2"), CodePage());
    QVERIFY(replaceByRename(file, joined(theirs)));

    f.view.boxes[0] = QStringLiteral("My question 1");
    f.dialogs.answerMessage(answer);
    if (answer == MsgAnswer::SaveCopy)
        f.dialogs.answerMessage(MsgAnswer::Ok);
    f.store.Next();
    QVERIFY2(f.dialogs.problems().isEmpty(), qPrintable(f.dialogs.problems().join(u'\n')));
    const ShownDialog& asked = f.dialogs.shown().at(1);
    QCOMPARE(asked.text, Changed);
    QCOMPARE(asked.buttons, MsgButtons::ReloadSaveCopy);

    // Nothing written over theirs; the editor now shows the file as it is, at the same record.
    QCOMPARE(fileBytes(file), joined(theirs));
    QCOMPARE(f.store.lastRecord(), 5);
    QCOMPARE(f.store.curRecord(), 2);
    QCOMPARE(f.view.boxes[0], QStringLiteral("Question 1"));
    QCOMPARE(f.view.ends, 0);

    const QString copy = dir.filePath(QStringLiteral("test (%1).txt").arg(ProcessInfo::accountName()));
    if (answer == MsgAnswer::Reload) {
        QVERIFY(!QFileInfo::exists(copy));
        return;
    }
    records[1].setField(1, QStringLiteral("My question 1"), CodePage());
    QCOMPARE(fileBytes(copy), joined(records));
    QCOMPARE(QFileInfo(copy).permissions(), QFileInfo(file).permissions());
    QCOMPARE(f.dialogs.shown().at(2).text, QStringLiteral("This editor's version has been saved as %1. The test "
                                                          "file is read again as it is now.")
                                               .arg(copy));
    // The next save goes through: the editor has seen the file as it is.
    f.view.boxes[0] = QStringLiteral("Mine again");
    QVERIFY(f.store.SaveRecord());
    QCOMPARE(field1(fileBytes(file), 2), QStringLiteral("Mine again"));
}

// The copy's name might not survive a power cut when its folder cannot be flushed: that is said,
// never "saved as".
void tst_ChangedUnderneath::copyWhoseFolderFlushFails()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("test.txt"));
    QVERIFY(writeTestFile(file, numberedTest(3)));
    StoreFixture f;
    f.open(file);
    f.showRecord(2);
    QVERIFY(replaceByRename(file, joined(numberedTest(4))));

    f.view.boxes[0] = QStringLiteral("My question 1");
    f.dialogs.answerMessage(MsgAnswer::SaveCopy).answerMessage(MsgAnswer::Ok);
    f.files.failNext(FileCall::SyncFolder, EIO);
    f.store.Next();
    QVERIFY2(f.dialogs.problems().isEmpty(), qPrintable(f.dialogs.problems().join(u'\n')));
    const QStringList texts = f.dialogs.shownTexts();
    QCOMPARE(texts.size(), 3);
    QCOMPARE(texts[1], Changed);
    const QString copy = dir.filePath(QStringLiteral("test (%1).txt").arg(ProcessInfo::accountName()));
    QVERIFY2(texts[2].startsWith(QStringLiteral("This editor's version has been saved as %1, but its folder could not "
                                                "be saved to the disk (That device appears to be unavailable.)")
                                     .arg(copy)),
             qPrintable(texts[2]));
    QVERIFY(QFileInfo::exists(copy));
    // The work stays where it was, to be saved once more.
    QCOMPARE(f.view.ends, 0);
    QCOMPARE(f.view.boxes[0], QStringLiteral("My question 1"));
}

// A second editor opened anyway saves a record in place: same file, same length, a new change time.
void tst_ChangedUnderneath::anotherEditorsSaveInPlace()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("test.txt"));
    QVERIFY(writeTestFile(file, numberedTest(3)));
    StoreFixture first;
    first.open(file);
    first.showRecord(3);

    StoreFixture second;
    second.dialogs.answerOpen(file).answerMessage(MsgAnswer::Anyway);
    second.store.OpenFile_Click();
    QVERIFY(second.store.isOpen());
    second.showRecord(2);
    second.view.boxes[0] = QStringLiteral("Second's");
    QVERIFY(second.store.SaveRecord());
    const QByteArray afterSecond = fileBytes(file);

    first.view.boxes[0] = QStringLiteral("First's");
    first.dialogs.answerMessage(MsgAnswer::Reload);
    QVERIFY(!first.store.SaveRecord());
    QCOMPARE(first.dialogs.shown().back().text, Changed);
    QCOMPARE(fileBytes(file), afterSecond);
    QCOMPARE(first.view.boxes[0], QStringLiteral("Question 2"));
    // Having read it again, the first saves as usual.
    first.view.boxes[0] = QStringLiteral("First's");
    QVERIFY(first.store.SaveRecord());
    QCOMPARE(field1(fileBytes(file), 2), QStringLiteral("Second's"));
    QCOMPARE(field1(fileBytes(file), 3), QStringLiteral("First's"));
}

void tst_ChangedUnderneath::exitAfterTheFileWasReplaced()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("test.txt"));
    QVERIFY(writeTestFile(file, numberedTest(3)));
    StoreFixture f;
    f.open(file);
    const QByteArray theirs = joined(numberedTest(5));
    QVERIFY(replaceByRename(file, theirs));
    f.dialogs.answerMessage(MsgAnswer::Reload);
    QVERIFY(!f.store.Exit());
    QCOMPARE(fileBytes(file), theirs);
    QCOMPARE(f.store.lastRecord(), 6);
    QVERIFY(f.store.holdsLockFile());
    // Exit once more: now from the file as it is.
    QVERIFY(f.store.Exit());
    QCOMPARE(fileBytes(file), theirs);
    QVERIFY(!QFileInfo::exists(EditorLock::pathFor(file)));
}

void tst_ChangedUnderneath::copyNames()
{
    QTemporaryDir dir;
    FakeFileSystem files;
    const QString file = dir.filePath(QStringLiteral("unit 3.txt"));
    QCOMPARE(ChangedUnderneath::copyName(files, file, QStringLiteral("ann")), dir.filePath("unit 3 (ann).txt"));
    QVERIFY(writeTestFile(dir.filePath("unit 3 (ann).txt"), {}));
    QCOMPARE(ChangedUnderneath::copyName(files, file, QStringLiteral("ann")), dir.filePath("unit 3 (ann 2).txt"));
    QCOMPARE(ChangedUnderneath::copyName(files, dir.filePath("plain"), QStringLiteral("ann")),
             dir.filePath("plain (ann)"));
}

// On a share whose attributes say nothing (invented inode numbers, whole-second times, cached
// values: frozen here), the content alone tells another computer's change.
void tst_ChangedUnderneath::contentOnShare_data()
{
    QTest::addColumn<QString>("theirs"); // what the other computer does
    QTest::addColumn<bool>("told");
    QTest::newRow("nothing") << "nothing" << false;
    QTest::newRow("the same record, in place, same length") << "same record" << true;
    QTest::newRow("another record, in place") << "other record" << false;
    QTest::newRow("a record deleted, by rename") << "deleted" << true;
    QTest::newRow("another record, in place, then Exit") << "other record, exit" << true;
}

void tst_ChangedUnderneath::contentOnShare()
{
    QFETCH(QString, theirs);
    QFETCH(bool, told);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("test.txt"));
    QVERIFY(writeTestFile(file, numberedTest(3)));
    StoreFixture f;
    f.files.playShare(dir.path(), QStringLiteral("fuse.sshfs")).freezeAttributes(QStringLiteral("test.txt"));
    f.dialogs.setAutoAcceptOk(true);
    f.open(file);
    f.showRecord(2);
    const bool exit = theirs.endsWith(u"exit");
    if (theirs == u"same record")
        QVERIFY(writeInPlace(file, 2, QStringLiteral("Their question 1")));
    else if (theirs.startsWith(u"other record"))
        QVERIFY(writeInPlace(file, 3, QStringLiteral("Their question 2")));
    else if (theirs == u"deleted")
        QVERIFY(replaceByRename(file, joined(numberedTest(2))));
    const QByteArray before = fileBytes(file);
    f.dialogs.answerMessage(MsgAnswer::Reload);
    if (exit) {
        QVERIFY(!f.store.Exit());
    } else {
        f.view.boxes[0] = QStringLiteral("My question 1");
        f.store.Next();
    }
    const QStringList texts = f.dialogs.shownTexts();
    QCOMPARE(texts.contains(Changed), told);
    if (told) {
        QCOMPARE(fileBytes(file), before); // nothing written over theirs
        return;
    }
    QCOMPARE(field1(fileBytes(file), 2), QStringLiteral("My question 1"));
    if (theirs == u"other record")
        QCOMPARE(field1(fileBytes(file), 3), QStringLiteral("Their question 2"));
    // Exit after the editor's own write: its own change is no one else's.
    QVERIFY(f.store.Exit());
    QVERIFY(!f.dialogs.shownTexts().contains(Changed));
}

// "Save mine as a copy" after the file was renamed away: what the old open file reads by now
// is whatever the server gives (here, the orphan written over); the copy is the editor's version.
// A copy that cannot be written leaves nothing behind, and the work in the editor.
void tst_ChangedUnderneath::copyFromWhatTheEditorHolds_data()
{
    QTest::addColumn<bool>("fails");
    QTest::newRow("written") << false;
    QTest::newRow("the disk fills") << true;
}

void tst_ChangedUnderneath::copyFromWhatTheEditorHolds()
{
    QFETCH(bool, fails);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("test.txt"));
    auto records = numberedTest(3);
    QVERIFY(writeTestFile(file, records));
    QFile old(file); // the file that the rename takes the name from, still open here
    QVERIFY(old.open(QIODevice::ReadWrite));
    StoreFixture f;
    f.open(file);
    f.showRecord(2);
    QVERIFY(replaceByRename(file, joined(numberedTest(4))));
    QVERIFY(old.write(QByteArray(joined(records).size(), 'G')) > 0);
    old.close();
    f.view.boxes[0] = QStringLiteral("My question 1");
    f.dialogs.answerMessage(MsgAnswer::SaveCopy).answerMessage(MsgAnswer::Ok);
    if (fails)
        f.files.failAfterBytes(1000);
    f.store.Next();
    const QString copy = dir.filePath(QStringLiteral("test (%1).txt").arg(ProcessInfo::accountName()));
    const QStringList texts = f.dialogs.shownTexts();
    QCOMPARE(texts.size(), 3);
    QCOMPARE(texts[1], Changed);
    QCOMPARE(f.view.ends, 0);
    if (fails) {
        QVERIFY2(texts[2].startsWith(QStringLiteral("This editor's version could not be saved as %1: The disk is "
                                                    "full. Nothing has been written, and your work stays in the "
                                                    "editor.")
                                         .arg(copy)),
                 qPrintable(texts[2]));
        QVERIFY(!QFileInfo::exists(copy));
        QCOMPARE(f.view.boxes[0], QStringLiteral("My question 1"));
        QCOMPARE(f.store.curRecord(), 2);
        return;
    }
    records[1].setField(1, QStringLiteral("My question 1"), CodePage());
    QCOMPARE(fileBytes(copy), joined(records));
}

QTEST_GUILESS_MAIN(tst_ChangedUnderneath)
#include "tst_changedunderneath.moc"
