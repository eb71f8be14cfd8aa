// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plainview.h"
#include "testenv.h"
#include "testfilebuilder.h"

#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

// Tests RecordStore without widgets: StoreFixture gives it a view whose boxes are plain strings.
// Most tests write a file into a temporary folder, open it, show a record, change f.view.boxes and
// call the store, then compare the bytes on disk. Box k - 1 belongs to field k. Records count from
// 1 with the header first, so numberedTest(3) gives four records of 1382 bytes. The later tests
// are about the rewrite, which copies the whole records through a temporary file and has to cope
// with whatever already stands under that file's name.
class tst_RecordStore : public QObject
{
    Q_OBJECT
private slots:
    void questionFontSize_data();
    void questionFontSize();
    void headerMark_data();
    void headerMark();
    void cappedFontSizeAloneIsNotWritten();
    void soundNames_data();
    void soundNames();
    void soundNamesWithFolders_data();
    void soundNamesWithFolders();
    void deleteRecord_data();
    void deleteRecord();
    void deleteOnlyRecord_data();
    void deleteOnlyRecord();
    void addAppendsAfterTheLast();
    void previousNext_data();
    void previousNext();
    void emptyFile();
    void partialRecordDropped();
    void leftoverTemporaryFile();
    void rewriteKeepsPermissionsAndLinks();
    void temporaryFileUnusable();
    void temporaryNameIsALink_data();
    void temporaryNameIsALink();
    void testFileNamedLikeTheTemporary();
    void rewriteAcrossFileSystems();
};

// The number at the start of the field is cut to its whole part. Above 40 it becomes 40 and is
// reported as capped; below 2 it is replaced by 12, which does not count as capped. So 20.7 gives
// 20, 2 stays 2 and 1 gives 12.
void tst_RecordStore::questionFontSize_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("points");
    QTest::addColumn<bool>("capped");
    QTest::newRow("20") << "20"
                        << "20" << false;
    QTest::newRow("40 stays") << "40"
                              << "40" << false;
    QTest::newRow("41 capped") << "41"
                               << "40" << true;
    QTest::newRow("50 capped") << "50"
                               << "40" << true;
    // Twenty digits do not fit a 64-bit integer. The size must still come out as capped and must
    // not wrap round to a small or negative number.
    QTest::newRow("huge") << "99999999999999999999"
                          << "40" << true;
    QTest::newRow("fraction") << "20.7"
                              << "20" << false;
    // The fraction goes before the comparison, so 40.5 is 40 and not over the limit.
    QTest::newRow("40 and a fraction stays") << "40.5"
                                             << "40" << false;
    QTest::newRow("leading blanks") << "  16"
                                    << "16" << false;
    QTest::newRow("number then letters") << "12a"
                                         << "12" << false;
    QTest::newRow("2") << "2"
                       << "2" << false;
    QTest::newRow("1") << "1"
                       << "12" << false;
    QTest::newRow("0") << "0"
                       << "12" << false;
    QTest::newRow("negative") << "-30"
                              << "12" << false;
    QTest::newRow("blank") << ""
                           << "12" << false;
    QTest::newRow("word") << "big"
                          << "12" << false;
}

void tst_RecordStore::questionFontSize()
{
    QFETCH(QString, field);
    QFETCH(QString, points);
    QFETCH(bool, capped);
    // Starts as the opposite of the expected value, so a function that leaves the flag unset fails
    // in every row.
    bool wasCapped = !capped;
    QCOMPARE(RecordStore::questionFontSizeFor(field, &wasCapped), points);
    QCOMPARE(wasCapped, capped);
}

// The rows agree with comparing the mark with "1" as text, not as a number: blank, "0", "05" and "
// 1" sort before it and become "1", while "10", "2" and "A" sort after it and stay.
void tst_RecordStore::headerMark_data()
{
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("stored");
    QTest::newRow("blank") << ""
                           << "1";
    QTest::newRow("zero") << "0"
                          << "1";
    QTest::newRow("05") << "05"
                        << "1";
    QTest::newRow("blank then 1") << " 1"
                                  << "1";
    QTest::newRow("1") << "1"
                       << "1";
    QTest::newRow("10") << "10"
                        << "10";
    QTest::newRow("2") << "2"
                       << "2";
    QTest::newRow("a letter") << "A"
                              << "A";
}

void tst_RecordStore::headerMark()
{
    QFETCH(QString, mark);
    QFETCH(QString, stored);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    auto records = numberedTest(1);
    // The mark is written into the raw bytes at 1380, the last two of the record.
    QByteArray raw = records[0].bytes().toByteArray();
    raw.replace(1380, 2, mark.toLatin1().leftJustified(2, ' ')); // " 1" must keep its leading blank
    records[0].setBytes(raw);
    QVERIFY(writeTestFile(path, records));
    StoreFixture f;
    f.open(path);
    // Nothing has been edited, so a changed mark in the file comes from the save itself.
    f.store.SaveRecord();
    TestRecord header;
    header.setBytes(fileBytes(path).first(1382));
    QCOMPARE(header.field(11, CodePage()), stored);
}

// The file asks for 50 points. The questions use 40, but correcting the size is no reason to write
// the record; the stored 50 changes to 45 only together with another edit.
void tst_RecordStore::cappedFontSizeAloneIsNotWritten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    QVERIFY(writeTestFile(path, numberedTest(1, QStringLiteral("50"))));
    StoreFixture f;
    f.open(path);
    f.store.SaveRecord();
    // The size in use and the size on disk differ here: 40 for showing, 50 still in the file.
    QCOMPARE(f.store.questionFontSize(), QStringLiteral("40"));
    TestRecord header;
    header.setBytes(fileBytes(path).first(1382));
    QCOMPARE(header.field(2, CodePage()), QStringLiteral("50"));
    // Any other change writes the record, with the capped size.
    f.view.boxes[0] = QStringLiteral("Changed");
    f.store.SaveRecord();
    header.setBytes(fileBytes(path).first(1382));
    QCOMPARE(header.field(2, CodePage()), QStringLiteral("45"));
}

// Names of sound files stand in the even fields. A name is kept if it leads to a file of at least
// 45 bytes; a missing file, a folder or one of 44 bytes empties the box. Field 2 of the header is
// the font size and is not looked up, so there the same text stays without a file.
void tst_RecordStore::soundNames_data()
{
    QTest::addColumn<int>("record");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("size"); // -1: no such file; -2: a folder of that name
    QTest::addColumn<bool>("kept");
    QTest::newRow("question sound missing") << 2 << 2 << -1 << false;
    QTest::newRow("question sound 44 bytes") << 2 << 2 << 44 << false;
    QTest::newRow("question sound 45 bytes") << 2 << 2 << 45 << true;
    QTest::newRow("answer sound 44 bytes") << 2 << 6 << 44 << false;
    QTest::newRow("answer sound 45 bytes") << 2 << 10 << 45 << true;
    QTest::newRow("a folder") << 2 << 4 << -2 << false;
    QTest::newRow("header font size is no sound") << 1 << 2 << -1 << true;
    QTest::newRow("header sound missing") << 1 << 8 << -1 << false;
    QTest::newRow("header sound 45 bytes") << 1 << 4 << 45 << true;
}

void tst_RecordStore::soundNames()
{
    QFETCH(int, record);
    QFETCH(int, field);
    QFETCH(int, size);
    QFETCH(bool, kept);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    const QString sound = QStringLiteral("snd.wav");
    if (size == -2)
        QVERIFY(QDir(dir.path()).mkdir(sound));
    // The sizes -1 and -2 create no file here. The block also closes the file, so its full length
    // is on disk before the store looks at it.
    if (size >= 0) {
        QFile s(dir.filePath(sound));
        QVERIFY(s.open(QIODevice::WriteOnly));
        s.write(QByteArray(size, 'R'));
    }
    auto records = numberedTest(2);
    // The list counts from 0 and records from 1.
    records[record - 1].setField(field, sound, CodePage());
    QVERIFY(writeTestFile(path, records));
    const QByteArray before = fileBytes(path);

    StoreFixture f;
    f.open(path); // the file's folder becomes the current folder: the name is found beside it
    f.showRecord(record);
    // The box is emptied as soon as the record is shown, before anything is saved.
    QCOMPARE(f.view.boxes[field - 1], kept ? sound : QString());
    QCOMPARE(f.store.currentRec().field(field, CodePage()), sound); // the field keeps it until saved
    QCOMPARE(fileBytes(path), before);                              // showing writes nothing
    // The save takes the fields from the boxes, so the name emptied on showing is now lost in the
    // file as well.
    f.store.SaveRecord();
    TestRecord onDisk;
    // Record 2 begins at byte 1382, right after the header.
    onDisk.setBytes(fileBytes(path).sliced(TestRecord::offsetOf(record), 1382));
    QCOMPARE(onDisk.field(field, CodePage()), kept ? sound : QString());
}

// Both kinds of slash must lead to the same file on every platform. A path that ends at a folder
// is no sound, though the folder exists.
void tst_RecordStore::soundNamesWithFolders_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("kept");
    QTest::newRow("backslash, as Windows writes it") << "snd\\q01.wav" << true;
    QTest::newRow("slash") << "snd/q01.wav" << true;
    QTest::newRow("backslash, no such file") << "snd\\q02.wav" << false;
    QTest::newRow("backslash to a folder") << "snd\\" << false;
}

// A name the runner would play is never emptied, however its folders are written.
void tst_RecordStore::soundNamesWithFolders()
{
    QFETCH(QString, name);
    QFETCH(bool, kept);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("snd")));
    QFile s(dir.filePath(QStringLiteral("snd/q01.wav")));
    QVERIFY(s.open(QIODevice::WriteOnly));
    s.write(QByteArray(45, 'R'));
    // Without the close the bytes might still be in the buffer, and the store would find a file
    // shorter than 45 bytes.
    s.close();
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    auto records = numberedTest(1);
    records[1].setField(2, name, CodePage());
    QVERIFY(writeTestFile(path, records));

    StoreFixture f;
    f.open(path);
    f.showRecord(2);
    QCOMPARE(f.view.boxes[1], kept ? name : QString());
    f.store.SaveRecord();
    TestRecord onDisk;
    onDisk.setBytes(fileBytes(path).sliced(TestRecord::offsetOf(2), 1382));
    // A name that is kept is stored with the separators it had. The backslash is translated for
    // the look-up and not in the record.
    QCOMPARE(onDisk.field(2, CodePage()), kept ? name : QString());
}

// After a delete the following record moves up and the shown number stays the same, so deleting 3
// of 5 shows 3, formerly 4. With the last record gone the number steps back by one: 4 of 4 leads
// to 3.
void tst_RecordStore::deleteRecord_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QList<int>>("left"); // the original records that remain, in order
    QTest::addColumn<int>("nowShown");
    QTest::newRow("last of several") << 4 << 4 << QList<int>{1, 2, 3} << 3;
    QTest::newRow("record 1 of 3") << 3 << 1 << QList<int>{2, 3} << 1;
    QTest::newRow("middle of 5") << 5 << 3 << QList<int>{1, 2, 4, 5} << 3;
    QTest::newRow("record 2 of 2") << 2 << 2 << QList<int>{1} << 1;
}

void tst_RecordStore::deleteRecord()
{
    QFETCH(int, records);
    QFETCH(int, shown);
    QFETCH(QList<int>, left);
    QFETCH(int, nowShown);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    // The column counts records with the header included, so one less is the number of questions.
    const auto original = numberedTest(records - 1);
    QVERIFY(writeTestFile(path, original));
    StoreFixture f;
    f.open(path);
    f.showRecord(shown);
    f.view.boxes[0] = QStringLiteral("unsaved edit goes with the record");
    f.store.Delete();

    QByteArray expected;
    // The entries are the original record numbers, counted from 1.
    for (int k : left)
        expected += original[k - 1].bytes().toByteArray();
    QCOMPARE(fileBytes(path), expected);
    QCOMPARE(f.store.lastRecord(), int(left.size()));
    QCOMPARE(f.store.curRecord(), nowShown);
    // In the row "middle of 5" nowShown is 3, left[2] is 4, and original[3] is the record that was
    // number 4. The edit typed before the delete must not show up in it.
    QCOMPARE(f.view.boxes[0], original[left[nowShown - 1] - 1].field(1, CodePage()));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("~~Tmp~~.Tmp"))));
    QCOMPARE(f.view.ends, 0);
    QVERIFY(f.dialogs.problems().isEmpty());
}

void tst_RecordStore::deleteOnlyRecord_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("OK") << int(MsgAnswer::Ok) << true;
    QTest::newRow("Cancel") << int(MsgAnswer::Cancel) << false;
}

// The header alone cannot simply be removed. The store asks first: OK deletes the file and ends
// the editor, Cancel leaves both the file and the store as they were.
void tst_RecordStore::deleteOnlyRecord()
{
    QFETCH(int, answer);
    QFETCH(bool, deleted);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    QVERIFY(writeTestFile(path, numberedTest(0)));
    const QByteArray before = fileBytes(path);
    StoreFixture f;
    f.open(path);
    // Queued before Delete, which waits for its answer before it returns.
    f.dialogs.answerMessage(MsgAnswer(answer));
    f.store.Delete();
    // The Open dialog is on the list as well, so the question is the last one shown.
    const ShownDialog& d = f.dialogs.shown().back();
    QCOMPARE(d.text, QStringLiteral("This is the last record in the file. Deleting it will delete the entire file. "
                                    "Record Editor will also be closed. Choose OK to delete the file."));
    QCOMPARE(d.title, QStringLiteral("About to delete file!"));
    QCOMPARE(d.buttons, MsgButtons::OkCancel);
    QCOMPARE(d.icon, MsgIcon::Information);
    QCOMPARE(QFile::exists(path), !deleted);
    QCOMPARE(f.view.ends, deleted ? 1 : 0);
    QCOMPARE(f.store.isOpen(), !deleted);
    if (!deleted)
        QCOMPARE(fileBytes(path), before);
    QVERIFY(f.dialogs.problems().isEmpty());
}

// Add saves the record on show and appends a blank one at the end, not after the current one. Four
// questions make five records, so adding from record 2 gives and shows record 6.
void tst_RecordStore::addAppendsAfterTheLast()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    const auto original = numberedTest(4);
    QVERIFY(writeTestFile(path, original));
    StoreFixture f;
    f.open(path);
    f.showRecord(2);
    f.view.boxes[0] = QStringLiteral("Edited question");
    f.store.Add();
    QCOMPARE(f.store.lastRecord(), 6);
    QCOMPARE(f.store.curRecord(), 6);
    const QByteArray bytes = fileBytes(path);
    QCOMPARE(bytes.size(), 6 * 1382);
    TestRecord second;
    second.setBytes(bytes.sliced(1382, 1382));
    QCOMPARE(second.field(1, CodePage()), QStringLiteral("Edited question"));
    // Records 3 to 5 must be as they were, byte for byte.
    QCOMPARE(bytes.sliced(2 * 1382, 3 * 1382),
             original[2].bytes().toByteArray() + original[3].bytes().toByteArray() + original[4].bytes().toByteArray());
    QCOMPARE(bytes.sliced(5 * 1382), QByteArray(1382, ' ')); // blank, its question number included
    for (const QString& box : f.view.boxes)
        QVERIFY(box.isEmpty());
}

// The columns from and to are record numbers, one higher than the question's: five questions make
// six records. At either end the record stays the same and a message names the limit; the two
// blanks before the number belong to the text of Next.
void tst_RecordStore::previousNext_data()
{
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("move");
    QTest::addColumn<QString>("typed"); // into box 0 before the move; empty: nothing typed
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("message"); // empty: none

    const QString none;
    QTest::newRow("Next from the header") << 2 << 1 << "Next" << none << 2 << none;
    QTest::newRow("Previous from question 2") << 5 << 3 << "Previous" << none << 2 << none;
    QTest::newRow("Previous on record 1") << 5 << 1 << "Previous" << none << 1 << "There are no records less than 1.";
    QTest::newRow("Next on the last of six")
        << 5 << 6 << "Next" << none << 6 << "There are no records greater than  6.";
    QTest::newRow("Next on a file of the header alone")
        << 0 << 1 << "Next" << none << 1 << "There are no records greater than  1.";
    QTest::newRow("Next on the last shows what was saved") << 5 << 6 << "Next"
                                                           << "edited" << 6 << "There are no records greater than  6.";
    QTest::newRow("Previous saves before it moves") << 5 << 3 << "Previous"
                                                    << "moved away" << 2 << none;
    QTest::newRow("Previous on record 1 saves too") << 1 << 1 << "Previous"
                                                    << "New title" << 1 << "There are no records less than 1.";
}

// A move saves the record it leaves, also where it cannot go anywhere, and then shows a record
// again. The message at the ends does not keep the edit from being saved.
void tst_RecordStore::previousNext()
{
    QFETCH(int, questions);
    QFETCH(int, from);
    QFETCH(QString, move);
    QFETCH(QString, typed);
    QFETCH(int, to);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    QVERIFY(writeTestFile(path, numberedTest(questions)));
    StoreFixture f;
    f.open(path);
    f.showRecord(from);
    f.dialogs.clearShown(); // the Open dialog
    if (!typed.isEmpty())
        f.view.boxes[0] = typed;
    // An answer is queued just where a message is due, and the list of shown texts must match
    // exactly. An extra message fails the row as surely as a missing one.
    if (!message.isEmpty())
        f.dialogs.answerMessage(MsgAnswer::Ok);
    // Opening and showRecord have already arranged the view, so the count is taken here and the
    // difference compared.
    const int arranged = f.view.arranged;
    move == u"Next" ? f.store.Next() : f.store.Previous();

    QCOMPARE(f.store.curRecord(), to);
    QCOMPARE(f.view.arranged, arranged + 1); // shown again even where it did not move
    const QStringList expected = message.isEmpty() ? QStringList{} : QStringList{message};
    QCOMPARE(f.dialogs.shownTexts(), expected);
    for (const ShownDialog& box : f.dialogs.shown()) {
        QCOMPARE(box.title, QStringLiteral("ZOLVEN EDITOR1"));
        QCOMPARE(box.buttons, MsgButtons::Ok);
        QCOMPARE(box.icon, MsgIcon::None);
    }
    if (!typed.isEmpty()) {
        TestRecord left;
        // Read at the record the move started from, which is where the typed text must have gone.
        left.setBytes(fileBytes(path).sliced(TestRecord::offsetOf(from), TestRecord::RecordLength));
        QCOMPARE(left.field(1, CodePage()), typed);
        // Where the record did not change it was shown anew, and what is shown must be the saved
        // text and not the old one.
        if (to == from)
            QCOMPARE(f.view.boxes[0], typed);
    }
    // Next leaves the record it shows unedited, so that Exit does not write it.
    if (move == u"Next")
        QVERIFY(!f.store.recordEdited());
    QCOMPARE(f.view.ends, 0);
    QVERIFY(f.dialogs.problems().isEmpty());
}

// A file of no bytes is given one blank header as soon as it is opened. That record counts as
// unedited, and a rewrite leaves it as it is.
void tst_RecordStore::emptyFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    QVERIFY(writeTestFile(path, {}));
    StoreFixture f;
    f.open(path);
    QCOMPARE(f.store.lastRecord(), 1);
    QCOMPARE(f.store.curRecord(), 1);
    QCOMPARE(fileBytes(path), QByteArray(1382, ' '));
    QVERIFY(!f.store.recordEdited());
    f.store.RewriteFile();
    QCOMPARE(fileBytes(path), QByteArray(1382, ' '));
}

// Three records and 700 stray bytes are 4846 in all. The store counts whole records, so it reports
// 3, and the rewrite cuts the file to 4146 bytes.
void tst_RecordStore::partialRecordDropped()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    QVERIFY(writeTestFile(path, numberedTest(2), QByteArray(700, 'x')));
    const QByteArray before = fileBytes(path);
    StoreFixture f;
    f.open(path);
    QCOMPARE(f.store.lastRecord(), 3);
    f.store.RewriteFile();
    QCOMPARE(fileBytes(path), before.first(3 * 1382));
    QVERIFY(f.store.isOpen()); // reopened after the rewrite
    f.showRecord(3);
    QCOMPARE(f.view.boxes[0], QStringLiteral("Question 2"));
}

// A temporary file left behind holds seven records, 9674 bytes, against the two of the test file.
// Were it added to or not cut short, old records would turn up behind the real ones.
void tst_RecordStore::leftoverTemporaryFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    QVERIFY(writeTestFile(path, numberedTest(1)));
    QVERIFY(writeTestFile(dir.filePath(QStringLiteral("~~Tmp~~.Tmp")), numberedTest(6)));
    const QByteArray before = fileBytes(path);
    StoreFixture f;
    f.open(path);
    f.store.RewriteFile();
    QCOMPARE(fileBytes(path), before);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("~~Tmp~~.Tmp"))));
}

// The file is opened through a symbolic link. The rewrite must replace the file the link points to
// and not the link, and carry over the permissions, which a newly made file would not have of
// itself.
void tst_RecordStore::rewriteKeepsPermissionsAndLinks()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    QVERIFY(writeTestFile(path, numberedTest(2), QByteArray(5, 'x')));
    // Group may read and others may do nothing, a combination that a file made with the usual
    // defaults is unlikely to have by chance.
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(path, permissions));
    QVERIFY(QFile::link(path, link));
    StoreFixture f;
    f.open(link);
    f.store.RewriteFile();
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(fileBytes(path).size(), 3 * 1382);
    // QFile::permissions also reports the rights of the current user in the bits 0x0F00, which
    // were not set above. The mask leaves those of owner, group and others.
    QCOMPARE(QFile::permissions(path) & QFileDevice::Permissions(0xF0FF), permissions); // not the user bits
}

void tst_RecordStore::temporaryFileUnusable()
{
    // A folder in the temporary file's place stays: the rewrite goes through a file of its own, said once.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    QVERIFY(writeTestFile(path, numberedTest(3), QByteArray(9, 'x')));
    const QByteArray before = fileBytes(path);
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("~~Tmp~~.Tmp")));
    StoreFixture f;
    f.open(path);
    f.showRecord(2);
    f.dialogs.answerMessage(MsgAnswer::Ok);
    // Delete and Exit both go through a rewrite, yet one answer is queued: the second must not
    // bring the message again.
    f.store.Delete();
    QVERIFY(f.store.Exit());
    QCOMPARE(f.dialogs.shownTexts().size(), 2); // Open File, then the word, once
    QVERIFY2(f.dialogs.shownTexts().at(1).startsWith(dir.filePath(QStringLiteral("~~Tmp~~.Tmp")) +
                                                     QStringLiteral(", a file of the account ")),
             qPrintable(f.dialogs.shownTexts().at(1)));
    QCOMPARE(f.view.ends, 0);
    // Record 2 is gone. Record 1 is the first 1382 bytes, records 3 and 4 are the 2764 bytes from
    // 2764 on, and the nine stray bytes have been left out.
    QCOMPARE(fileBytes(path), before.left(1382) + before.mid(2 * 1382, 2 * 1382));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("~~Tmp~~.Tmp"))).isDir());
    // The file that stood in for the temporary one has been removed, and so has the lock, since
    // Exit has closed the test file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("t.txt")});
    QVERIFY(f.dialogs.problems().isEmpty());
}

// A link to nothing matters as much as one to a file: opening it for writing would create the file
// it names.
void tst_RecordStore::temporaryNameIsALink_data()
{
    QTest::addColumn<bool>("dangling");
    QTest::newRow("to another file") << false;
    QTest::newRow("to nothing") << true;
}

// A link left under the temporary file's name must not lead the copy anywhere: the file it
// points to stays as it was, and the test file is rewritten as a file of its own.
void tst_RecordStore::temporaryNameIsALink()
{
    QFETCH(bool, dangling);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    const QString victim = dir.filePath(QStringLiteral("victim.txt"));
    const QString temporary = dir.filePath(QStringLiteral("~~Tmp~~.Tmp"));
    const auto records = numberedTest(3);
    QVERIFY(writeTestFile(path, records));
    if (!dangling) {
        QFile v(victim);
        QVERIFY(v.open(QIODevice::WriteOnly));
        v.write("somebody else's file");
    }
    // QFile::link takes the target first and then the name of the link, so the temporary name
    // points to the victim.
    QVERIFY(QFile::link(victim, temporary));

    StoreFixture f;
    f.open(path);
    f.showRecord(2);
    f.store.Delete();

    QVERIFY(f.dialogs.problems().isEmpty());
    QCOMPARE(f.view.ends, 0);
    // Had the copy followed the dangling link, the victim would exist by now.
    if (dangling)
        QVERIFY(!QFileInfo::exists(victim));
    else
        QCOMPARE(fileBytes(victim), QByteArray("somebody else's file"));
    // Renaming the link into place would have turned the test file itself into a link to the
    // victim.
    QVERIFY(!QFileInfo(path).isSymLink());
    QCOMPARE(fileBytes(path),
             records[0].bytes().toByteArray() + records[2].bytes().toByteArray() + records[3].bytes().toByteArray());
    // exists() follows a link and is false for a dangling one, so the name is free only if
    // isSymLink() is false as well.
    QVERIFY(!QFileInfo(temporary).exists() && !QFileInfo(temporary).isSymLink());
}

// A test file that itself bears the temporary file's name is rewritten through another name.
void tst_RecordStore::testFileNamedLikeTheTemporary()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("~~Tmp~~.Tmp"));
    const auto records = numberedTest(3);
    QVERIFY(writeTestFile(path, records, QByteArray(5, 'x')));
    StoreFixture f;
    f.open(path);
    // Rewrite and Delete are both tried, because writing the copy under the usual name would
    // destroy the very file being copied.
    f.store.RewriteFile();
    QByteArray whole;
    for (const TestRecord& r : records)
        whole += r.bytes().toByteArray();
    QCOMPARE(fileBytes(path), whole); // only the partial record at the end has gone
    // Record 3 is records[2], so 0, 1 and 3 are left below.
    f.showRecord(3);
    f.store.Delete();
    QVERIFY(f.dialogs.problems().isEmpty());
    QCOMPARE(f.view.ends, 0);
    QCOMPARE(fileBytes(path),
             records[0].bytes().toByteArray() + records[1].bytes().toByteArray() + records[3].bytes().toByteArray());
    // Beside it only the editor's lock file, while the file is open.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             (QStringList{".~~Tmp~~.Tmp.lock", "~~Tmp~~.Tmp"}));
}

void tst_RecordStore::rewriteAcrossFileSystems()
{
    // The test file reached through a link from another file system: no rename can put the
    // temporary file in its place, so the complete copy is written over it instead.
    QTemporaryDir here;
    // On a machine without /dev/shm the folder cannot be made and isValid() is false, which the
    // next line looks at.
    QTemporaryDir there(QStringLiteral("/dev/shm/quorrel-editor-XXXXXX"));
    QUORREL_REQUIRE_SERVICE(there.isValid(), "no /dev/shm to hold a file on another file system");
    // Two mount points are two file systems as rename sees them, even the same one mounted twice.
    QUORREL_REQUIRE_SERVICE(QStorageInfo(here.path()).rootPath() != QStorageInfo(there.path()).rootPath(),
                            "/dev/shm is on the same file system as the temporary folder");
    const QString target = there.filePath(QStringLiteral("t.txt"));
    // The link has the test file's name but lies in the other folder, so opening it leads from one
    // file system to the other.
    const QString link = here.filePath(QStringLiteral("t.txt"));
    const auto original = numberedTest(3);
    QVERIFY(writeTestFile(target, original, QByteArray(11, 'x')));
    QVERIFY(QFile::link(target, link));
    StoreFixture f;
    f.open(link);
    f.showRecord(2);
    f.store.Delete();
    // Record 2 is missing, and the eleven stray bytes have gone too: the copy written over the
    // file is shorter than the old content, which must not show behind it.
    QCOMPARE(fileBytes(target),
             original[0].bytes().toByteArray() + original[2].bytes().toByteArray() + original[3].bytes().toByteArray());
    // The link must still be one. A rename onto it would have left a plain file here and the old
    // content in the target.
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(!QFile::exists(here.filePath(QStringLiteral("~~Tmp~~.Tmp"))));
    // Question 2 was record 3 and has moved up to record 2, the number still shown.
    QCOMPARE(f.view.boxes[0], QStringLiteral("Question 2"));
    QVERIFY(f.dialogs.problems().isEmpty());
}

// A QCoreApplication is enough, since the view is made of strings and the dialogs are fakes; the
// tests run without a display.
QTEST_GUILESS_MAIN(tst_RecordStore)
#include "tst_recordstore.moc"
