// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The converter's output, followed through every state a power loss could leave it in: each
// state must be the file as it was, or as the conversion leaves it, never a part of it; and once
// the conversion has returned, the new file must be what the disk holds. A write that fails
// leaves the old file. The closing line says how many crash states were checked for each save.
#include "convert.h"
#include "crashstates.h"
#include "testfilebuilder.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

// Runs the converter's three kinds of save over a FakeFileSystem that records what it is asked to
// do. Each of those tests first lays down its files, then takes a CrashStates snapshot of the
// folder, converts, and passes snapshot and recorded events to expectWhole; a snapshot taken later
// would not be the state the events start from. The last test makes one file call fail instead and
// compares what is left. Counts gather in m_counts across the tests, so main keeps the object
// alive to print them after the run.
class tst_ConvertCrash : public QObject
{
    Q_OBJECT
public:
    QString closingLine(bool passed) const;

private slots:
    void import_data();
    void import();
    void exportToFile();
    void transcode();
    void failedWriteKeepsTheOld_data();
    void failedWriteKeepsTheOld();

private:
    void expectWhole(const QString& save, const CrashStates& before, const FakeFileSystem& files, const QString& file,
                     const std::vector<FileContent>& allowed);

    QList<QPair<QString, qint64>> m_counts;
};

namespace {

const QByteArray Gift = "Q1 {=a ~b ~c ~d}\n\nQ2 {=e ~f ~g ~h}\n";

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

// A failing QVERIFY2 returns from this helper alone, not from the test that called it, so the
// tests call it as their last step. The count is added only when both checks pass, which leaves a
// failed save out of the closing line.
void tst_ConvertCrash::expectWhole(const QString& save, const CrashStates& before, const FakeFileSystem& files,
                                   const QString& file, const std::vector<FileContent>& allowed)
{
    const FileContent done = contentOf(file);
    QVERIFY2(std::find(allowed.cbegin(), allowed.cend(), done) != allowed.cend(), "the save left an unexpected file");
    const CrashStates::Verdict verdict = before.check(files.events(), file, allowed, done);
    QVERIFY2(verdict.passed(), qPrintable(verdict.summary()));
    m_counts.append({save, verdict.states});
}

QString tst_ConvertCrash::closingLine(bool passed) const
{
    QStringList parts;
    for (const auto& [save, states] : m_counts)
        parts << QStringLiteral("%1 %2").arg(save).arg(states);
    return QStringLiteral("Crash states checked per save: %1; %2")
        .arg(parts.join(QStringLiteral(", ")),
             passed ? QStringLiteral("none torn.") : QStringLiteral("SOME FAILED, see above."));
}

void tst_ConvertCrash::import_data()
{
    QTest::addColumn<bool>("existed"); // a test file stood under the output's name
    QTest::newRow("made") << false;
    QTest::newRow("replaced") << true;
}

void tst_ConvertCrash::import()
{
    QFETCH(bool, existed);
    QTemporaryDir dir;
    const QString gift = dir.filePath(QStringLiteral("bank.gift"));
    QVERIFY(writeBytes(gift, Gift));
    const QString out = dir.filePath(QStringLiteral("bank.txt"));
    if (existed)
        QVERIFY(writeTestFile(out, numberedTest(5)));
    // In the made row no file stands here yet, so old is an empty optional and a missing output
    // counts as an allowed state.
    const FileContent old = contentOf(out);
    const CrashStates before(dir.path());
    FakeFileSystem files;
    const auto o = Convert::importFile(gift, Convert::Format::Gift, {}, out, files);
    QCOMPARE(o.status, Convert::Done);
    // Three records for the two questions in Gift, as record 1 is the header. The old test of
    // numberedTest(5) had six, so the replaced row also shows that nothing of a longer file stays
    // behind.
    QCOMPARE(contentOf(out)->size(), 3 * TestRecord::RecordLength);
    expectWhole(existed ? QStringLiteral("import over a test") : QStringLiteral("import made"), before, files, out,
                {old, contentOf(out)});
}

void tst_ConvertCrash::exportToFile()
{
    QTemporaryDir dir;
    const QString test = dir.filePath(QStringLiteral("test.txt"));
    QVERIFY(writeTestFile(test, numberedTest(3)));
    const QString csv = dir.filePath(QStringLiteral("test.csv"));
    QVERIFY(writeBytes(csv, "an older export\r\n"));
    const FileContent old = contentOf(csv);
    const CrashStates before(dir.path());
    FakeFileSystem files;
    const auto o = Convert::exportFile(test, Convert::Format::Csv, {}, csv, files);
    QCOMPARE(o.status, Convert::Done);
    // The bytes EF BB BF are the UTF-8 byte order mark. The last escape ends before Q, which is
    // not a hex digit, so the literal needs no split.
    QVERIFY(contentOf(csv)->startsWith("\xEF\xBB\xBFQuestion,"));
    expectWhole(QStringLiteral("export"), before, files, csv, {old, contentOf(csv)});
}

void tst_ConvertCrash::transcode()
{
    QTemporaryDir dir;
    const QString test = dir.filePath(QStringLiteral("test.txt"));
    QVERIFY(writeTestFile(test, numberedTest(3)));
    const QString out = dir.filePath(QStringLiteral("test1250.txt"));
    const CrashStates before(dir.path());
    FakeFileSystem files;
    const auto o = Convert::transcodeFile(test, CodePage(), *CodePage::fromNumber(1250), false, {}, out, files);
    QCOMPARE(o.status, Convert::Done);
    // The numbered records hold only bytes that come out the same in both code pages, so the
    // output must equal the input.
    QCOMPARE(contentOf(out), contentOf(test));
    expectWhole(QStringLiteral("transcode"), before, files, out, {std::nullopt, contentOf(out)});
}

void tst_ConvertCrash::failedWriteKeepsTheOld_data()
{
    QTest::addColumn<FileCall>("call");
    QTest::addColumn<int>("err");
    // A refused Create leaves nothing to clear away, while the other three calls fail once the new
    // file exists, so those rows also test its removal.
    QTest::newRow("disk full") << FileCall::Write << ENOSPC;
    QTest::newRow("flush fails") << FileCall::Sync << EIO;
    QTest::newRow("rename fails") << FileCall::Rename << EIO;
    QTest::newRow("new file refused") << FileCall::Create << EACCES;
}

// Every way the write can fail: the old test stays, the message names the file and the system's reason.
void tst_ConvertCrash::failedWriteKeepsTheOld()
{
    QFETCH(FileCall, call);
    QFETCH(int, err);
    QTemporaryDir dir;
    const QString gift = dir.filePath(QStringLiteral("bank.gift"));
    QVERIFY(writeBytes(gift, Gift));
    const QString out = dir.filePath(QStringLiteral("bank.txt"));
    QVERIFY(writeTestFile(out, numberedTest(5)));
    const FileContent old = contentOf(out);
    FakeFileSystem files;
    files.failNext(call, err);
    const auto o = Convert::importFile(gift, Convert::Format::Gift, {}, out, files);
    QCOMPARE(o.status, Convert::OutputFailed);
    QCOMPARE(o.error, QStringLiteral("%1: cannot be written: %2").arg(out, fileErrorText(err)));
    QCOMPARE(contentOf(out), old);
    // entryList sorts by name, so the order is fixed; a new file left behind would add a third
    // name.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"bank.gift", "bank.txt"}));
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    tst_ConvertCrash test;
    // qExec returns 0 when no test failed; the value picks the ending of the closing line and
    // becomes the exit code.
    const int failed = QTest::qExec(&test, argc, argv);
    std::printf("%s\n", qPrintable(test.closingLine(failed == 0)));
    return failed;
}

#include "tst_convertcrash.moc"
