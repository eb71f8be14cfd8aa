// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a learner's files can make the readers cost, within a limit on the address space set
// before anything else runs: a reader that held every file whole, or read one file once per
// name, would run out of memory here and fail the test.
#include "fakeowners.h"
#include "filesystem.h"
#include "recordwriter.h"
#include "resultscommand.h"
#include "resultsfolder.h"
#include "runs.h"
#include "scriptedrun.h"
#include "testenv.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using namespace Results;

namespace {

constexpr qint64 Limit = qint64(3) << 30;
constexpr qint64 FileBytes = 60 * 1024 * 1024;

QString nameOf(const char* account, int i)
{
    return QStringLiteral("%1-%2.jsonl").arg(QLatin1StringView(account)).arg(i, 8, 16, QChar(u'0'));
}

} // namespace

class tst_ResultsBudget : public QObject
{
    Q_OBJECT
public:
    explicit tst_ResultsBudget(bool limited) : m_limited(limited) {}

private slots:
    void init();
    void hardLinksReadOnce();
    void oneLearnersFilesLeaveTheOthers();

private:
    bool m_limited;
};

void tst_ResultsBudget::init()
{
    QUORREL_REQUIRE_SERVICE(m_limited, "the address space cannot be limited on this system");
}

// 80 names of one 60 MB file of records: read once, its records kept once.
void tst_ResultsBudget::hardLinksReadOnce()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray line = RecordWriter::line(ScriptedRun::start());
    const qint64 lines = FileBytes / line.size();
    {
        QFile f(dir.filePath("learner.jsonl"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QByteArray block = line.repeated(1024);
        for (qint64 i = 0; i < lines / 1024; ++i)
            QCOMPARE(f.write(block), block.size());
        for (qint64 i = 0; i < lines % 1024; ++i)
            QCOMPARE(f.write(line), line.size());
    }
    for (int i = 1; i < 80; ++i)
        QCOMPARE(TestSystem::makeHardLink(dir.filePath("learner.jsonl"), dir.filePath(nameOf("learner", i))), 0);

    const FolderContents c = readFolder(dir.path(), systemFileSystem(), systemAccounts());
    QCOMPARE(c.files.size(), size_t(80));
    size_t starts = 0;
    int same = 0;
    for (size_t i = 0; i < c.files.size(); ++i) {
        starts += c.records[i].starts.size();
        same += !c.files[i].sameAs.isEmpty();
        QVERIFY(!c.files[i].overBudget);
    }
    QCOMPARE(starts, size_t(lines));
    QCOMPARE(same, 79);
}

// 40 distinct files of 60 MB of one learner, each with a record at its start and its end,
// beside another learner's small file that sorts after them: the budget of one reading is
// shared by owner, so the other's runs are read, and the first learner's files are read in
// name order until their share is spent, the rest listed as not read.
void tst_ResultsBudget::oneLearnersFilesLeaveTheOthers()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    OwnedFiles files;
    const QByteArray line = RecordWriter::line(ScriptedRun::start());
    for (int i = 0; i < 40; ++i) {
        const QString name = nameOf("aaron", i);
        QFile f(dir.filePath(name));
        // Sparse between the two records, so that making them is quick; reading them is not.
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(line), line.size());
        QVERIFY(f.resize(FileBytes - line.size()));
        QVERIFY(f.seek(FileBytes - line.size()));
        QCOMPARE(f.write(line), line.size());
        files.owners[name] = 1000;
    }
    {
        QFile f(dir.filePath("zoe.jsonl"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QByteArray run =
            RecordWriter::line(ScriptedRun::start("z1")) + RecordWriter::line(ScriptedRun::finish("z1"));
        QCOMPARE(f.write(run), run.size());
    }
    files.owners["zoe.jsonl"] = 1001;
    FakeAccounts accounts;
    accounts.known = {{1000, {"aaron", "Aaron"}}, {1001, {"zoe", "Zoe"}}};

    const FolderContents c = readFolder(dir.path(), files, accounts);
    QCOMPARE(c.files.size(), size_t(41));
    qint64 read = 0;
    int whole = 0, inPart = 0, notRead = 0;
    for (size_t i = 0; i < 40; ++i) {
        const FileReport& f = c.files[i];
        read += f.bytesRead;
        const size_t starts = c.records[i].starts.size();
        if (!f.overBudget) {
            QCOMPARE(f.bytesRead, FileBytes);
            QCOMPARE(starts, size_t(2));
            QCOMPARE(notRead + inPart, 0); // in name order
            ++whole;
        } else if (f.bytesRead > 0) {
            QCOMPARE(starts, size_t(1));
            ++inPart;
        } else {
            QCOMPARE(starts, size_t(0));
            ++notRead;
        }
    }
    const FileReport& zoe = c.files[40];
    read += zoe.bytesRead;
    QCOMPARE(zoe.name, QStringLiteral("zoe.jsonl"));
    QVERIFY(!zoe.overBudget);
    QCOMPARE(c.records[40].starts.size(), size_t(1));
    QCOMPARE(c.records[40].ends.size(), size_t(1));
    QVERIFY2(read <= FolderReadBudget, qPrintable(QString::number(read)));
    QCOMPARE(whole, int((FolderReadBudget - zoe.bytesRead) / FileBytes));
    QCOMPARE(inPart, 1);
    QCOMPARE(c.overBudget, 40 - whole);
    const Collected runs = collect(c);
    int zoeRuns = 0;
    for (const Run& r : runs.runs)
        zoeRuns += r.account == u"zoe" && r.finished();
    QCOMPARE(zoeRuns, 1);

    // The converter says plainly which were not read, and which only in part.
    QString out, err;
    QTextStream os(&out), es(&err);
    QCOMPARE(ResultsCommand::run({dir.path(), "--runs"}, os, es, files, accounts), 0);
    es.flush();
    os.flush();
    const QString where = "quorrel-convert: warning: " + dir.filePath(nameOf("aaron", 39)) + ": ";
    QVERIFY2(err.contains(where + "not read: the 1 GiB this command reads of a folder, shared out by owner, is spent "
                                  "on its owner's other files\n"),
             qPrintable(err));
    QVERIFY2(err.contains(dir.filePath(nameOf("aaron", whole)) + ": read only in part, its first "), qPrintable(err));
    QCOMPARE(err.count("not read: "), 40 - whole - 1);
    QVERIFY2(out.contains("zoe,"), qPrintable(out));
}

int main(int argc, char** argv)
{
    // Before any thread or allocation of the test's own.
    const bool limited = TestSystem::limitAddressSpaceGrowth(Limit);
    QCoreApplication app(argc, argv);
    tst_ResultsBudget test(limited);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_resultsbudget.moc"
