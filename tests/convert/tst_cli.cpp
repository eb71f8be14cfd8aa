// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testfilebuilder.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The built program itself, as a teacher runs it.
class tst_Cli : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this first and then the tests in the order declared here, each with the rows of
    // its _data slot. They share one folder: the inputs made at the start are read by several
    // tests, and files written by one are still there for the next.
    void initTestCase();
    void exitCodes_data();
    void exitCodes();
    void importThenCheck();
    void frenchWarningsNameFieldsInFrench();
    void skippedCounts_data();
    void skippedCounts();

private:
    // What one run of the program left behind.
    struct Run
    {
        // Stays -1 when the program did not start, crashed or ran out of time. No test expects
        // that value, so such a run fails its comparison.
        int status = -1;
        QString out;
        QString err;
    };
    // language: the desktop's language for this run (LANGUAGE and LANG), empty: the test's own.
    Run run(const QStringList& args, const QString& language = QString());

    QTemporaryDir m_dir;
};

// Starts the program as a process of its own and waits for its end, so main(), the exit code and
// the choice of language are tested too. Both outputs are read as UTF-8, whatever the system's own
// encoding.
tst_Cli::Run tst_Cli::run(const QStringList& args, const QString& language)
{
    QProcess p;
    // Lets the tests use bare names such as q.gift, which the program then finds here and repeats
    // in its messages.
    p.setWorkingDirectory(m_dir.path());
    if (!language.isEmpty()) {
        // Starts from the real environment, since the program may need the rest of it to start at
        // all. LC_ALL and LC_MESSAGES go because they outrank LANG and could bring back the
        // desktop's own language.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LC_ALL", "LC_MESSAGES"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("LANGUAGE"), language);
        env.insert(QStringLiteral("LANG"), language + QStringLiteral(".UTF-8"));
        p.setProcessEnvironment(env);
    }
    p.start(QStringLiteral(QUORREL_CONVERT_EXE), args);
    Run r;
    // A minute at most. On a timeout or a crash the result keeps status -1 and empty texts.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.status = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

void tst_Cli::initTestCase()
{
    QVERIFY(m_dir.isValid());
    auto records = numberedTest(2);
    // records[2] is record 3, the second question. Letters in its number make check refuse the
    // file, while export and dump still read it, and the rows below use it for both.
    records[2].setField(11, QStringLiteral("ab"), CodePage());
    QVERIFY(writeTestFile(m_dir.filePath("refused.txt"), records));
    QVERIFY(writeTestFile(m_dir.filePath("one.txt"), numberedTest(1)));
    // 100 000 nested elements in a question's text, 700 KB.
    QFile deep(m_dir.filePath("deep.xml"));
    QVERIFY(deep.open(QIODevice::WriteOnly));
    deep.write("<?xml version=\"1.0\"?>\n<quiz><question type=\"multichoice\"><questiontext><text>" +
               QByteArray("<b>").repeated(100000) + "x" + QByteArray("</b>").repeated(100000) +
               "</text></questiontext></question></quiz>\n");
    QFile gift(m_dir.filePath("q.gift"));
    QVERIFY(gift.open(QIODevice::WriteOnly));
    gift.write("Q1 {=a ~b ~c ~d}\n\nTrue? {T}\n\nQ2 {=e ~f ~g ~h}\n");
}

// The rows pin what each exit status means to a calling script: 0 for done, 1 for a test that
// check refuses, 2 for a wrong command line, 3 for an input that is missing or cannot be read, 4
// for an output that may not be overwritten.
void tst_Cli::exitCodes_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("says"); // on standard output or standard error

    QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage:";
    QTest::newRow("command help") << QStringList{"import", "--help"} << 0 << "--font-size";
    // Every option of results stands in the usage, in its line and among the options.
    for (const char* option :
         {"[--practice]", "[--bom]", "[--separator ,|;|tab]", "\n  --bom  ", "\n  --separator S  "})
        QTest::newRow(option) << QStringList{"--help"} << 0 << option;
    QTest::newRow("nothing") << QStringList{} << 2 << "Usage:";
    QTest::newRow("unknown command") << QStringList{"convert"} << 2 << "unknown command 'convert'";
    QTest::newRow("unknown option") << QStringList{"check", "--fast", "x"} << 2 << "unknown option";
    QTest::newRow("no output") << QStringList{"import", "q.gift"} << 2 << "-o FILE";
    QTest::newRow("format unknown") << QStringList{"import", "--from", "xml", "q.gift", "-o", "t.txt"} << 2
                                    << "gift, aiken, csv and moodlexml";
    // A .txt name says nothing about the format, so --from is asked for; the names in .gift and
    // .xml below do without it.
    QTest::newRow("format not given") << QStringList{"import", "q.txt", "-o", "t.txt"} << 2 << "--from";
    QTest::newRow("font size out of range")
        << QStringList{"import", "--font-size=80", "q.gift", "-o", "t.txt"} << 2 << "from 10 to 60";
    QTest::newRow("missing input") << QStringList{"import", "absent.gift", "-o", "t.txt"} << 3 << "does not exist";
    QTest::newRow("check missing") << QStringList{"check", "absent.txt"} << 3 << "the file does not exist";
    QTest::newRow("dump missing") << QStringList{"dump", "absent.txt"} << 3 << "does not exist";
    // The refusal also keeps q.gift whole, which later rows and importThenCheck still read.
    QTest::newRow("output is input") << QStringList{"import", "q.gift", "-o", "q.gift"} << 4 << "--force";
    QTest::newRow("refused") << QStringList{"check", "refused.txt"} << 1
                             << "refused.txt: error: record 3, Question Number: 'ab' is not a number";
    // The same file that check refuses above is exported with status 0: export does not ask
    // whether the runner would take the test.
    QTest::newRow("export to stdout") << QStringList{"export", "--to", "csv", "refused.txt"} << 0
                                      << "Question 2,Right 2,Wrong 2.1,Wrong 2.2,Wrong 2.3,\r\n";
    QTest::newRow("dump") << QStringList{"dump", "refused.txt"} << 0 << "11 Question Number: \"ab\"";
    // Two records of 1382 bytes make 2764. The singular "1 question" is part of what is tested.
    QTest::newRow("dump of one question")
        << QStringList{"dump", "one.txt"} << 0
        << "one.txt: 2764 bytes, 2 whole records in code page 1252 (Western European) (the header and 1 question)\n";

    // The macro must be a string literal, because the compiler joins it to the text after it.
    const QString data = QStringLiteral(QUORREL_TEST_DATA "/convert/");
    QTest::newRow("Moodle XML by its extension") << QStringList{"import", data + "bank.xml", "-o", "bank.txt"} << 0
                                                 << "bank.xml: 2 questions written to bank.txt, 6 skipped, 4 warnings";
    QTest::newRow("broken XML") << QStringList{"import", "--from", "moodlexml", data + "broken.xml", "-o", "b.txt"} << 3
                                << "broken.xml: line 9, column 18: Opening and ending tag mismatch";
    // The file from initTestCase nests 100000 elements, far past the limit of 256, and must end in
    // a plain message with status 3, not in a crash.
    QTest::newRow("XML nested too deeply") << QStringList{"import", "deep.xml", "-o", "deep.txt"} << 3
                                           << "the elements in a <text> are nested more than 256 deep; nothing "
                                              "was written";
    QTest::newRow("export to Moodle XML")
        << QStringList{"export", "--to", "moodlexml", "refused.txt"} << 0 << "<shuffleanswers>0</shuffleanswers>";
    QTest::newRow("value joined to -o") << QStringList{"import", "q.gift", "-ojoined.txt"} << 0
                                        << "written to joined.txt";
    QTest::newRow("missing value") << QStringList{"import", "q.gift", "-o", "t.txt", "--title"} << 2 << "'--title'";
    // -o and --output are one option, so the second counts as a repeat although it is spelled
    // differently.
    QTest::newRow("given twice") << QStringList{"import", "q.gift", "-o", "a.txt", "--output=b.txt"} << 2
                                 << "--output is given twice";
    // --force is known to other commands; check writes nothing and refuses it like any unknown
    // option.
    QTest::newRow("no force for check") << QStringList{"check", "--force", "refused.txt"} << 2
                                        << "check --force: unknown option";
    // A request for help wins over the bad option before it, so the status is 0 and not 2.
    QTest::newRow("help after a bad option") << QStringList{"export", "--bad", "--help"} << 0 << "Usage:";
}

void tst_Cli::exitCodes()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, says);
    const Run r = run(args);
    QCOMPARE(r.status, status);
    // The text may stand on either stream; on failure both are shown.
    QVERIFY2(r.out.contains(says) || r.err.contains(says), qPrintable(r.out + r.err));
}

// The file that import writes must satisfy check without a single warning. No earlier row gets as
// far as writing t.txt, so import meets no existing file and needs no --force.
void tst_Cli::importThenCheck()
{
    Run r = run({"import", "q.gift", "--title", "Two", "-o", "t.txt"});
    QCOMPARE(r.status, 0);
    QVERIFY2(r.err.contains("q.gift:3: skipped: a true/false question does not fit a test"), qPrintable(r.err));
    QVERIFY2(r.err.contains("q.gift: 2 questions written to t.txt, 1 skipped"), qPrintable(r.err));
    r = run({"check", "t.txt"});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, QStringLiteral("t.txt: the runner accepts it: 2 questions, 0 warnings\n"));
}

// The first question gives the four warnings: its picture, its link, the picture in the right
// answer and the one in the second wrong answer. The second question is skipped, as nothing of its
// right answer would be left.
void tst_Cli::frenchWarningsNameFieldsInFrench()
{
#ifndef QUORREL_CATALOGUES
    // Without catalogues the program would answer in English and every French text below would be
    // missing.
    QSKIP("the shared-code-only build makes no catalogues");
#endif
    // A picture and a link in the question, pictures beside text in the right and a wrong answer,
    // a right answer of nothing but a picture.
    QFile xml(m_dir.filePath("fields.xml"));
    QVERIFY(xml.open(QIODevice::WriteOnly));
    xml.write(R"(<?xml version="1.0"?>
<quiz>
<question type="multichoice"><questiontext format="html"><text><![CDATA[Where? <img src="map.png"> <a href="https://example.org/a">here</a>]]></text></questiontext>
<answer fraction="100"><text><![CDATA[There <img src="a.png">]]></text></answer>
<answer fraction="0"><text>b</text></answer>
<answer fraction="0"><text><![CDATA[c <img src="c.png">]]></text></answer>
<answer fraction="0"><text>d</text></answer></question>
<question type="multichoice"><questiontext><text>Q2</text></questiontext>
<answer fraction="100"><text><![CDATA[<img src="only.png">]]></text></answer>
<answer fraction="0"><text>f</text></answer><answer fraction="0"><text>g</text></answer>
<answer fraction="0"><text>h</text></answer></question>
</quiz>
)");
    // Closing writes out what is still buffered; the QFile lives on to the end of the test, and
    // the program reads the file before that.
    xml.close();
    const Run r = run({"import", "fields.xml", "-o", "fields.txt"}, QStringLiteral("fr_FR"));
    QCOMPARE(r.status, 0);
    for (const char* said :
         {"dans la question", "dans la bonne réponse", "dans la mauvaise réponse 2",
          "le lien vers 'https://example.org/a' dans la question", "la bonne réponse ne contient que",
          "1 question écrite dans fields.txt, 1 ignorée, 4 avertissements"})
        QVERIFY2(r.err.contains(QString::fromUtf8(said)), qPrintable(said + QStringLiteral(" in:\n") + r.err));
    // Catches a French sentence with an English piece set into it, such as a field name left
    // untranslated. The blanks around "in" keep it from matching inside a French word.
    for (const char* english :
         {"question is", "the question", "correct answer", "wrong answer", " in ", " skipped", "warning"})
        QVERIFY2(!r.err.contains(QLatin1StringView(english)), qPrintable(english + QStringLiteral(" in:\n") + r.err));
}

// French needs two forms, for 1 and for more. Russian needs three, and 1, 2 and 5 each call for a
// different one.
void tst_Cli::skippedCounts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("skipped");
    QTest::addColumn<QString>("summary");

    QTest::newRow("French 1") << "fr_FR" << 1 << "1 question écrite dans n.txt, 1 ignorée\n";
    QTest::newRow("French 2") << "fr_FR" << 2 << "1 question écrite dans n.txt, 2 ignorées\n";
    QTest::newRow("French 5") << "fr_FR" << 5 << "1 question écrite dans n.txt, 5 ignorées\n";
    QTest::newRow("Russian 1") << "ru_RU" << 1 << "1 вопрос записан в n.txt, 1 вопрос пропущен\n";
    QTest::newRow("Russian 2") << "ru_RU" << 2 << "1 вопрос записан в n.txt, 2 вопроса пропущено\n";
    QTest::newRow("Russian 5") << "ru_RU" << 5 << "1 вопрос записан в n.txt, 5 вопросов пропущено\n";
}

void tst_Cli::skippedCounts()
{
    QFETCH(QString, language);
    QFETCH(int, skipped);
    QFETCH(QString, summary);
#ifndef QUORREL_CATALOGUES
    QSKIP("the shared-code-only build makes no catalogues");
#endif
    QFile gift(m_dir.filePath("n.gift"));
    QVERIFY(gift.open(QIODevice::WriteOnly));
    gift.write("Q1 {=a ~b ~c ~d}\n");
    // One good question keeps the first half of the summary the same, while the true/false
    // questions, each of them skipped, set the number under test.
    for (int i = 0; i < skipped; ++i)
        gift.write("\nTrue? {T}\n");
    gift.close();
    // --force, because every row after the first finds n.txt already written.
    const Run r = run({"import", "n.gift", "-o", "n.txt", "--force"}, language);
    QCOMPARE(r.status, 0);
    // The summary must be the last thing said, after a line for each skipped question.
    QVERIFY2(r.err.endsWith(QStringLiteral("n.gift: ") + summary), qPrintable(r.err));
}

QTEST_GUILESS_MAIN(tst_Cli)
#include "tst_cli.moc"
