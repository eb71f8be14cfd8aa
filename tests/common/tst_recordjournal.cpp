// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The note of a record written in place: only a whole one is read, and the runner's load
// neither reads while a writer holds the file nor loads a file whose note stands.
#include "filesystem.h"
#include "recordjournal.h"
#include "testfile.h"
#include "testfilebuilder.h"
#include "testsystem.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int L = TestRecord::RecordLength;

// True only if every byte was taken; an earlier file of that name is emptied first.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Builds the note as it stands before record k is written over, from the file's content at that
// time. Records count from 1 with the header as the first, so record 3 starts at 2 * 1382 = 2764.
// For a record past the end, mid() gives whatever partial bytes are there, or none.
RecordJournal::Entry savedRecord(const QByteArray& file, qint64 k)
{
    RecordJournal::Entry e;
    e.offset = TestRecord::offsetOf(k);
    e.oldLength = file.size();
    e.oldBytes = file.mid(e.offset, L);
    e.machineId = "machine";
    e.processId = 4242;
    return e;
}

} // namespace

class tst_RecordJournal : public QObject
{
    Q_OBJECT
private slots:
    void name();
    void roundTrip();
    void onlyAWholeNoteIsRead();
    void restore_data();
    void restore();
    void load_data();
    void load();
    void loadWaitsForAWriter();
};

// The note lies in the test's own folder, under the file's full name with a dot before it and
// .journal after it.
void tst_RecordJournal::name()
{
    const QString note = RecordJournal::pathFor(QDir(QStringLiteral("/tests")).filePath(QStringLiteral("a.txt")));
    QCOMPARE(QFileInfo(note).fileName(), QStringLiteral(".a.txt.journal"));
    QCOMPARE(QFileInfo(note).absolutePath(), QStringLiteral("/tests"));
}

void tst_RecordJournal::roundTrip()
{
    const QByteArray file = joined(numberedTest(3));
    const RecordJournal::Entry e = savedRecord(file, 3);
    const auto back = RecordJournal::decode(RecordJournal::encode(e));
    QVERIFY(back);
    QCOMPARE(back->offset, e.offset);
    QCOMPARE(back->oldLength, e.oldLength);
    QCOMPARE(back->oldBytes, e.oldBytes);
    QCOMPARE(back->machineId, e.machineId);
    QCOMPARE(back->processId, e.processId);
    // The note holds an offset and no record number; 2764 has to lead back to record 3.
    QCOMPARE(RecordJournal::recordOf(*back), 3);
}

// A note cut anywhere, or with any byte changed, is incomplete: a crash while it was written.
void tst_RecordJournal::onlyAWholeNoteIsRead()
{
    const QByteArray note = RecordJournal::encode(savedRecord(joined(numberedTest(2)), 2));
    // Every proper beginning is tried, the empty one included; a failure prints the length that
    // was accepted.
    for (qsizetype n = 0; n < note.size(); ++n)
        QVERIFY2(!RecordJournal::decode(note.left(n)), qPrintable(QString::number(n)));
    for (qsizetype at = 0; at < note.size(); ++at) {
        QByteArray changed = note;
        // Flipping one bit makes sure the byte differs from what it was, whatever its value.
        changed[at] = char(changed[at] ^ 0x10);
        QVERIFY2(!RecordJournal::decode(changed), qPrintable(QString::number(at)));
    }
    // A whole note with one byte more is refused too, and so are zeros of the right length.
    QVERIFY(!RecordJournal::decode(note + '\0'));
    QVERIFY(!RecordJournal::decode(QByteArray(note.size(), '\0')));
}

// In each row "before" is the file the note was made from and "now" is what the interrupted save
// left. The file has four records, header included, so 2 is an existing record and 5 is one being
// added.
void tst_RecordJournal::restore_data()
{
    QTest::addColumn<QByteArray>("now");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("record");
    const QByteArray old = joined(numberedTest(3));
    QByteArray torn = old;
    // Zeroes bytes 512 to 1023 of the second record, leaving its beginning and its end as they
    // were.
    torn.replace(L + 512, 512, QByteArray(512, '\0'));
    QTest::newRow("torn record") << torn << old << 2;
    QTest::newRow("record written whole") << QByteArray(old).replace(L, 8, "Newbytes") << old << 2;
    // Record 5 starts at 4 * 1382 = 5528, just where the old file ended. The note has no old bytes
    // then, and restoring means cutting the file back to its old length.
    QTest::newRow("added record, zeros") << old + QByteArray(L, '\0') << old << 5;
    QTest::newRow("added record, longer only") << old + QByteArray(100, '\0') << old << 5;
    // The old file has 5531 bytes, so the note keeps "xyz" from offset 5528. Restoring has to put
    // those three bytes back and also cut the 6910 bytes to 5531.
    QTest::newRow("added over a partial record") << old + QByteArray(L, 'n') << old + "xyz" << 5;
}

void tst_RecordJournal::restore()
{
    QFETCH(QByteArray, now);
    QFETCH(QByteArray, before);
    QFETCH(int, record);
    RecordJournal::Entry e = savedRecord(before, record);
    QCOMPARE(RecordJournal::restore(now, e), before);
}

void tst_RecordJournal::load_data()
{
    QTest::addColumn<QByteArray>("note"); // "folder", "fifo": a folder or a FIFO under the note's name
    QTest::addColumn<QString>("refusal"); // the start of the load's reason; empty: loaded
    const QByteArray file = joined(numberedTest(3));
    const QByteArray note = RecordJournal::encode(savedRecord(file, 3));
    QTest::newRow("none") << QByteArray() << QString();
    QTest::newRow("whole note") << note
                                << QStringLiteral("the editor stopped while it saved record 3 of this file; open the "
                                                  "file in the editor once to put that record back");
    // The first 60 bytes do not decode, so the load goes on as if there were no note.
    QTest::newRow("note cut short") << note.left(60) << QString();
    // No editor makes them, so they stop no load (and a FIFO holds none).
    QTest::newRow("a folder under the note's name") << QByteArray("folder") << QString();
    // Opening a FIFO to read can block until someone writes to it, so a load that waited here
    // would hang the test.
    QTest::newRow("a FIFO under the note's name") << QByteArray("fifo") << QString();
}

void tst_RecordJournal::load()
{
    QFETCH(QByteArray, note);
    QFETCH(QString, refusal);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("test.txt"));
    QVERIFY(writeTestFile(file, numberedTest(3)));
    const QString notePath = RecordJournal::pathFor(file);
    // The words "folder" and "fifo" choose what to make under the note's name; other bytes are
    // written as the note itself, and an empty value leaves the name free.
    if (note == "folder")
        QVERIFY(QDir().mkdir(notePath));
    else if (note == "fifo")
        QCOMPARE(TestSystem::makeFifo(notePath), 0);
    else if (!note.isEmpty())
        QVERIFY(writeBytes(notePath, note));
    const TestFile::LoadResult loaded = TestFile::load(systemFileSystem(), file, CodePage());
    if (refusal.isEmpty()) {
        QVERIFY(loaded.content);
        QCOMPARE(loaded.content->questions.size(), 3);
        return;
    }
    // A refused load gives no content at all and exactly one problem, whose message need only
    // begin with the expected words.
    QVERIFY(!loaded.content);
    QCOMPARE(loaded.problems.size(), size_t(1));
    const QString expected = refusal.contains(u"%1") ? refusal.arg(notePath) : refusal;
    QVERIFY2(loaded.problems.front().message.startsWith(expected), qPrintable(loaded.problems.front().message));
}

// A writer's exclusive lock, held through an open file of its own (as another process's would
// be), keeps the load out until it is let go; another reader's shared lock does not.
void tst_RecordJournal::loadWaitsForAWriter()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("test.txt"));
    QVERIFY(writeTestFile(file, numberedTest(3)));
    int err = 0;
    auto writer = systemFileSystem().open(file, err);
    QVERIFY(writer);
    auto reader = systemFileSystem().open(file, err);
    QVERIFY(reader);

    QCOMPARE(reader->lock(LockKind::Shared, 0), 0);
    QVERIFY(TestFile::load(systemFileSystem(), file, CodePage()).content);
    // Shows that two handles opened by one process do shut each other out here. Without that the
    // refusal below could not be tested from a single process.
    QCOMPARE(writer->lock(LockKind::Exclusive, 0), FileSystem::LockHeld);
    // The shared lock must go first, or the writer could not get its exclusive one.
    QCOMPARE(reader->unlock(), 0);

    QCOMPARE(writer->lock(LockKind::Exclusive, 0), 0);
    const TestFile::LoadResult refused = TestFile::load(systemFileSystem(), file, CodePage());
    QVERIFY(!refused.content);
    QCOMPARE(refused.problems.front().message,
             QStringLiteral("the editor is saving this file right now; try again in a moment"));
    // Once the writer lets go the same file loads, so the refusal was about the moment and left
    // nothing behind.
    QCOMPARE(writer->unlock(), 0);
    QVERIFY(TestFile::load(systemFileSystem(), file, CodePage()).content);
}

QTEST_GUILESS_MAIN(tst_RecordJournal)
#include "tst_recordjournal.moc"
