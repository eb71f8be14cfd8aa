// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "partlyreadfile.h"
#include "recordreader.h"
#include "testfilebuilder.h"

#include <QTemporaryDir>
#include <QTest>

// The one reader of a test file's records: what it counts, what it reads, and its words.
class tst_RecordReader : public QObject
{
    Q_OBJECT
private slots:
    // Runs before the tests; when a check in initTestCase fails, Qt Test runs none of the others,
    // so they can rely on the folder.
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void counts_data();
    void counts();
    void readsAtMost_data();
    void readsAtMost();
    void fewerBytesThanItsLength_data();
    void fewerBytesThanItsLength();
    void notOpened();

private:
    QTemporaryDir m_dir;
};

// The two text columns are separate because a file can be too short and still end evenly: 0 bytes
// is no header record, yet it is a whole number of records. Five bytes fails on both counts.
void tst_RecordReader::counts_data()
{
    QTest::addColumn<qint64>("length");
    QTest::addColumn<qint64>("records");
    QTest::addColumn<QString>("tooShort");
    QTest::addColumn<QString>("notWhole"); // empty: the reader has nothing to say of the end

    constexpr qint64 R = TestRecord::RecordLength;
    QTest::newRow("empty") << qint64(0) << qint64(0) << "the file is 0 bytes long, too short for the header record"
                           << QString();
    QTest::newRow("a part of the header")
        << qint64(5) << qint64(0) << "the file is 5 bytes long, too short for the header record"
        << "the file is 5 bytes long, not a whole number of 1382-byte records; the last 5 bytes are ignored";
    QTest::newRow("whole records") << 3 * R << qint64(3) << QString() << QString();
    QTest::newRow("one byte over")
        << R + 1 << qint64(1) << QString()
        << "the file is 1383 bytes long, not a whole number of 1382-byte records; the last 1 bytes are ignored";
    // 2 * 1382 - 1 = 2763 bytes: one whole record and 1381 bytes left over, the longest tail that
    // can still be ignored.
    QTest::newRow("one byte short of two") << 2 * R - 1 << qint64(1) << QString()
                                           << "the file is 2763 bytes long, not a whole number of 1382-byte "
                                              "records; the last 1381 bytes are ignored";
}

// Makes a file of nothing but spaces, since the counts depend on the length alone, and compares
// what the reader says before and after reading.
void tst_RecordReader::counts()
{
    QFETCH(qint64, length);
    QFETCH(qint64, records);
    QFETCH(QString, tooShort);
    QFETCH(QString, notWhole);

    const QString path = m_dir.filePath(QStringLiteral("counted.txt"));
    QFile out(path);
    // Each row writes the same path, so the previous row's bytes have to go or the length would be
    // wrong.
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(out.write(QByteArray(length, ' ')), length);
    // Closing flushes the buffered bytes; the reader opens the file by its path and would
    // otherwise see a shorter one.
    out.close();

    RecordReader reader(path);
    QVERIFY(reader.isOpen());
    QCOMPARE(reader.length(), length);
    QCOMPARE(reader.records(), records);
    // For 2763 bytes and 1 record this expects 1381; for 5 bytes and no record, all 5.
    QCOMPARE(reader.trailingBytes(), length - records * TestRecord::RecordLength);
    if (!tooShort.isEmpty())
        QCOMPARE(reader.tooShort(), tooShort);
    if (!notWhole.isEmpty())
        QCOMPARE(reader.notWhole(), notWhole);
    // Even a file too short for the header reads without a problem: it simply gives 0 records.
    const RecordBytes read = reader.read();
    QVERIFY(read.problem.isEmpty());
    QCOMPARE(read.count(), records);
}

void tst_RecordReader::readsAtMost_data()
{
    QTest::addColumn<qint64>("max");
    QTest::addColumn<qint64>("count");

    // -1 means no limit, while 0 is a real limit that gives no records.
    QTest::newRow("all") << qint64(-1) << qint64(5);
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
    // Five records, the header and four questions, then 4 bytes that belong to none. A read gives
    // at most 1000 bytes, less than the 1382 of a record, so the reader has to join several reads
    // to fill one.
    PartlyReadFile file(joined(records) + "tail", joined(records).size() + 4, false, 1000);
    RecordReader reader(file);
    const RecordBytes read = reader.read(max);
    QVERIFY(read.problem.isEmpty());
    QCOMPARE(read.count(), count);
    // Records are numbered from 1 in what was read but from 0 in the list they were built from.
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
    // 2 * 1382 + 700 = 3464 bytes arrive: records 1 and 2 are kept, and the 700 bytes of record 3
    // are dropped.
    QTest::newRow("ends inside record 3")
        << 2 * R + 700 << false << qint64(2)
        << "the file ended after 3464 of its 6910 bytes; it may have been changed while it was read";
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
    // The count comes from the length the file claims, 6910 / 1382 = 5, and not from the bytes it
    // will later give.
    QCOMPARE(reader.records(), 5);
    const RecordBytes read = reader.read();
    QCOMPARE(read.count(), count);
    QCOMPARE(read.bytes.size(), count * TestRecord::RecordLength); // whole records only
    QCOMPARE(read.problem, problem);
    // The last whole record must be intact, although the reading stopped right after it or inside
    // the next.
    QVERIFY(read.record(count) == records[count - 1]);
}

void tst_RecordReader::notOpened()
{
    RecordReader absent(m_dir.filePath(QStringLiteral("missing.txt")));
    QVERIFY(!absent.isOpen());
    QCOMPARE(absent.openProblem(), QStringLiteral("the file does not exist"));
    // Reading without an open file is allowed and gives no records.
    QCOMPARE(absent.read().count(), 0);

    // A folder exists, so it must be told apart from an absent file by its own message.
    RecordReader folder(m_dir.path());
    QVERIFY(!folder.isOpen());
    QCOMPARE(folder.openProblem(), QStringLiteral("the file is not a regular file"));
}

QTEST_APPLESS_MAIN(tst_RecordReader)
#include "tst_recordreader.moc"
