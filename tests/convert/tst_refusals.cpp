// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli.h"
#include "fakefilesystem.h"
#include "recordjournal.h"
#include "testfile.h"
#include "testfilebuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

// What stops the runner's load stops every command that reads a test file, in the load's own
// words and with an exit status that says so; dump alone still shows the bytes, after the words.
class tst_Refusals : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void refused_data();
    void refused();

private:
    QTemporaryDir m_dir;
    QString m_interrupted; // a test beside the note of an interrupted save
    QString m_huge;        // a sparse file of far more records than any test holds
    QString m_justOver;    // one record more than the largest test
    QString m_good;
};

void tst_Refusals::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_good = m_dir.filePath(QStringLiteral("good.txt"));
    QVERIFY(writeTestFile(m_good, numberedTest(2)));

    m_interrupted = m_dir.filePath(QStringLiteral("interrupted.txt"));
    QVERIFY(writeTestFile(m_interrupted, numberedTest(2)));
    RecordJournal::Entry entry;
    entry.offset = TestRecord::RecordLength;
    entry.oldLength = 3 * TestRecord::RecordLength;
    entry.oldBytes = QByteArray(TestRecord::RecordLength, 'x');
    QFile note(RecordJournal::pathFor(m_interrupted));
    QVERIFY(note.open(QIODevice::WriteOnly));
    QVERIFY(note.write(RecordJournal::encode(entry)) > 0);
    note.close();

    m_huge = m_dir.filePath(QStringLiteral("huge.txt"));
    QVERIFY(writeTestFile(m_huge, numberedTest(2)));
    QFile huge(m_huge);
    QVERIFY(huge.open(QIODevice::ReadWrite));
    // 10 TB where the file system holds a sparse file that long, else as much as it holds.
    bool made = false;
    for (qint64 tb = 10; tb > 0 && !made; tb /= 2)
        made = huge.resize(tb * 1000 * 1000 * 1000 * 1000);
    QVERIFY2(made, "no sparse file of a terabyte could be made");

    m_justOver = m_dir.filePath(QStringLiteral("justover.txt"));
    QVERIFY(writeTestFile(m_justOver, numberedTest(2)));
    QVERIFY(QFile::resize(m_justOver, (RecordReader::MaxRecords + 1) * TestRecord::RecordLength));
}

void tst_Refusals::refused_data()
{
    QTest::addColumn<QString>("file"); // "interrupted", "huge", "justover", or "fault": the open fails
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("shown"); // the records are shown all the same

    const QStringList files = {QStringLiteral("interrupted"), QStringLiteral("huge"), QStringLiteral("justover"),
                               QStringLiteral("fault")};
    for (const QString& file : files) {
        const bool interrupted = file == u"interrupted";
        // check: the runner refuses it (1), or it cannot be read at all (3); dump shows it refused (1)
        // or cannot show it (3).
        const int checked = file == u"fault" ? 3 : 1;
        QTest::newRow(qPrintable(file + QStringLiteral(", check"))) << file << "check" << checked << false;
        QTest::newRow(qPrintable(file + QStringLiteral(", dump")))
            << file << "dump" << (interrupted ? 1 : 3) << interrupted;
        QTest::newRow(qPrintable(file + QStringLiteral(", export"))) << file << "export" << 3 << false;
        QTest::newRow(qPrintable(file + QStringLiteral(", transcode"))) << file << "transcode" << 3 << false;
    }
}

void tst_Refusals::refused()
{
    QFETCH(QString, file);
    QFETCH(QString, command);
    QFETCH(int, status);
    QFETCH(bool, shown);

    FakeFileSystem files;
    const QString path = file == u"interrupted" ? m_interrupted
                         : file == u"huge"      ? m_huge
                         : file == u"justover"  ? m_justOver
                                                : m_good;
    auto fault = [&] {
        if (file == u"fault")
            files.failNext(FileCall::OpenToRead, EACCES, 1, QStringLiteral("good.txt"));
    };
    fault();
    const TestFile::LoadResult runner = TestFile::load(files, path, CodePage());
    QVERIFY(!runner.content);
    QCOMPARE(runner.problems.size(), size_t(1));
    const QString words = runner.problems.front().message;

    QStringList args{command};
    if (command == u"export")
        args << QStringLiteral("--to") << QStringLiteral("gift") << QStringLiteral("-o")
             << m_dir.filePath(QStringLiteral("out.gift"));
    if (command == u"transcode")
        args << QStringLiteral("--from") << QStringLiteral("1252") << QStringLiteral("--to") << QStringLiteral("1250")
             << QStringLiteral("-o") << m_dir.filePath(QStringLiteral("out.txt"));
    args << path;
    QString output;
    {
        // One text for both streams, in the order written: the refusal before any record.
        QTextStream out(&output);
        QTextStream err(&output);
        fault();
        QCOMPARE(Cli::run(args, out, err, m_dir.path(), {}, files), status);
    }
    const qsizetype said = output.indexOf(words);
    QVERIFY2(said >= 0, qPrintable(words + QStringLiteral("\nnot in:\n") + output.left(2000)));
    const qsizetype header = output.indexOf(QStringLiteral("record 1, header"));
    QCOMPARE(header >= 0, shown);
    if (shown)
        QVERIFY(said < header);
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("out.gift"))));
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("out.txt"))));
}

QTEST_GUILESS_MAIN(tst_Refusals)
#include "tst_refusals.moc"
