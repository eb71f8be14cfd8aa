// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakefilesystem.h"
#include "partlyreadfile.h"
#include "recordjournal.h"
#include "recordreader.h"
#include "testfilebuilder.h"

#include <QTemporaryDir>
#include <QTest>

// The one reader of a test file's records: what it counts, what it reads, and its words.
class tst_RecordReader : public QObject
{
    Q_OBJECT
private slots:
    // If the folder could not be made, Qt Test stops here and runs none of the other tests, which
    // write into it.
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void counts_data();
    void counts();
    void readsAtMost_data();
    void readsAtMost();
    void fewerBytesThanItsLength_data();
    void fewerBytesThanItsLength();
    void notOpened();
    void opening_data();
    void opening();
    void tooLarge_data();
    void tooLarge();

private:
    QTemporaryDir m_dir;
};

// The header counts as a record, so a file is too short only when not even one whole record fits.
// Bytes after the last whole record are left out of the count and reported by notWhole().
void tst_RecordReader::counts_data()
{
    QTest::addColumn<qint64>("length");
    QTest::addColumn<qint64>("records");
    QTest::addColumn<QString>("tooShort");
    QTest::addColumn<QString>("notWhole"); // empty: the reader has nothing to say of the end

    constexpr qint64 R = TestRecord::RecordLength;
    QTest::newRow("empty") << qint64(0) << qint64(0) << "the file is 0 bytes long, too short for the header record"
                           << QString();
    // Five bytes are both too short for a header and no whole number of records, so each message
    // has something to say.
    QTest::newRow("a part of the header")
        << qint64(5) << qint64(0) << "the file is 5 bytes long, too short for the header record"
        << "the file is 5 bytes long, not a whole number of 1382-byte records; the last 5 bytes are ignored";
    QTest::newRow("whole records") << 3 * R << qint64(3) << QString() << QString();
    QTest::newRow("one byte over")
        << R + 1 << qint64(1) << QString()
        << "the file is 1383 bytes long, not a whole number of 1382-byte records; the last 1 bytes are ignored";
    // 2 * 1382 - 1 = 2763 bytes hold one whole record and 1381 bytes over, the longest remainder
    // there can be.
    QTest::newRow("one byte short of two") << 2 * R - 1 << qint64(1) << QString()
                                           << "the file is 2763 bytes long, not a whole number of 1382-byte "
                                              "records; the last 1381 bytes are ignored";
}

void tst_RecordReader::counts()
{
    QFETCH(qint64, length);
    QFETCH(qint64, records);
    QFETCH(QString, tooShort);
    QFETCH(QString, notWhole);

    const QString path = m_dir.filePath(QStringLiteral("counted.txt"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(out.write(QByteArray(length, ' ')), length);
    // Closing flushes the bytes, so that the reader opened next sees the full length.
    out.close();

    RecordReader reader(systemFileSystem(), path);
    QVERIFY(reader.isOpen());
    QCOMPARE(reader.length(), length);
    QCOMPARE(reader.records(), records);
    QCOMPARE(reader.trailingBytes(), length - records * TestRecord::RecordLength);
    // An empty expectation means the message does not apply to this length, so it is not asked
    // for.
    if (!tooShort.isEmpty())
        QCOMPARE(reader.tooShort(), tooShort);
    if (!notWhole.isEmpty())
        QCOMPARE(reader.notWhole(), notWhole);
    const RecordBytes read = reader.read(RecordReader::MaxRecords);
    // Bytes over at the end are no reading problem: read() gives the whole records and leaves its
    // problem empty.
    QVERIFY(read.problem.isEmpty());
    QCOMPARE(read.count(), records);
}

void tst_RecordReader::readsAtMost_data()
{
    QTest::addColumn<qint64>("max");
    QTest::addColumn<qint64>("count");

    QTest::newRow("all") << RecordReader::MaxRecords << qint64(5);
    // A negative maximum reads nothing, as zero does.
    QTest::newRow("below none") << qint64(-1) << qint64(0);
    QTest::newRow("fewer") << qint64(2) << qint64(2);
    QTest::newRow("exactly") << qint64(5) << qint64(5);
    QTest::newRow("more than there are") << qint64(9) << qint64(5);
    QTest::newRow("none") << qint64(0) << qint64(0);
}

void tst_RecordReader::readsAtMost()
{
    QFETCH(qint64, max);
    QFETCH(qint64, count);

    const auto records = numberedTest(4);
    // Four questions and the header make five records, and the four bytes of "tail" must not turn
    // up as a sixth. The given length covers the whole content, so only max limits the read.
    PartlyReadFile file(joined(records) + "tail", joined(records).size() + 4, false, 1000);
    RecordReader reader(file);
    const RecordBytes read = reader.read(max);
    QVERIFY(read.problem.isEmpty());
    QCOMPARE(read.count(), count);
    // RecordBytes counts its records from 1, the vector from 0.
    for (qint64 k = 1; k <= count; ++k)
        QVERIFY(read.record(k) == records[k - 1]);
}

void tst_RecordReader::fewerBytesThanItsLength_data()
{
    QTest::addColumn<qint64>("given");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("problem");

    constexpr qint64 R = TestRecord::RecordLength;
    // The five records take 6910 bytes, of which 2 * 1382 + 700 = 3464 arrive. Two records are
    // whole, and the 700 bytes of the third are dropped.
    QTest::newRow("ends inside record 3")
        << 2 * R + 700 << false << qint64(2)
        << "the file ended after 3464 of its 6910 bytes; it may have been changed while it was read";
    // The bytes stop right at the end of record 4, so no part is lost; the error still has to be
    // reported along with the four good records.
    QTest::newRow("fails after record 4")
        << 4 * R << true << qint64(4) << "the file could not be read from here on: Input/output error";
}

void tst_RecordReader::fewerBytesThanItsLength()
{
    QFETCH(qint64, given);
    QFETCH(bool, fails);
    QFETCH(qint64, count);
    QFETCH(QString, problem);

    const auto records = numberedTest(4);
    PartlyReadFile file(joined(records), given, fails, 1000);
    RecordReader reader(file);
    // The count comes from the file's length, so it is 5 before anything is read, however few
    // bytes then arrive.
    QCOMPARE(reader.records(), 5);
    const RecordBytes read = reader.read(RecordReader::MaxRecords);
    QCOMPARE(read.count(), count);
    QCOMPARE(read.bytes.size(), count * TestRecord::RecordLength); // whole records only
    QCOMPARE(read.problem, problem);
    QVERIFY(read.record(count) == records[count - 1]);

    // A record at a time, the same records and the same words.
    PartlyReadFile again(joined(records), given, fails, 1000);
    // A second file and reader are needed, because the first pair has already been read to its
    // stopping point.
    RecordReader oneByOne(again);
    TestRecord r;
    qint64 got = 0;
    // next() returns false both at an ordinary end and at a failure; problem() tells them apart
    // afterwards. recordNumber() is the number of the record just given, counted from 1.
    while (oneByOne.next(r)) {
        ++got;
        QVERIFY(r == records[got - 1]);
        QCOMPARE(oneByOne.recordNumber(), got);
    }
    QCOMPARE(got, count);
    QCOMPARE(oneByOne.problem(), problem);
}

void tst_RecordReader::notOpened()
{
    RecordReader absent(systemFileSystem(), m_dir.filePath(QStringLiteral("missing.txt")));
    QVERIFY(!absent.isOpen());
    QCOMPARE(absent.openProblem(), QStringLiteral("the file does not exist"));
    // Reading without an open file is allowed and gives no records.
    QCOMPARE(absent.read(RecordReader::MaxRecords).count(), 0);

    RecordReader folder(systemFileSystem(), m_dir.path());
    QVERIFY(!folder.isOpen());
    QCOMPARE(folder.openProblem(), QStringLiteral("the file is not a regular file"));
}

// A note is refused or shown as the caller asks, but a writer's lock always refuses, since the
// file may be changing at that moment.
void tst_RecordReader::opening_data()
{
    QTest::addColumn<QString>("beside"); // "note": an interrupted save's; "lock": an editor writing
    QTest::addColumn<bool>("showNote");  // RecordReader::Note::Show
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("problem"); // openProblem(), or noteStanding() when opened
    const QString interrupted = QStringLiteral(
        "the editor stopped while it saved record 3 of this file; open the file in the editor once to put that "
        "record back");
    const QString saving = QStringLiteral("the editor is saving this file right now; try again in a moment");
    QTest::newRow("nothing") << QString() << false << true << QString();
    QTest::newRow("a note, refused") << "note" << false << false << interrupted;
    QTest::newRow("a note, shown") << "note" << true << true << interrupted;
    QTest::newRow("a writer, refused") << "lock" << false << false << saving;
    // Note::Show lets a standing note pass and nothing else, so the lock still keeps the reader
    // out.
    QTest::newRow("a writer, not shown either") << "lock" << true << false << saving;
    QTest::newRow("an open failure") << "fail" << false << false << "the file cannot be opened: Permission denied";
}

// Every reader opens a test file as the runner's load does, through the file system it is handed.
void tst_RecordReader::opening()
{
    QFETCH(QString, beside);
    QFETCH(bool, showNote);
    QFETCH(bool, opened);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("test.txt"));
    QVERIFY(writeTestFile(path, numberedTest(3)));
    FakeFileSystem files;
    if (beside == u"note") {
        RecordJournal::Entry entry;
        // Two records in, so this is the note of record 3, the number the expected message names.
        // The old length is the file's own: the header and three questions.
        entry.offset = 2 * TestRecord::RecordLength;
        entry.oldLength = 4 * TestRecord::RecordLength;
        entry.oldBytes = QByteArray(TestRecord::RecordLength, 'x');
        // Lives only inside this branch, so the note is closed and on disk before the reader looks
        // for it.
        QFile note(RecordJournal::pathFor(path));
        QVERIFY(note.open(QIODevice::WriteOnly));
        QVERIFY(note.write(RecordJournal::encode(entry)) > 0);
    } else if (beside == u"lock") {
        // The fake file system plays the editor that holds the lock, so no second handle is
        // needed.
        files.holdLock(QStringLiteral("test.txt"), LockKind::Exclusive);
    } else if (beside == u"fail") {
        // Only the next open for reading fails, so this has to be set up before the reader is
        // made; the error's text ends the expected message.
        files.failNext(FileCall::OpenToRead, EACCES);
    }
    RecordReader reader(files, path, showNote ? RecordReader::Note::Show : RecordReader::Note::Refuse);
    QCOMPARE(reader.isOpen(), opened);
    // The same column serves both cases: the note's message if the file opened, the reason for
    // refusal if it did not.
    QCOMPARE(opened ? reader.noteStanding() : reader.openProblem(), problem);
    // A note that is shown holds nothing back; the header and all three questions can still be
    // read.
    if (opened)
        QCOMPARE(reader.read(RecordReader::MaxRecords).count(), 4);
}

void tst_RecordReader::tooLarge_data()
{
    QTest::addColumn<qint64>("length");
    QTest::addColumn<bool>("tooLarge");
    constexpr qint64 R = TestRecord::RecordLength;
    QTest::newRow("the largest test") << RecordReader::MaxRecords * R << false;
    // R - 1 bytes over do not make another record, so the file still counts as one of MaxRecords
    // and is not too large.
    QTest::newRow("the largest test and a part") << RecordReader::MaxRecords * R + R - 1 << false;
    QTest::newRow("one record more") << (RecordReader::MaxRecords + 1) * R << true;
    // The first factor is a qint64 so that the product is worked out in 64 bits;
    // 10,000,000,000,000 does not fit in an int.
    QTest::newRow("10 TB") << qint64(10) * 1000 * 1000 * 1000 * 1000 << true;
}

// A file of more records than any test holds is said to be, and no read goes past the largest
// test; the sparse file costs no disk and the reader no memory.
void tst_RecordReader::tooLarge()
{
    QFETCH(qint64, length);
    QFETCH(bool, tooLarge);
    const QString path = m_dir.filePath(QStringLiteral("sparse.txt"));
    {
        // The inner block closes the file before the reader opens it by the same path.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The test depends on a length that some file systems do not allow, so a failure to resize
        // skips the row and does not fail it.
        if (!f.resize(length))
            QSKIP("this file system cannot hold a sparse file that long");
    }
    RecordReader reader(systemFileSystem(), path);
    QVERIFY(reader.isOpen());
    QCOMPARE(reader.tooLarge(), tooLarge);
    // The message counts questions, so the header is taken off: 10 TB hold 7235890014 whole
    // records, which makes 7235890013 questions.
    if (tooLarge)
        QCOMPARE(reader.tooMany(), QStringLiteral("the file holds %1 question records; the runner loads at most 32766")
                                       .arg(length / TestRecord::RecordLength - 1));
    TestRecord r;
    qint64 read = 0;
    // The bound lies two above the limit, so a reader that ignored the limit would be caught by
    // the count below without going through the whole 10 TB.
    while (read < RecordReader::MaxRecords + 2 && reader.next(r))
        ++read;
    QCOMPARE(read, std::min(RecordReader::MaxRecords, length / TestRecord::RecordLength));
    // Having stopped at the limit the reader stays there, and read() gives nothing more either,
    // though in the larger files there are records left.
    QVERIFY(!reader.next(r));
    QCOMPARE(reader.read(10).count(), 0);
    QFile::remove(path);
}

QTEST_APPLESS_MAIN(tst_RecordReader)
#include "tst_recordreader.moc"
