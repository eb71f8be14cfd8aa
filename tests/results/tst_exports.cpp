// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "csvexport.h"
#include "digest.h"
#include "fakeowners.h"
#include "numbers.h"
#include "recordwriter.h"
#include "resultscommand.h"
#include "runbuilder.h"
#include "runcells.h"
#include "scriptedrun.h"
#include "testenv.h"
#include "testsystem.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimeZone>

#include <filesystem>

using namespace Results;

// Checks the exports of recorded runs, at the level of single cells and through the whole results
// command. The tests that need recorded runs build a Fixture, a temporary results folder of JSONL
// files with faked owners and accounts, and may add files or change owners before reading it. From
// there a test either takes collected() and calls the Csv functions directly, or runs command()
// and looks at its output, warnings, exit status and files written. Several tests do both and
// require the same text from each. RunColumn is declared a metatype here because runCells() passes
// it through a test data column.
Q_DECLARE_METATYPE(Results::RunColumn)

namespace {

// A finished run of the given answers (runbuilder.h), started at minute m of the day.
QByteArray finished(const QString& id, const QString& answers, int minute, const QString& title = "Fractions",
                    const QString& digest = "00112233445566778899aabbccddeeff")
{
    // The scripted run supplies what is not set below: alice as the learner, host lab-07 and an
    // offset of 60 minutes. A run of minute 2 thus starts at 08:02 UTC and is exported as
    // 09:02:00+01:00.
    EndRecord e = ScriptedRun::finish(id);
    e.test.title = title;
    e.test.digest = digest;
    e.asked = answersOf(answers);
    // Questions marked "." in the row are not in asked, so they count neither as chosen nor in the
    // percentage.
    e.chosen = int(e.asked.size());
    e.questions = e.chosen;
    e.score = 0;
    for (const AskedQuestion& q : e.asked)
        e.score += q.right;
    // Score, percent and grade must agree with the answers, because the reader recomputes them and
    // warns when they differ. "R1" gives 1 of 2, so 50 and F; "RR" gives 100 and A.
    e.percent = int(Numbers::percentHalfUp(e.score, e.chosen));
    e.grade = e.percent >= 90 ? "A" : "F";
    e.start.utcMs = ScriptedRun::utc("2026-12-26T08:00:00.000Z") + minute * 60000;
    // 125000 ms is the 00:02:05 that runs() expects in the time column. End and elapsedMs are set
    // together so that they tell the same length.
    e.end.utcMs = e.start.utcMs + 125000;
    e.elapsedMs = 125000;
    return RecordWriter::line(e);
}

QByteArray certificate(const QString& id, const QString& name)
{
    // The certificate is tied to its run by the run's id alone, so the id must be that of a run in
    // the same test data.
    return RecordWriter::line(CertificateRecord{id, {}, name});
}

bool write(const QString& path, const QByteArray& bytes)
{
    // Replaces whatever the file held. The mode is set to 0640 explicitly, whatever the mask,
    // because the reader warns about a results file with another mode; commandWarns() provokes
    // that warning with 0644.
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() &&
           f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
}

// alice took Fractions three times (50, 100, 0 per cent) and signed the second; bob once (50),
// left a second run and never ended a third; carol took the geography test.
struct Fixture
{
    // The folder is removed with the fixture, so each test, and each data row of it, starts from
    // fresh files.
    QTemporaryDir dir;
    OwnedFiles files;
    FakeAccounts accounts;
    QString folder() const { return dir.filePath("results"); }

    Fixture()
    {
        QDir(dir.path()).mkdir("results");
        // The scripted ending has two questions chosen and two asked. Cutting asked to one makes
        // it "left after 1 of 2", and the score becomes 0 because the question that remains was
        // answered wrong.
        EndRecord left = ScriptedRun::finish("b2");
        left.outcome = EndRecord::Outcome::Left;
        left.asked.resize(1);
        left.score = 0;
        left.test.title = "Fractions";
        // Only a start is written for b3, with no ending to follow, which is what the export calls
        // "not finished". The title is changed from the script's "Fractions, part 1" to the one
        // the finished runs carry; the digest is already the same.
        StartRecord never = ScriptedRun::start("b3");
        never.test.title = "Fractions";
        write(folder() + "/alice.jsonl", finished("a1", "R1", 1) + finished("a2", "RR", 2) +
                                             certificate("a2", "Alice L.") + finished("a3", "11", 3));
        write(folder() + "/bob.jsonl", finished("b1", "R1", 4) + RecordWriter::line(left) + RecordWriter::line(never));
        // The digest is that of the bytes "GEOGRAPHY", so commandByTestFile() can write a file
        // with just those bytes and have this run found by it.
        write(folder() + "/carol.jsonl", finished("c1", "R", 5, "Geography, maps", Digest::of("GEOGRAPHY")));
        // Every record names alice as its learner, so it is these owners that make runs bob's or
        // carol's. Bob's b2 and b3 carry the note "record says alice" for that reason.
        files.owners = {{"alice.jsonl", 1000}, {"bob.jsonl", 1001}, {"carol.jsonl", 1002}};
        // Bob's full name is a formula on purpose: wherever it is exported it must come out with
        // an apostrophe in front and its quotes doubled.
        accounts.known = {{1000, {"alice", "Alice Liddell"}},
                          {1001, {"bob", "=HYPERLINK(\"http://x\")"}},
                          {1002, {"carol", "Carol"}}};
    }

    // Reads the folder anew at each call, so files, owners and accounts changed by a test count
    // from the next call on. A Collected taken earlier does not follow such changes.
    Collected collected() { return collect(readFolder(folder(), files, accounts)); }

    // quorrel-convert results FOLDER args...
    int command(const QStringList& args, QString* out, QString* err = nullptr)
    {
        // Output goes to local strings first, so out and err are replaced and not appended to when
        // a test passes the same strings to several calls. The streams are flushed before the
        // strings are copied, or buffered text could be missing.
        QString o, e;
        QTextStream os(&o), es(&e);
        const int status = ResultsCommand::run(QStringList{folder()} + args, os, es, files, accounts);
        os.flush();
        es.flush();
        if (out)
            *out = o;
        if (err)
            *err = e;
        return status;
    }
};

std::vector<int> all(const Collected& c)
{
    // The exports take the runs to write as indexes into Collected::runs; this is the choice of
    // every run, finished or not.
    std::vector<int> out(c.runs.size());
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = int(i);
    return out;
}

} // namespace

// Qt Test calls the private slots as tests, and a slot named after another with _data added fills
// the table that the other is run with, once per row. QFETCH finds the columns by name, so a
// renamed column must be renamed in both.
class tst_Exports : public QObject
{
    Q_OBJECT

private slots:
    void text_data();
    void text();
    void spreadsheetReadsCells_data();
    void spreadsheetReadsCells();
    void figure_data();
    void figure();
    void gradebook_data();
    void gradebook();
    void gradebookByNameOnASharedAccount();
    void runs();
    void runCells_data();
    void runCells();
    void items();
    void commandMatchesLibrary();
    void commandByTestFile();
    void commandCountsPracticeWhenAsked();
    void commandWritesFile();
    void commandFormats_data();
    void commandFormats();
    void commandWarns();
    void ownersUnknownOnShare_data();
    void ownersUnknownOnShare();
    void exportMode_data();
    void exportMode();
    void commandRefuses_data();
    void commandRefuses();
};

namespace {

// A cell as a learner could write it, and the bytes the export writes for it.
struct CellCase
{
    // Names the row in text() and the failure in spreadsheetReadsCells(), so it should be
    // different for each case.
    const char* name;
    QString value;
    QString cell;
};

// One list for two tests: text() compares the exact bytes, spreadsheetReadsCells() checks that
// they read back properly. The latter matches row i of the file to case i, so a case must come to
// exactly one CSV row.
const std::vector<CellCase>& cellCases()
{
    // Two rules meet in these cases. A cell with a comma, semicolon, tab, quote or line break is
    // quoted, with inner quotes doubled; a cell that starts a formula, even behind blanks or with
    // a full-width sign, gets an apostrophe first. "=A1,B1" needs both and becomes "'=A1,B1"
    // inside quotes, while "a=b" needs neither.
    static const std::vector<CellCase> cases{
        {"plain", "Alice Liddell", "Alice Liddell"},
        {"empty", "", ""},
        {"comma", "Fractions, part 1", "\"Fractions, part 1\""},
        {"semicolon", "x;y", "\"x;y\""},
        {"formula between semicolons", "x;=1+1;y", "\"x;=1+1;y\""},
        {"tab inside", "a\tb", "\"a\tb\""},
        {"quote", "say \"hi\"", "\"say \"\"hi\"\"\""},
        {"line break", "a\nb", "\"a\nb\""},
        {"carriage return", "a\rb", "\"a\rb\""},
        {"formula", "=SUM(A1:A9)", "'=SUM(A1:A9)"},
        {"plus", "+1", "'+1"},
        {"minus", "-1+1", "'-1+1"},
        {"at", "@cmd", "'@cmd"},
        {"tab first", "\t=1", "\"'\t=1\""},
        {"space first", " =1+1", "' =1+1"},
        {"spaces and a line break first", "  \n=1+1", "\"'  \n=1+1\""},
        {"no-break space first", "\u00A0=1+1", "'\u00A0=1+1"},
        {"ideographic space first", "\u3000=1+1", "'\u3000=1+1"},
        {"zero-width space first", "\u200B=1+1", "'\u200B=1+1"},
        // (From UTF-8, a leading byte order mark would be dropped.)
        {"byte order mark first", QChar(0xFEFF) + QString("=1+1"), "'\uFEFF=1+1"},
        {"word joiner first", "\u2060+1", "'\u2060+1"},
        {"full-width equals", "\uFF1D1+1", "'\uFF1D1+1"},
        {"full-width plus", "\uFF0B1", "'\uFF0B1"},
        {"full-width minus", "\uFF0D1", "'\uFF0D1"},
        {"full-width at", "\uFF20cmd", "'\uFF20cmd"},
        {"small equals", "\uFE661+1", "'\uFE661+1"},
        {"formula with a comma", "=A1,B1", "\"'=A1,B1\""},
        {"formula with a semicolon", "=A1;B1", "\"'=A1;B1\""},
        {"formula sign inside", "a=b", "a=b"},
        {"blank then text", " a=b", " a=b"},
        {"not ASCII", "Zo\u00EB \u00DCnal", "Zo\u00EB \u00DCnal"},
    };
    return cases;
}

} // namespace

void tst_Exports::text_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("cell");
    for (const CellCase& c : cellCases())
        QTest::newRow(c.name) << c.value << c.cell;
}

void tst_Exports::text()
{
    QFETCH(QString, value);
    // QTEST compares with the value of the named column in the current row, here the expected
    // cell.
    QTEST(Csv::text(value), "cell");
}

void tst_Exports::spreadsheetReadsCells_data()
{
    QTest::addColumn<QString>("separator");
    QTest::newRow("comma") << ",";
    QTest::newRow("semicolon") << ";";
}

// Python's csv module splits as a spreadsheet program does. Every case is one line of the
// runs export (the cells the learner writes: the full name and certificate name), read
// with either separator: the same cells come back, and none of them, blanks trimmed and
// folded, starts a formula.
void tst_Exports::spreadsheetReadsCells()
{
    QFETCH(QString, separator);
    const QString python = QStandardPaths::findExecutable("python3");
    QUORREL_REQUIRE_SERVICE(!python.isEmpty(), "python3 is needed to read the CSV as a spreadsheet does");
    QTemporaryDir dir;
    // Each value stands twice in its row, once before the separator and once before the line end,
    // so that a cell is tried against both neighbours.
    QByteArray csv;
    for (const CellCase& c : cellCases())
        csv += (Csv::text(c.value) + separator + Csv::text(c.value) + QStringLiteral("\r\n")).toUtf8();
    QFile file(dir.filePath("cells.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size());
    // Closed before Python starts, so that the bytes still buffered are on disk when it reads
    // them.
    file.close();
    // newline='' leaves the line breaks inside quoted cells to the csv module. To spot a formula,
    // NFKC turns full-width and small signs into plain ones, then whitespace and format characters
    // (category Cf) are stripped, and the first character left is looked at. The reply is JSON,
    // which keeps cells with quotes, tabs and line breaks intact on the way back.
    const char* reader = R"(
import csv, json, sys, unicodedata
blanks = ''.join(chr(c) for c in range(0x110000) if chr(c).isspace() or unicodedata.category(chr(c)) == 'Cf')
rows = []
with open(sys.argv[1], newline='', encoding='utf-8') as f:
    for row in csv.reader(f, delimiter=sys.argv[2]):
        formula = [unicodedata.normalize('NFKC', cell).strip(blanks)[:1] in ('=', '+', '-', '@') for cell in row]
        rows.append({'cells': row, 'formula': any(formula)})
print(json.dumps(rows))
)";
    QProcess p;
    p.start(python, {"-c", reader, file.fileName(), separator});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    const QJsonArray rows = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    // A line break that was not quoted would split its row in two, so the count must hold before
    // rows are matched to cases by position.
    QCOMPARE(rows.size(), qsizetype(cellCases().size()));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const CellCase& c = cellCases()[size_t(i)];
        const QJsonObject row = rows.at(i).toObject();
        // The apostrophe is part of the text that is read back, so it is expected here for the
        // values that start a formula.
        const QString expected = Csv::startsFormula(c.value) ? u'\'' + c.value : c.value;
        // Exactly two cells: a separator left unquoted would give more, whichever of the two the
        // file is read with.
        QVERIFY2(row["cells"].toArray() == QJsonArray({expected, expected}), c.name);
        QVERIFY2(!row["formula"].toBool(), c.name);
    }
}

void tst_Exports::figure_data()
{
    // A double column cannot hold "no value", so NaN stands for it and figure() turns it into
    // nullopt before the call.
    QTest::addColumn<double>("value"); // NaN: not defined
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("undefined") << qQNaN() << 1 << "\u2013";
    QTest::newRow("a third") << 100.0 / 3 << 1 << "33.3";
    QTest::newRow("two thirds") << 200.0 / 3 << 1 << "66.7";
    // Unlike the text "-1+1", a negative figure gets no apostrophe, so a spreadsheet can still
    // calculate with it.
    QTest::newRow("negative stays a number") << -100.0 << 1 << "-100.0";
    // Rounded to one decimal, -0.01 would print as "-0.0"; the sign is expected to go with the
    // digits.
    QTest::newRow("no minus zero") << -0.01 << 1 << "0.0";
    QTest::newRow("coefficient") << 0.75 << 2 << "0.75";
}

void tst_Exports::figure()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QTEST(Csv::figure(qIsNaN(value) ? std::nullopt : std::optional<double>(value), decimals), "text");
}

void tst_Exports::gradebook_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("identity");
    QTest::addColumn<QString>("csv");
    QTest::addColumn<int>("withoutName");
    // One column per test after the two name columns. A learner without a finished run of a test
    // has an empty cell there, not a 0, which would read as a mark.
    const QString header = "username,full name,Fractions,\"Geography, maps\"\r\n";
    const QString bob = "bob,\"'=HYPERLINK(\"\"http://x\"\")\",50,\r\n";
    const QString carol = "carol,Carol,,100\r\n";
    // Alice's three runs score 50, 100 and 0 in order of time, so first, last and best each pick a
    // different one and cannot be mistaken for one another.
    QTest::newRow("first") << int(Csv::Choice::First) << int(Csv::Identity::Account)
                           << header + "alice,Alice Liddell,50,\r\n" + bob + carol << 0;
    QTest::newRow("last") << int(Csv::Choice::Last) << int(Csv::Identity::Account)
                          << header + "alice,Alice Liddell,0,\r\n" + bob + carol << 0;
    QTest::newRow("best") << int(Csv::Choice::Best) << int(Csv::Identity::Account)
                          << header + "alice,Alice Liddell,100,\r\n" + bob + carol << 0;
    // Only a2 has a certificate. The finished runs a1, a3, b1 and c1 are left out and counted,
    // which makes 4; b2 and b3 are not finished and do not count. The Geography column stays
    // although no row has a mark in it.
    QTest::newRow("by certificate name") << int(Csv::Choice::First) << int(Csv::Identity::CertificateName)
                                         << header + "alice,Alice L.,100,\r\n"
                                         << 4;
}

void tst_Exports::gradebook()
{
    QFETCH(int, choice);
    QFETCH(int, identity);
    Fixture f;
    const Collected c = f.collected();
    // The enums travel through the table as int and are cast back here.
    const Csv::Gradebook g = Csv::gradebook(c, all(c), Csv::Choice(choice), Csv::Identity(identity));
    QTEST(QString::fromUtf8(g.csv), "csv");
    QTEST(g.withoutName, "withoutName");
}

// One account the whole class signs in to: each name typed on a certificate is a learner of
// its own, never one credited with another's mark.
void tst_Exports::gradebookByNameOnASharedAccount()
{
    Fixture f;
    QVERIFY(write(f.folder() + "/lab.jsonl", finished("s1", "RR", 10) + certificate("s1", "Ann") +
                                                 finished("s2", "R1", 11) + certificate("s2", "Ben")));
    // Without this entry the file would belong to whoever runs the tests, and its runs would not
    // be found under the account lab below.
    f.files.owners["lab.jsonl"] = 1003;
    f.accounts.known[1003] = {"lab", "Class account"};
    const Collected c = f.collected();
    // Only the lab runs are handed over, so the header has no Geography column: the columns follow
    // the runs chosen, not everything collected.
    std::vector<int> lab;
    for (size_t i = 0; i < c.runs.size(); ++i)
        if (c.runs[i].account == u"lab")
            lab.push_back(int(i));
    QCOMPARE(lab.size(), size_t(2));
    // Each name has one run, so the three choices must agree. Were the runs joined by account,
    // best would give a single row of 100.
    for (Csv::Choice choice : {Csv::Choice::First, Csv::Choice::Last, Csv::Choice::Best})
        QCOMPARE(QString::fromUtf8(Csv::gradebook(c, lab, choice, Csv::Identity::CertificateName).csv),
                 "username,full name,Fractions\r\nlab,Ann,100\r\nlab,Ben,50\r\n");
}

void tst_Exports::runs()
{
    Fixture f;
    const Collected c = f.collected();
    const QStringList lines = QString::fromUtf8(Csv::runs(c, all(c))).split("\r\n");
    QCOMPARE(lines.size(), 1 + 7 + 1); // the header, seven runs, and after the last line break nothing
    QCOMPARE(lines[0], "account,full name,test,version,started,status,questions,right,percent,grade,time,"
                       "certificate name,host,file,file note");
    QVERIFY(lines.contains("alice,Alice Liddell,Fractions,00112233445566778899aabbccddeeff,2026-12-26T09:02:00+01:00,"
                           "finished,2,2,100,A,00:02:05,Alice L.,lab-07,alice.jsonl,"));
    // A run left early keeps its count of right answers and its time (247125 ms, cut to 00:04:07)
    // but has no percentage or grade.
    QVERIFY(lines.contains("bob,\"'=HYPERLINK(\"\"http://x\"\")\",Fractions,00112233445566778899aabbccddeeff,"
                           "2026-12-26T08:01:02+01:00,left after 1 of 2,2,0,,,00:04:07,,lab-07,bob.jsonl,"
                           "record says alice"));
    // With only a start recorded, the number of questions is known, and right, percent, grade,
    // time and certificate name are blank.
    QVERIFY(lines.contains("bob,\"'=HYPERLINK(\"\"http://x\"\")\",Fractions,00112233445566778899aabbccddeeff,"
                           "2026-12-26T08:01:02+01:00,not finished,2,,,,,,lab-07,bob.jsonl,record says alice"));
    QVERIFY(lines.back().isEmpty());
}

// One description of a run's cells for a file and for a person (in a locale of their own):
// the same blanks for runs without an ending, the same last certificate name, each in its form.
void tst_Exports::runCells_data()
{
    QTest::addColumn<QString>("run");
    QTest::addColumn<RunColumn>("column");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("screen");
    // Compared only for columns that are figures and for Started; in other rows the value has no
    // effect.
    QTest::addColumn<qint64>("sort");
    // The expected screen text is built by QLocale itself, so the test does not depend on how the
    // installed Qt writes a German short date. The offset of 3600 seconds is the run's own 60
    // minutes: 08:02 UTC is shown as 09:02.
    QTest::newRow("started") << "a2" << RunColumn::Started << "2026-12-26T09:02:00+01:00"
                             << QLocale(QLocale::German)
                                    .toString(QDateTime(QDate(2026, 12, 26), QTime(9, 2), QTimeZone(3600)),
                                              QLocale::ShortFormat)
                             << ScriptedRun::utc("2026-12-26T08:02:00.000Z");
    QTest::newRow("percent") << "a2" << RunColumn::Percent << "100"
                             << "100%" << qint64(100);
    // A blank sorts as -1, below a true 0, so runs without a percentage do not mix with those that
    // got nothing right.
    QTest::newRow("percent none") << "b2" << RunColumn::Percent << ""
                                  << "" << qint64(-1);
    QTest::newRow("time left") << "b2" << RunColumn::Time << "00:04:07"
                               << "00:04:07" << qint64(247125);
    QTest::newRow("time none") << "b3" << RunColumn::Time << ""
                               << "" << qint64(-1);
    QTest::newRow("right none") << "b3" << RunColumn::Right << ""
                                << "" << qint64(-1);
    QTest::newRow("state") << "b2" << RunColumn::State << "left after 1 of 2"
                           << "left after 1 of 2" << qint64(0);
    QTest::newRow("grade none") << "b3" << RunColumn::Grade << ""
                                << "" << qint64(0);
    QTest::newRow("certificate") << "a2" << RunColumn::Certificate << "Alice L."
                                 << "Alice L." << qint64(0);
    QTest::newRow("questions") << "a1" << RunColumn::Questions << "2"
                               << "2" << qint64(2);
}

void tst_Exports::runCells()
{
    QFETCH(QString, run);
    QFETCH(RunColumn, column);
    QFETCH(QString, file);
    QFETCH(QString, screen);
    QFETCH(qint64, sort);
    Fixture f;
    const Collected c = f.collected();
    // Looks the run up by its id, so the test does not depend on the order in which the runs are
    // collected. The check after the loop stops an unknown id from being used as an index.
    int i = 0;
    while (i < int(c.runs.size()) && c.runs[size_t(i)].id != run)
        ++i;
    QVERIFY(i < int(c.runs.size()));
    const RunCells forFile(c, QLocale::c(), RunCells::Reader::File);
    const RunCells forScreen(c, QLocale(QLocale::German), RunCells::Reader::Person);
    QCOMPARE(forFile.text(i, column), file);
    QCOMPARE(forScreen.text(i, column), screen);
    // Figures and times sort by their value, a blank before every value.
    if (RunCells::isFigure(column) || column == RunColumn::Started)
        QCOMPARE(forScreen.sortValue(i, column).toLongLong(), sort);
}

void tst_Exports::items()
{
    Fixture f;
    const Collected c = f.collected();
    QCOMPARE(c.tests.size(), size_t(2));
    // Fractions' finished runs R1, RR, 11, R1: record 2 right 3 of 4 against the rest 0, 100,
    // 0, 0 per cent; record 3 right once, answer 1 picked first three times.
    const QString csv = QString::fromUtf8(Csv::items(c, {0}));
    // Facility is the share right at first: 3 of 4 is 75.0. For record 2, right 1, 1, 0, 1 against
    // rest scores 0, 100, 0, 0 correlate at 25 / 75, written as 33.3; record 3 gives 0, 1, 0, 0
    // against 100, 100, 0, 100 and the same figure. Bob's two unfinished runs are not among the 4
    // asked.
    QCOMPARE(csv, "test,version,record,asked,right first,facility,discrimination,wrong answer picked first most,"
                  "times,no pick\r\n"
                  "Fractions,00112233445566778899aabbccddeeff,2,4,3,75.0,33.3,1,1,0\r\n"
                  "Fractions,00112233445566778899aabbccddeeff,3,4,1,25.0,33.3,1,3,0\r\n");
}

void tst_Exports::commandMatchesLibrary()
{
    Fixture f;
    const Collected c = f.collected();
    QString out;
    // Without --test the command covers every test collected, hence both indexes on the library's
    // side.
    QCOMPARE(f.command({"--items"}, &out), 0);
    QCOMPARE(out, QString::fromUtf8(Csv::items(c, {0, 1})));
    QCOMPARE(f.command({"--gradebook", "best"}, &out), 0);
    QCOMPARE(out, QString::fromUtf8(Csv::gradebook(c, all(c), Csv::Choice::Best, Csv::Identity::Account).csv));
    // alice's last run (0 per cent) is neither her first nor her best.
    QCOMPARE(f.command({"--gradebook", "last"}, &out), 0);
    QCOMPARE(out, QString::fromUtf8(Csv::gradebook(c, all(c), Csv::Choice::Last, Csv::Identity::Account).csv));
    QVERIFY2(out.contains("alice,Alice Liddell,0,"), qPrintable(out));
    QString err;
    QCOMPARE(f.command({"--gradebook", "first", "--identity", "certificate"}, &out, &err), 0);
    QVERIFY2(err.contains("4 finished runs without a certificate name are left out"), qPrintable(err));
}

// bob's second go (100 per cent) is listed, and counts only with --practice.
void tst_Exports::commandCountsPracticeWhenAsked()
{
    Fixture f;
    QByteArray practice = finished("b9", "RR", 6);
    // replace() changes nothing if the text is not found, for instance after a change to the order
    // of the fields. The run would then count as an ordinary one, and the check for "finished;
    // practice run" below would fail.
    practice.replace(R"({"v":1,"kind":"finish","run":"b9")",
                     R"({"v":2,"kind":"finish","run":"b9","practice":true,"of":"b1")");
    QFile bob(f.folder() + "/bob.jsonl");
    // Appended, since write() would replace bob's earlier runs, and b1 is the run this one refers
    // to.
    QVERIFY(bob.open(QIODevice::Append));
    bob.write(practice);
    bob.close();
    QString out;
    QCOMPARE(f.command({"--runs"}, &out), 0);
    QCOMPARE(out.count("finished; practice run"), 1);
    // Cell 2 is the Fractions mark. Splitting at bare commas works here because bob's full name,
    // though quoted, has no comma in it.
    const auto bobsBest = [&](const QStringList& more) {
        QString csv;
        f.command(QStringList{"--gradebook", "best"} + more, &csv);
        const qsizetype at = csv.indexOf("bob,");
        const QStringList cells = csv.mid(at, csv.indexOf("\r\n", at) - at).split(u',');
        return cells.value(2);
    };
    QCOMPARE(bobsBest({}), "50");
    QCOMPARE(bobsBest({"--practice"}), "100");
    QCOMPARE(f.command({"--items"}, &out), 0);
    QCOMPARE(out, QString::fromUtf8(Csv::items(f.collected(), {0, 1})));
}

void tst_Exports::commandByTestFile()
{
    Fixture f;
    const QString test = f.dir.filePath("geography.txt");
    // The same bytes whose digest carol's run carries; the runs are found by content, whatever the
    // file is called.
    QVERIFY(write(test, "GEOGRAPHY"));
    QString out, err;
    QCOMPARE(f.command({"--test", test, "--gradebook", "last"}, &out, &err), 0);
    QCOMPARE(out, "username,full name,\"Geography, maps\"\r\ncarol,Carol,100\r\n");
    // Edited since: no run of it as it is now.
    QVERIFY(write(test, "GEOGRAPHY, edited"));
    // Finding no run is not an error: the status is 0, the header alone is written, and a message
    // says why nothing follows it.
    QCOMPARE(f.command({"--test", test, "--runs"}, &out, &err), 0);
    QCOMPARE(out.count("\r\n"), 1);
    QVERIFY2(err.contains("no run of this test as it is now is recorded"), qPrintable(err));
    // A test file that cannot be found gives status 3, apart from 2 for wrong arguments and 4 for
    // an output that cannot be written.
    QCOMPARE(f.command({"--test", f.dir.filePath("absent.txt"), "--runs"}, &out, &err), 3);
    QVERIFY2(err.contains("absent.txt: the file does not exist"), qPrintable(err));
}

void tst_Exports::commandWritesFile()
{
    Fixture f;
    const QString target = f.dir.filePath("grades.csv");
    QString out, err;
    QCOMPARE(f.command({"--gradebook", "first", "-o", target}, &out, &err), 0);
    QVERIFY(out.isEmpty());
    QFile written(target);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const Collected c = f.collected();
    // Compared as bytes, so a changed line end or encoding would show too.
    QCOMPARE(written.readAll(), Csv::gradebook(c, all(c), Csv::Choice::First, Csv::Identity::Account).csv);
    QCOMPARE(f.command({"--runs", "-o", f.dir.filePath("no/such/folder.csv")}, &out, &err), 4);
}

void tst_Exports::commandFormats_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("start"); // of the file written
    // Each row gives only the first bytes of the file, enough to show the mark and the separator;
    // the mark is the UTF-8 form of U+FEFF.
    QTest::newRow("as a platform imports it") << QStringList{} << QByteArray("username,full name,Fractions,");
    QTest::newRow("byte order mark") << QStringList{"--bom"} << QByteArray("\xEF\xBB\xBFusername,full name,");
    QTest::newRow("semicolons") << QStringList{"--separator", ";"} << QByteArray("username;full name;Fractions;");
    QTest::newRow("both") << QStringList{"--separator", ";", "--bom"} << QByteArray("\xEF\xBB\xBFusername;full name;");
    // The tab is asked for by the word "tab", not by the character itself.
    QTest::newRow("tabs") << QStringList{"--separator", "tab"} << QByteArray("username\tfull name\tFractions\t");
}

// For a spreadsheet program: a byte order mark and another separator; a cell holding any
// separator is quoted whichever is chosen.
void tst_Exports::commandFormats()
{
    QFETCH(QStringList, options);
    Fixture f;
    const QString target = f.dir.filePath("grades.csv");
    QCOMPARE(f.command(QStringList{"--gradebook", "first", "-o", target} + options, nullptr), 0);
    QFile written(target);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    QFETCH(QByteArray, start);
    QVERIFY2(bytes.startsWith(start), bytes.constData());
    // The comma in this title keeps its cell quoted even when semicolons or tabs separate the
    // cells.
    QVERIFY2(bytes.contains("\"Geography, maps\""), bytes.constData());
    // To standard output the same.
    QString out;
    QCOMPARE(f.command(QStringList{"--gradebook", "first"} + options, &out), 0);
    QCOMPARE(out.toUtf8(), bytes);
}

void tst_Exports::commandWarns()
{
    // What the teacher must know comes on standard error, one line a file, and the export goes on.
    Fixture f;
    // The second line breaks off in the middle of a record. It is counted as no record, and the
    // whole run before it still counts.
    QVERIFY(write(f.folder() + "/erin.jsonl", finished("e1", "R", 9) + "{\"v\":1,\"kind\":\"fin\n"));
    QVERIFY(QFile::setPermissions(f.folder() + "/erin.jsonl",
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    f.files.owners["erin.jsonl"] = 1002;
    // The error comes from OwnedFiles, not from the file's mode, so the case also works for an
    // account that may read everything.
    f.files.failures["frank.jsonl"] = EACCES;
    QVERIFY(write(f.folder() + "/frank.jsonl", finished("f1", "R", 9)));
    // A name that begins with its owner's account is not the owner's name either.
    QVERIFY(write(f.folder() + "/anna.jsonl", finished("n1", "R", 9)));
    f.files.owners["anna.jsonl"] = 1003;
    f.accounts.known[1003] = {"ann", "Ann"};
    // Two names for one file would count bob's runs twice. The runs are read under
    // bob-00000001.jsonl, and the warning is given for the other name.
    QCOMPARE(TestSystem::makeHardLink(f.folder() + "/bob.jsonl", f.folder() + "/bob-00000001.jsonl"), 0);
    f.files.owners["bob-00000001.jsonl"] = 1001;
    // gina's file says 100 and A of one right in two, and ends that run twice.
    QByteArray madeUp = finished("g1", "R1", 9);
    // Makes sure that the text to be replaced is there; otherwise replace() would do nothing and
    // the file would hold no false percentage.
    QVERIFY(madeUp.contains("\"percent\":50,\"grade\":\"F\""));
    madeUp.replace("\"percent\":50,\"grade\":\"F\"", "\"percent\":100,\"grade\":\"A\"");
    // The second ending of g1 would give 100. Gina's 50 in the gradebook therefore shows both that
    // the first ending is kept and that its percentage is recomputed.
    QVERIFY(write(f.folder() + "/gina.jsonl", madeUp + finished("g1", "RR", 10)));
    f.files.owners["gina.jsonl"] = 1004;
    f.accounts.known[1004] = {"gina", "Gina"};
    QString out, err;
    QCOMPARE(f.command({"--gradebook", "first"}, &out, &err), 0);
    QVERIFY2(err.contains("quorrel-convert: warning: " + f.folder() +
                          "/anna.jsonl: belongs to ann; its runs are counted as ann's\n"),
             qPrintable(err));
    QVERIFY2(err.contains("quorrel-convert: warning: " + f.folder() +
                          "/bob.jsonl: the same file as bob-00000001.jsonl: its runs are read once, there\n"),
             qPrintable(err));
    const QString gina = "quorrel-convert: warning: " + f.folder() + "/gina.jsonl: ";
    QVERIFY2(err.contains(gina + "line 1: the finish records 100 % and grade A, but 1 right of 2 give 50 % and F: "
                                 "recomputed\n"),
             qPrintable(err));
    QVERIFY2(err.contains(gina + "line 2: run g1 is ended a second time: the first ending is kept\n"), qPrintable(err));
    QVERIFY2(out.contains("gina,Gina,50,\r\n"), qPrintable(out));
    const QString erin = "quorrel-convert: warning: " + f.folder() + "/erin.jsonl: ";
    QVERIFY2(err.contains(erin + "belongs to carol; its runs are counted as carol's\n"), qPrintable(err));
    QVERIFY2(err.contains(erin + "its mode is 0644, not the 0640 it was written with: somebody changed it\n"),
             qPrintable(err));
    QVERIFY2(err.contains(erin + "lines that are no record, left out: 1\n"), qPrintable(err));
    QVERIFY2(err.contains("quorrel-convert: warning: " + f.folder() +
                          "/frank.jsonl: cannot be read: " + fileErrorText(EACCES) + "\n"),
             qPrintable(err));
    // erin's run is carol's: carol's first Fractions run.
    QVERIFY2(out.contains("carol,Carol,100,100\r\n"), qPrintable(out));
}

void tst_Exports::exportMode_data()
{
    QTest::addColumn<bool>("inResults");
    QTest::addColumn<bool>("handsGroupOn"); // the results folder is setgid, as the package makes it
    // Modes are written in octal, as chmod takes them. A file replaced keeps 0660 or 0600, since
    // others have no access to it, while 0644 and 0664 give way to the mode of a new file in that
    // folder.
    QTest::addColumn<int>("before");        // the mode of the file replaced; -1: none
    QTest::addColumn<int>("after");
    QTest::newRow("new, elsewhere") << false << false << -1 << 0600;
    QTest::newRow("new, in the shared results folder") << true << true << -1 << 0640;
    QTest::newRow("new, in a results folder of one account") << true << false << -1 << 0600;
    QTest::newRow("replacing one others may read") << false << false << 0644 << 0600;
    QTest::newRow("replacing one others may read, in the shared folder") << true << true << 0664 << 0640;
    QTest::newRow("replacing one of the group's") << false << false << 0660 << 0660;
    QTest::newRow("replacing one of the owner's") << true << true << 0600 << 0600;
}

// A class's export is kept from the learners, whatever the mask: 0600, or 0640 to the teachers'
// group in the shared results folder; a file replaced keeps its access only if others could not read it.
void tst_Exports::exportMode()
{
    QFETCH(bool, inResults);
    QFETCH(bool, handsGroupOn);
    QFETCH(int, before);
    QFETCH(int, after);
    Fixture f;
    // Set through std::filesystem because QFile's permissions have no setgid bit. It is added to
    // the folder's mode, so the other bits stay.
    if (handsGroupOn)
        std::filesystem::permissions(nativePath(f.folder()), std::filesystem::perms::set_gid,
                                     std::filesystem::perm_options::add);
    const QString target = inResults ? f.folder() + "/grades.csv" : f.dir.filePath("grades.csv");
    // QFile::Permissions keeps owner, user, group and other in four hex digits, so the owner's
    // bits are put in twice: 0640 becomes 0x6640.
    const auto mode = [](int m) {
        const int owner = (m >> 6) & 7;
        return QFile::Permissions((owner << 12) | (owner << 8) | (((m >> 3) & 7) << 4) | (m & 7));
    };
    if (before >= 0)
        QVERIFY(write(target, "old\n") && QFile::setPermissions(target, mode(before)));
    // With a mask of 0 the file gets just the mode the command asks for, so a mode that is right
    // only thanks to the mask is found out. The mask holds for the whole process and is put back
    // before the first check, as a failing QCOMPARE leaves the function at once.
    const quint32 mask = TestSystem::setFileCreationMask(0);
    QString out, err;
    const int status = f.command({"--gradebook", "first", "-o", target}, &out, &err);
    TestSystem::setFileCreationMask(mask);
    QCOMPARE(status, 0);
    FileStatus written;
    QCOMPARE(systemFileSystem().lookUp(target, written), 0);
    // Leaves the nine permission bits, without the file type and the special bits.
    QCOMPARE(written.mode & 0777, quint32(after));
}

void tst_Exports::commandRefuses_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::newRow("nothing to write") << QStringList{} << 2;
    QTest::newRow("two kinds") << QStringList{"--runs", "--items"} << 2;
    QTest::newRow("an unknown choice") << QStringList{"--gradebook", "median"} << 2;
    QTest::newRow("identity without gradebook") << QStringList{"--runs", "--identity", "account"} << 2;
    QTest::newRow("an unknown identity") << QStringList{"--gradebook", "best", "--identity", "email"} << 2;
    QTest::newRow("an unknown option") << QStringList{"--runs", "--all"} << 2;
    // command() already passes the results folder, so "elsewhere" is a second one.
    QTest::newRow("two folders") << QStringList{"--runs", "elsewhere"} << 2;
    QTest::newRow("an unknown separator") << QStringList{"--runs", "--separator", "|"} << 2;
}

void tst_Exports::commandRefuses()
{
    QFETCH(QStringList, args);
    Fixture f;
    QString out, err;
    QTEST(f.command(args, &out, &err), "status");
    // A refused command writes nothing to standard output, so a script that redirects it gets no
    // half-made table.
    QVERIFY(out.isEmpty());
    QVERIFY(err.contains("Try 'quorrel-convert --help'."));
}

void tst_Exports::ownersUnknownOnShare_data()
{
    QTest::addColumn<QString>("type"); // empty: the machine's own disk
    QTest::addColumn<bool>("ownersKnown");
    QTest::newRow("local disk") << QString() << true;
    QTest::newRow("nfs") << "nfs" << true;
    QTest::newRow("cifs") << "cifs" << false;
    QTest::newRow("fuse.smbnetfs") << "fuse.smbnetfs" << false;
}

// A share that shows every file as the teacher's who mounted it: the runs are not all counted
// as the teacher's, and the command says what they are counted by instead.
void tst_Exports::ownersUnknownOnShare()
{
    QFETCH(QString, type);
    QFETCH(bool, ownersKnown);
    Fixture f;
    // The name is alice's with 32 hex digits after a hyphen. Counted by file name it must go to
    // alice as well, which makes her 4 runs below.
    QVERIFY(write(f.folder() + "/alice-0123456789abcdef0123456789abcdef.jsonl", finished("a4", "RR", 6)));
    f.files.shareType = type;
    // All four files get one owner, as on a share mounted by the teacher. Where owners are
    // believed, all 8 runs are the teacher's (3 + 1 + 3 + 1); where they are not, the names give
    // alice 4, bob 3 and carol 1.
    f.files.owners = {{"alice.jsonl", 1003},
                      {"bob.jsonl", 1003},
                      {"carol.jsonl", 1003},
                      {"alice-0123456789abcdef0123456789abcdef.jsonl", 1003}};
    f.accounts.known[1003] = {"teacher", "The Teacher"};
    std::map<QString, int> runsOf;
    for (const Run& r : f.collected().runs)
        ++runsOf[r.account];
    if (ownersKnown)
        QCOMPARE(runsOf, (std::map<QString, int>{{"teacher", 8}}));
    else
        QCOMPARE(runsOf, (std::map<QString, int>{{"alice", 4}, {"bob", 3}, {"carol", 1}}));

    QString out, err;
    QCOMPARE(f.command({"--runs"}, &out, &err), 0);
    const QString said = "quorrel-convert: warning: " + f.folder() + ": its file system (" + type +
                         ") does not show who wrote each file: the runs are counted by the files' names, which any "
                         "learner who may write to the folder can choose\n";
    QCOMPARE(err.contains(said), !ownersKnown);
    // Looks for a part of the sentence as well, so that a warning with another folder or type in
    // it is also noticed where none should appear.
    QCOMPARE(err.contains("does not show who wrote"), !ownersKnown);
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_Exports)
#include "tst_exports.moc"
