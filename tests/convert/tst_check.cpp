// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check.h"
#include "cli.h"
#include "filesystem.h"
#include "testfile.h"
#include "testfilebuilder.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {

// Keeps the report's order, so comparing this list with an expected one pins the number, the order
// and the wording of the findings at once. findings() looks for the same strings in the command's
// output.
QStringList describedFindings(const Check::Report& report)
{
    QStringList out;
    for (const Check::Finding& f : report.findings)
        out.append(Check::describe(f));
    return out;
}

// Replaces what the file held before. True only if the file opened and write() took every byte;
// the local QFile closes on return, so the next reader finds the file complete.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

// Builds test files with known faults and holds Check::run to the exact findings. For the table's
// files and the fixtures, three answers must agree: the accepted flag of the report, whether
// TestFile::load gives content, and the exit status of the check command. The sound tests share
// the three folders below and plant files in them, so each uses names of its own.
class tst_Check : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void findings_data();
    void findings();
    void sounds();
    void soundInTheTestFoldersFirst();
    void soundWithANul();
    void agreesWithTheRunnerOnEveryFixture();

private:
    // The exit status of "quorrel-convert check path".
    int checkStatus(const QString& path, QString* output = nullptr);

    // Holds the test files, either directly or in a subfolder for each sound test. Qt removes all
    // three folders with the object.
    QTemporaryDir m_dir;
    // Handed over as the working directory, both to Check::run and to Cli::run; the process itself
    // never changes directory. A sound planted here is therefore found only through that argument.
    QTemporaryDir m_cwd;
    // Stands for the program's folder. Nothing is ever put in it, so it matters only as the second
    // folder named for a missing sound.
    QTemporaryDir m_program;
};

void tst_Check::initTestCase()
{
    // A failure here stops Qt Test from running the other tests, so they may take the folders for
    // granted.
    QVERIFY(m_dir.isValid() && m_cwd.isValid() && m_program.isValid());
}

// Runs the command inside this process, with the default code page setting. Standard output and
// standard error are joined, so a caller need not know which of the two carries a finding.
int tst_Check::checkStatus(const QString& path, QString* output)
{
    QString out;
    QString err;
    QTextStream o(&out);
    QTextStream e(&err);
    const int status = Cli::run({QStringLiteral("check"), path}, o, e, m_cwd.path(), {}, systemFileSystem());
    if (output)
        *output = out + err;
    return status;
}

// A change is a list of key=value parts split by semicolons, which findings() turns into edits.
// Records count from 1 with the header as record 1, so question 2 is record 3. Row names also
// become file names.
void tst_Check::findings_data()
{
    QTest::addColumn<QString>("change"); // what is done to a good file of three questions
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("findings");

    // The unchanged file must give no finding at all, which shows that what the other rows report
    // comes from their change.
    QTest::newRow("good") << "" << true << QStringList{};
    QTest::newRow("blank font size") << "font=" << false
                                     << QStringList{"error: record 1, Font Size: blank, not a number"};
    QTest::newRow("font size a word") << "font=big" << false
                                      << QStringList{"error: record 1, Font Size: 'big' is not a whole number from "
                                                     "-32768 to 32767"};
    QTest::newRow("font size 40000") << "font=40000" << false
                                     << QStringList{"error: record 1, Font Size: '40000' is not a whole number from "
                                                    "-32768 to 32767"};
    // 61 is a valid 16-bit number, so it only earns a warning and the file stays accepted; 40000
    // above lies past 32767 and is refused.
    QTest::newRow("font size 61") << "font=61" << true
                                  << QStringList{"warning: record 1, Font Size: 61 is outside 10 to 60; the runner "
                                                 "shows the questions at 20 points"};
    QTest::newRow("blank header mark") << "mark1=" << false
                                       << QStringList{"error: record 1, Record Mark: blank, not a number"};
    QTest::newRow("lettered header mark")
        << "mark1=x" << false << QStringList{"error: record 1, Record Mark: 'x' is not a number"};
    // The same field 11 is called Record Mark in the header and Question Number in the records
    // after it, hence the different wording from the rows for mark1.
    QTest::newRow("blank question number")
        << "mark3=" << false << QStringList{"error: record 3, Question Number: blank, not a number"};
    QTest::newRow("lettered question number")
        << "mark3=ab" << false << QStringList{"error: record 3, Question Number: 'ab' is not a number"};
    // Three faults in two records: checking must go on after the first refusal, and the findings
    // come in record order.
    QTest::newRow("every refusal at once") << "font=;mark1=;mark4=ab" << false
                                           << QStringList{"error: record 1, Font Size: blank, not a number",
                                                          "error: record 1, Record Mark: blank, not a number",
                                                          "error: record 4, Question Number: 'ab' is not a number"};
    QTest::newRow("header only") << "questions=0" << false
                                 << QStringList{"error: the file holds only the header record, no question records"};
    QTest::newRow("empty file") << "bytes=0" << false
                                << QStringList{"error: the file is 0 bytes long, too short for the header record"};
    // The header and three questions make 4 * 1382 = 5528 bytes, and the tail adds 5, which gives
    // 5533. Leftover bytes alone do not refuse a file.
    QTest::newRow("partial record") << "tail=12345" << true
                                    << QStringList{"warning: the file is 5533 bytes long, not a whole number of "
                                                   "1382-byte records; the last 5 bytes are ignored"};
    // One record and the tail make 1382 + 5 = 1387 bytes. The error comes from the missing
    // questions; the warning about the tail must still follow it.
    QTest::newRow("header and a partial record") << "questions=0;tail=12345" << false
                                                 << QStringList{"error: the file holds only the header record, no "
                                                                "question records",
                                                                "warning: the file is 1387 bytes long, not a whole "
                                                                "number of 1382-byte records; the last 5 bytes are "
                                                                "ignored"};
    // 300 letters go into a field of 256 bytes, so the record holds no more than its first 256. A
    // full field is the only trace a cut leaves, hence "likely".
    QTest::newRow("text cut") << "field3.1=" + QString(300, u'q') << true
                              << QStringList{"warning: record 3, Question: fills all 256 bytes; the text was likely "
                                             "cut: '...qqqqqqqqqqqqqqqqqqqq'"};
    QTest::newRow("empty answer") << "field2.7=" << true << QStringList{"warning: record 2, Wrong Ans2.: empty"};
    // Record 4 is question 3, whose right answer is already 'Right 3'; field 9 is its third wrong
    // answer.
    QTest::newRow("same answers") << "field4.9=Right 3" << true
                                  << QStringList{"warning: record 4, Wrong Ans3.: the same as Correct Ans.: 'Right 3'"};
}

// Each row is read three ways: by Check::run, by TestFile::load and through the command. The
// expected findings are compared as a whole list first and then searched for in the command's
// output.
void tst_Check::findings()
{
    QFETCH(QString, change);
    QFETCH(bool, accepted);
    QFETCH(QStringList, findings);

    int questions = 3;
    QByteArray tail;
    std::optional<int> bytes;
    std::vector<std::pair<QString, QString>> edits;
    // "font=;mark1=;mark4=ab" gives three edits, two of them with an empty value. SkipEmptyParts
    // makes the empty change of the good row give none.
    for (const QString& part : change.split(u';', Qt::SkipEmptyParts)) {
        const QString key = part.section(u'=', 0, 0);
        // Takes everything after the first '=', so a value may hold that sign itself.
        const QString value = part.section(u'=', 1);
        if (key == u"questions")
            questions = value.toInt();
        else if (key == u"tail")
            tail = value.toLatin1();
        else if (key == u"bytes")
            bytes = value.toInt();
        else
            edits.emplace_back(key, value);
    }
    // Built only after all parts are read, because "questions" decides how many records there are.
    // With 3 questions the indexes run from 0, the header, to 3.
    auto records = numberedTest(questions);
    // "mark4" leaves 4 after its first four letters and so edits records[3], field 11. "field4.9"
    // leaves "4.9" after five letters: records[3] again, field 9. A row must name a record that
    // exists, since the index is used as it is.
    for (const auto& [key, value] : edits) {
        if (key == u"font")
            records[0].setField(2, value, CodePage());
        else if (key.startsWith(u"mark"))
            records[key.mid(4).toInt() - 1].setField(11, value, CodePage());
        else // fieldK.F
            records[key.mid(5).section(u'.', 0, 0).toInt() - 1].setField(key.section(u'.', 1).toInt(), value,
                                                                         CodePage());
    }
    // A file for each row, so that no row reads what another one wrote.
    const QString path = m_dir.filePath(QTest::currentDataTag());
    QVERIFY(writeTestFile(path, records, tail));
    // Cuts the finished file, which is how the empty file comes about: records alone could not
    // give a length below one header.
    if (bytes)
        QVERIFY(QFile::resize(path, *bytes));

    const Check::Report report = Check::run(systemFileSystem(), path, CodePage(), m_program.path(), m_cwd.path());
    QCOMPARE(describedFindings(report), findings);
    QCOMPARE(report.accepted, accepted);
    // The runner's own reading and the exit status of check agree.
    QCOMPARE(TestFile::load(systemFileSystem(), path, CodePage()).content.has_value(), accepted);
    QString output;
    // The command prints more than the findings, so each is searched for behind the path and a
    // colon, not compared with the whole output.
    QCOMPARE(checkStatus(path, &output), accepted ? 0 : 1);
    for (const QString& f : findings)
        QVERIFY2(output.contains(path + QStringLiteral(": ") + f), qPrintable(output));
}

// Five names give four findings. here.wav and cwd.wav are found and long enough, tiny.wav is too
// short, absent.wav is nowhere, and the overlong name earns two: one for filling its field and one
// for the cut name that remains.
void tst_Check::sounds()
{
    QDir(m_dir.path()).mkdir(QStringLiteral("sounds"));
    const QString folder = m_dir.filePath(QStringLiteral("sounds"));
    QVERIFY(writeBytes(folder + "/here.wav", QByteArray(100, 'w')));
    // 44 bytes is the longest file still too short for a sound; cwd.wav with 45 bytes passes. The
    // pair pins the limit from both sides.
    QVERIFY(writeBytes(folder + "/tiny.wav", QByteArray(44, 'w')));
    QVERIFY(writeBytes(m_cwd.filePath("cwd.wav"), QByteArray(45, 'w')));

    auto records = numberedTest(2);
    records[1].setField(2, QStringLiteral("here.wav"), CodePage());
    records[1].setField(4, QStringLiteral("tiny.wav"), CodePage());
    records[2].setField(2, QStringLiteral("cwd.wav"), CodePage());
    records[2].setField(6, QStringLiteral("absent.wav"), CodePage());
    // 25 characters for a field of 20 bytes: what stays is "abcdefghijklmnop.wav", the name the
    // last finding quotes.
    records[2].setField(8, QStringLiteral("abcdefghijklmnop.wav.long"), CodePage());
    const QString path = folder + "/sounds.txt";
    QVERIFY(writeTestFile(path, records));

    const Check::Report report = Check::run(systemFileSystem(), path, CodePage(), m_program.path(), m_cwd.path());
    QVERIFY(report.accepted);
    const QStringList got = describedFindings(report);
    QCOMPARE(got.size(), 4);
    QVERIFY2(got[0].startsWith(QStringLiteral("warning: record 2, Sound File: 'tiny.wav' (%1/tiny.wav) is 44 bytes "
                                              "long, too short for a sound")
                                   .arg(folder)),
             qPrintable(got[0]));
    // The message lists the folders in the order of the search: the test file's, the program's,
    // the working directory.
    QVERIFY2(got[1].startsWith(QStringLiteral("warning: record 3, Sound File: 'absent.wav' is in none of the folders "
                                              "the runner looks in: %1, %2, %3; the editor removes the name")
                                   .arg(folder, m_program.path(), m_cwd.path())),
             qPrintable(got[1]));
    QVERIFY2(got[2].startsWith(QStringLiteral("warning: record 3, Sound File: fills all 20 bytes")),
             qPrintable(got[2]));
    QVERIFY2(got[3].startsWith(QStringLiteral("warning: record 3, Sound File: 'abcdefghijklmnop.wav'")),
             qPrintable(got[3]));
}

// A name found in both folders is the one in the test file's folder.
void tst_Check::soundInTheTestFoldersFirst()
{
    QDir(m_dir.path()).mkdir(QStringLiteral("both"));
    const QString folder = m_dir.filePath(QStringLiteral("both"));
    // The sizes tell which copy was taken. The 44 bytes beside the test file earn a warning; had
    // the 100 bytes in the working directory been chosen, the report would be empty.
    QVERIFY(writeBytes(folder + "/twice.wav", QByteArray(44, 'w')));
    QVERIFY(writeBytes(m_cwd.filePath("twice.wav"), QByteArray(100, 'w')));
    auto records = numberedTest(1);
    records[1].setField(TestRecord::Field::Sound, QStringLiteral("twice.wav"), CodePage());
    const QString path = folder + "/twice.txt";
    QVERIFY(writeTestFile(path, records));

    const QStringList got =
        describedFindings(Check::run(systemFileSystem(), path, CodePage(), m_program.path(), m_cwd.path()));
    QCOMPARE(got.size(), 1);
    QVERIFY2(got[0].startsWith(QStringLiteral("warning: record 2, Sound File: 'twice.wav' (%1/twice.wav) is 44 bytes "
                                              "long")
                                   .arg(folder)),
             qPrintable(got[0]));
}

// A NUL ends a name for the file system, so "snd\0x.wav" would reach "snd": it is no file name,
// said so in dump's quoting and never looked up.
void tst_Check::soundWithANul()
{
    QDir(m_dir.path()).mkdir(QStringLiteral("nul"));
    const QString folder = m_dir.filePath(QStringLiteral("nul"));
    // The bait: a lookup that stopped at the NUL would find this file, long enough for a sound,
    // and have nothing to report.
    QVERIFY(writeBytes(folder + "/snd", QByteArray(100, 'w')));
    auto records = numberedTest(1);
    records[1].setField(TestRecord::Field::Sound, QStringLiteral("snd") + QChar(u'\0') + QStringLiteral("x.wav"),
                        CodePage());
    const QString path = folder + "/nul.txt";
    QVERIFY(writeTestFile(path, records));

    // Any Qt warning with text in it now fails the test, so a name with a NUL that still reached
    // Qt's file functions could not pass with a mere message.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    const QStringList got =
        describedFindings(Check::run(systemFileSystem(), path, CodePage(), m_program.path(), m_cwd.path()));
    QCOMPARE(got.size(), 1);
    QCOMPARE(got[0], QStringLiteral("warning: record 2, Sound File: \"snd\\x00x.wav\" holds a NUL byte, so it names no "
                                    "file; the editor removes the name when it saves the record"));
}

// Whatever lies in the fixture folders, binary test files of other parts included.
void tst_Check::agreesWithTheRunnerOnEveryFixture()
{
    QDirIterator it(QStringLiteral(QUORREL_TEST_DATA), QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        // No table of expected results: the runner's own loader is the reference, so a new fixture
        // is covered as soon as it lies in the folder.
        const bool accepted = TestFile::load(systemFileSystem(), path, CodePage()).content.has_value();
        QCOMPARE(Check::run(systemFileSystem(), path, CodePage(), m_program.path(), m_cwd.path()).accepted, accepted);
        QCOMPARE(checkStatus(path) == 0, accepted);
        ++files;
    }
    // With a wrong or empty folder the loop would never run and the test would pass without having
    // compared anything.
    QVERIFY(files > 0);
}

QTEST_GUILESS_MAIN(tst_Check)
#include "tst_check.moc"
