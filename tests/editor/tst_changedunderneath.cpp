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

QString field1(const QByteArray& file, int k)
{
    return TestRecord::fieldOf(file.constData() + TestRecord::offsetOf(k), 1, CodePage());
}

} // namespace

class tst_ChangedUnderneath : public QObject
{
    Q_OBJECT
private slots:
    void replacedFile_data();
    void replacedFile();
    void copyWhoseFolderFlushFails();
    void anotherEditorsSaveInPlace();
    void exitAfterTheFileWasReplaced();
    void copyNames();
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
    QVERIFY2(texts[2].startsWith(QStringLiteral("That device appears to be unavailable.")), qPrintable(texts[2]));
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("test (%1).txt").arg(ProcessInfo::accountName()))));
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

QTEST_GUILESS_MAIN(tst_ChangedUnderneath)
#include "tst_changedunderneath.moc"
