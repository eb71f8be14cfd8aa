// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "digest.h"
#include "recordparser.h"
#include "recordwriter.h"
#include "scriptedrun.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

using namespace Results;

// Pins the exact bytes that RecordWriter::line() gives for start, end and certificate records,
// then feeds such lines through parseRecords() to show that nothing is lost on the way back. The
// expected strings fix key order, number format and escaping, so a change to any of these in the
// writer fails here first. Most cases take a scripted run and alter only the fields under test.
// The rest cover the bytes put before a record when a file's end is torn, the digest, and run ids.
// The tests share no state and can run in any order.
class tst_RecordWriter : public QObject
{
    Q_OBJECT

private slots:
    void startRecord();
    void finishedRun();
    void leftRun();
    void certificate();
    void controlCharacters();
    void bytesToAppend_data();
    void bytesToAppend();
    void roundTrip();
    void practiceRun();
    void digest();
    void runId();
};

void tst_RecordWriter::startRecord()
{
    QCOMPARE(RecordWriter::line(ScriptedRun::start()),
             QByteArray(R"({"v":1,"kind":"start","run":"0123456789abcdef0123456789abcdef",)"
                        R"("at":"2026-12-26T07:01:02.345Z","offset":60,)"
                        R"("account":"alice","fullName":"Alice \"Al\" Liddell","host":"lab-07",)"
                        R"("test":{"file":"/home/t/tests/fractions.txt","title":"Fractions, part 1",)"
                        R"("digest":"00112233445566778899aabbccddeeff"},"questions":40,"chosen":2})"
                        "\n"));
}

// The two clock times lie 4 min 7.125 s apart, which is the elapsed value 247.125. One right
// answer out of 2 chosen gives score 1 and percent 50, although the test file holds 40 questions.
void tst_RecordWriter::finishedRun()
{
    QCOMPARE(RecordWriter::line(ScriptedRun::finish()),
             QByteArray(R"({"v":1,"kind":"finish","run":"0123456789abcdef0123456789abcdef",)"
                        R"("account":"alice","fullName":"Alice \"Al\" Liddell","host":"lab-07",)"
                        R"("test":{"file":"/home/t/tests/fractions.txt","title":"Fractions, part 1",)"
                        R"("digest":"00112233445566778899aabbccddeeff"},)"
                        R"("start":"2026-12-26T07:01:02.345Z","startOffset":60,)"
                        R"("end":"2026-12-26T07:05:09.470Z","endOffset":60,"elapsed":247.125,)"
                        R"("questions":40,"chosen":2,"asked":[)"
                        R"({"record":7,"rotation":2,"first":3,"answer":1,"right":false,"picks":2,"seconds":4.210},)"
                        R"({"record":12,"rotation":0,"first":1,"answer":0,"right":true,"picks":1,"seconds":0.950}],)"
                        R"("score":1,"percent":50,"grade":"F"})"
                        "\n"));
}

void tst_RecordWriter::leftRun()
{
    EndRecord e = ScriptedRun::finish();
    e.outcome = EndRecord::Outcome::Left;
    e.end.offsetMinutes = 120; // the clocks changed during the run
    // The end time is left at 07:05:09.470, yet the line must say 0.005: elapsed is written from
    // this millisecond count, not worked out from the two clock times.
    e.elapsedMs = 5;
    // A question shown but never answered. The zeros for first and answer and the -1 for its time
    // must come out as null. An answer of 0 is not null in itself: finishedRun() expects
    // "answer":0 for record 12, which was picked.
    e.asked = {{3, 1, 0, 0, false, 0, -1}};
    // Percent and grade still hold the finished run's values here. The expected ending goes
    // straight from score to "after":1, so a run that was left must be written without them.
    e.score = 0;
    const QByteArray line = RecordWriter::line(e);
    QVERIFY2(line.startsWith(R"({"v":1,"kind":"left",)"), line);
    QVERIFY2(
        line.endsWith(R"("end":"2026-12-26T07:05:09.470Z","endOffset":120,"elapsed":0.005,)"
                      R"("questions":40,"chosen":2,"asked":[)"
                      R"({"record":3,"rotation":1,"first":null,"answer":null,"right":false,"picks":0,"seconds":null}],)"
                      R"("score":0,"after":1})"
                      "\n"),
        line);
}

void tst_RecordWriter::certificate()
{
    // An offset west of UTC is written with its minus sign, while the time itself stays in UTC.
    CertificateRecord c{
        ScriptedRun::Id, {ScriptedRun::utc("2026-12-26T07:06:00.000Z"), -300}, QStringLiteral("Zoë \\ Ünal")};
    QCOMPARE(RecordWriter::line(c),
             QByteArray(R"({"v":1,"kind":"certificate","run":"0123456789abcdef0123456789abcdef",)"
                        R"("at":"2026-12-26T07:06:00.000Z","offset":-300,)"
                        "\"name\":\"Zo\xc3\xab \\\\ \xc3\x9cnal\"}\n"));
}

void tst_RecordWriter::controlCharacters()
{
    // A line break or NUL inside a text would split the record where a reader resynchronises.
    CertificateRecord c{ScriptedRun::Id, {}, QString::fromUtf8("a\nb\rc\td", 7) + QChar(0) + QChar(1) + QChar(0x1f)};
    const QByteArray line = RecordWriter::line(c);
    QVERIFY2(line.endsWith(R"("name":"a\nb\rc\td\u0000\u0001\u001f"})"
                           "\n"),
             line);
    // The loop stops one short of the end, since the final byte is the line break that ends the
    // record. Without the cast, bytes from 0x80 up would count as negative where char is signed.
    for (qsizetype i = 0; i + 1 < line.size(); ++i)
        QVERIFY(static_cast<unsigned char>(line[i]) >= 0x20);
}

// Qt Test runs this first and calls bytesToAppend() once per row. A line break goes before the
// record unless the file is empty or already ends in one, so a torn record spoils only its own
// line.
void tst_RecordWriter::bytesToAppend_data()
{
    QTest::addColumn<QByteArray>("fileEnd"); // empty: an empty file
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("empty file") << QByteArray() << QByteArray("{}\n");
    QTest::newRow("after a whole record") << QByteArray("\n") << QByteArray("{}\n");
    QTest::newRow("after a torn record") << QByteArray("x") << QByteArray("\n{}\n");
    // Built by count, because QByteArray("\0") would stop at the NUL and be empty, repeating the
    // first row.
    QTest::newRow("after NUL bytes") << QByteArray(1, '\0') << QByteArray("\n{}\n");
}

void tst_RecordWriter::bytesToAppend()
{
    QFETCH(QByteArray, fileEnd);
    const std::optional<char> last = fileEnd.isEmpty() ? std::nullopt : std::optional<char>(fileEnd.back());
    QTEST(RecordWriter::bytesToAppend("{}\n", last), "expected");
}

void tst_RecordWriter::roundTrip()
{
    const CertificateRecord c{
        ScriptedRun::Id, {ScriptedRun::utc("2026-12-26T07:06:00.000Z"), 330}, QStringLiteral("\"Ann\"\n")};
    EndRecord left = ScriptedRun::finish();
    left.outcome = EndRecord::Outcome::Left;
    // This drops record 12, the one answered rightly, so the score has to fall from 1 to 0 with
    // it.
    left.asked.pop_back();
    left.score = 0;
    // A left run's line carries neither percent nor grade, so values kept here could not come back
    // from the parser and the comparison below would fail.
    left.percent = 0;
    left.grade.clear();
    // E on the last question: every question chosen was asked, and the run still ended early.
    EndRecord leftOnLast = left;
    leftOnLast.asked = ScriptedRun::finish().asked;
    leftOnLast.score = ScriptedRun::finish().score;
    QCOMPARE(int(leftOnLast.asked.size()), leftOnLast.chosen);
    const QByteArray bytes = RecordWriter::line(ScriptedRun::start()) + RecordWriter::line(ScriptedRun::finish()) +
                             RecordWriter::line(left) + RecordWriter::line(leftOnLast) + RecordWriter::line(c);
    const ParsedRecords parsed = parseRecords(bytes);
    QCOMPARE(parsed.damaged, 0);
    QCOMPARE(parsed.starts.size(), size_t(1));
    QVERIFY(parsed.starts[0] == ScriptedRun::start());
    // Finished and left runs share one list, in the order of their lines.
    QCOMPARE(parsed.ends.size(), size_t(3));
    QVERIFY(parsed.ends[0] == ScriptedRun::finish());
    QVERIFY(parsed.ends[1] == left);
    QVERIFY(parsed.ends[2] == leftOnLast);
    QCOMPARE(parsed.certificates.size(), size_t(1));
    QVERIFY(parsed.certificates[0] == c);
}

// A second go at the questions missed is written in a later version than the ordinary runs,
// which a reader of version 1 skips; this reader takes it back with its mark and its first run.
void tst_RecordWriter::practiceRun()
{
    StartRecord start = ScriptedRun::start();
    start.practice = true;
    start.practiceOf = QStringLiteral("ffeeddccbbaa99887766554433221100");
    EndRecord end = ScriptedRun::finish();
    end.practice = true;
    end.practiceOf = start.practiceOf;
    CertificateRecord c{ScriptedRun::Id, {ScriptedRun::utc("2026-12-26T07:06:00.000Z"), 60}, QStringLiteral("Ann")};
    c.practice = true;
    const QByteArray lead = R"({"v":2,"kind":"%1","run":"0123456789abcdef0123456789abcdef","practice":true)";
    // replace() changes the array it is called on, so each check works on its own copy of lead.
    QVERIFY(RecordWriter::line(start).startsWith(QByteArray(lead).replace("%1", "start") +
                                                 R"(,"of":"ffeeddccbbaa99887766554433221100",)"));
    QVERIFY(RecordWriter::line(end).startsWith(QByteArray(lead).replace("%1", "finish") + ','));
    QVERIFY(RecordWriter::line(c).startsWith(QByteArray(lead).replace("%1", "certificate") + ','));
    QVERIFY(PracticeFormatVersion > FormatVersion);

    const ParsedRecords parsed =
        parseRecords(RecordWriter::line(start) + RecordWriter::line(end) + RecordWriter::line(c));
    QCOMPARE(parsed.damaged, 0);
    // Version 2 lines must not be counted as too new for this reader.
    QCOMPARE(parsed.laterVersion, 0);
    QCOMPARE(parsed.starts.size(), size_t(1));
    QVERIFY(parsed.starts[0] == start);
    QCOMPARE(parsed.ends.size(), size_t(1));
    QVERIFY(parsed.ends[0] == end);
    QCOMPARE(parsed.certificates.size(), size_t(1));
    QVERIFY(parsed.certificates[0] == c);
}

void tst_RecordWriter::digest()
{
    // XXH3-128 of nothing, in its canonical (big-endian) form.
    QCOMPARE(Digest::of({}), QStringLiteral("99aa06d3014798d86001c324468d497f"));
    Digest d;
    // Adding the text in pieces must give the same digest as hashing it whole.
    d.add("ab");
    d.add("c");
    QCOMPARE(d.hex(), Digest::of("abc"));
    QVERIFY(Digest::of("abc") != Digest::of("abd"));
    QCOMPARE(Digest::of("abc").size(), 32);
}

void tst_RecordWriter::runId()
{
    const QString a = RecordWriter::newRunId();
    QCOMPARE(a.size(), 32);
    // In this pattern $ would also match before a closing line break; the length check above rules
    // that out.
    QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(a).hasMatch());
    QVERIFY(a != RecordWriter::newRunId());
    // Two generators with the same seed must yield the same id, so the id depends on nothing but
    // the generator passed in.
    QRandomGenerator seeded(7), again(7);
    QCOMPARE(RecordWriter::newRunId(&seeded), RecordWriter::newRunId(&again));
    // Leading zeros are kept: every id has all its digits.
    QRandomGenerator zeros(0);
    // About one id in 16 starts with a zero, so some 12 of 200 would come out short if zeros were
    // dropped. The fixed seed makes every run of the test draw the same ids.
    for (int i = 0; i < 200; ++i)
        QCOMPARE(RecordWriter::newRunId(&zeros).size(), 32);
}

QTEST_APPLESS_MAIN(tst_RecordWriter)
#include "tst_recordwriter.moc"
