// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli.h"
#include "codepagefixture.h"
#include "filesystem.h"
#include "testfile.h"
#include "testfilebuilder.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

// The converter in the code pages of test files: --codepage, the installation's setting, and
// transcode from one code page to another.
class tst_CodePages : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this first and the others in the order declared. Apart from the data slots,
    // they follow one pattern: put a test or question file into the shared folder, run a command
    // on it in this process through run(), then check the status, the messages and often the file
    // written, read back with TestFile::load in the code page it should be in.
    void initTestCase();
    // The rows come from the fixtures themselves and fill the column "fixture", so the list of
    // languages is kept in one place.
    void checkAcceptsEveryFixture_data() { CodePageFixture::rows(); }
    void checkAcceptsEveryFixture();
    void checkInTheWrongCodePage();
    void transcodeRefusesWhatTheTargetLacks();
    void transcodeWithReplace();
    void transcodeThereAndBack();
    void transcodeRefusesBrokenBytes();
    void transcodeTextTooLong_data();
    void transcodeTextTooLong();
    void importAndExport();
    void importForAnotherCodePage_data();
    void importForAnotherCodePage();
    void exportInTheWrongCodePage_data();
    void exportInTheWrongCodePage();
    void codePageOption_data();
    void codePageOption();

private:
    struct Run
    {
        int status = -1;
        QString out;
        QString err;
    };
    // installed stands for the code page setting of quorrel.ini; left out, there is no setting.
    Run run(const QStringList& args, const InstallSettings::CodePageSetting& installed = {});
    // A full path, so that the command and the test's own QFile calls mean the same file.
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

// Calls Cli::run directly, so a test can pass a setting without writing a quorrel.ini.
tst_CodePages::Run tst_CodePages::run(const QStringList& args, const InstallSettings::CodePageSetting& installed)
{
    Run r;
    QTextStream o(&r.out);
    QTextStream e(&r.err);
    r.status = Cli::run(args, o, e, m_dir.path(), installed, systemFileSystem());
    // The streams write into r, so whatever they still hold has to reach it before r is handed
    // back.
    o.flush();
    e.flush();
    return r;
}

void tst_CodePages::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// Runs three commands on one copy: check with the code page given, check with the same page as the
// installation's setting, and dump. The first two must print the same text to the letter.
void tst_CodePages::checkAcceptsEveryFixture()
{
    QFETCH(QString, fixture);
    const CodePageFixture f = CodePageFixture::load(fixture);
    // The sounds go into the same folder as the copy, where check looks first. Without them it
    // would report missing files, and the loop over the output lines below would fail.
    for (const QString& sound : f.sounds) {
        QFile wav(path(sound));
        QVERIFY(wav.open(QIODevice::WriteOnly));
        wav.write(QByteArray(100, 'w'));
    }
    const QString copy = path(f.name + QStringLiteral(".txt"));
    // QFile::copy does not overwrite, so a copy already there would make it fail.
    QFile::remove(copy);
    QVERIFY(QFile::copy(f.path, copy));

    const Run given = run({QStringLiteral("check"), QStringLiteral("--codepage"), QString::number(f.number), copy});
    QCOMPARE(given.status, 0);
    // One less than the records, because the first is the header.
    const qsizetype n = f.records.size() - 1;
    QVERIFY2(given.out.contains(QStringLiteral(": the runner accepts it: %1 questions,").arg(n)),
             qPrintable(given.out));
    // Every text fills its field, which check notes; nothing else is wrong, the sound names included.
    for (const QString& line : given.out.split(u'\n', Qt::SkipEmptyParts))
        QVERIFY2(line.contains(QStringLiteral("the text was likely cut")) || line.contains(QStringLiteral("accepts")),
                 qPrintable(line));

    // The installation's code page when none is given.
    InstallSettings::CodePageSetting installed;
    // The only change from the run before: the page now comes from the setting and not from
    // --codepage.
    installed.codePage = f.codePage();
    const Run setting = run({QStringLiteral("check"), copy}, installed);
    QCOMPARE(setting.status, 0);
    QCOMPARE(setting.out, given.out);

    const Run dump = run({QStringLiteral("dump"), QStringLiteral("--codepage"), QString::number(f.number), copy});
    QCOMPARE(dump.status, 0);
    QVERIFY(dump.out.contains(QStringLiteral("in code page %1").arg(f.codePage().title())));
    // The first question in readable form shows that dump decoded the bytes in the page it was
    // given.
    QVERIFY2(dump.out.contains(f.records[1][0]), qPrintable(dump.out.left(400)));
}

// Japanese bytes read as Korean are partly no characters at all: check says so.
void tst_CodePages::checkInTheWrongCodePage()
{
    const CodePageFixture f = CodePageFixture::load(QStringLiteral("japanese"));
    // The fixture is read in place, without its sounds beside it, so other warnings may appear
    // too; only the one about the bytes is looked for.
    const Run r = run({QStringLiteral("check"), QStringLiteral("--codepage"), QStringLiteral("949"), f.path});
    QVERIFY2(r.out.contains(QStringLiteral("holds bytes that are no character in code page 949 (Korean); is the "
                                           "file in another code page?")),
             qPrintable(r.out));
}

// Refusing takes the whole file: every text that does not fit is reported by record and field, and
// no output appears, not even a partial one.
void tst_CodePages::transcodeRefusesWhatTheTargetLacks()
{
    const CodePageFixture f = CodePageFixture::load(QStringLiteral("cyrillic"));
    const QString out = path(QStringLiteral("western.txt"));
    const Run r = run({QStringLiteral("transcode"), QStringLiteral("--from"), QStringLiteral("1251"),
                       QStringLiteral("--to"), QStringLiteral("1252"), f.path, QStringLiteral("-o"), out});
    QCOMPARE(r.status, 1);
    QVERIFY(!QFile::exists(out));
    // The order counts: the first line must be about the title, the last must be the summary. A
    // character is named once however often it occurs, so the eight letters of "Проверка" give
    // seven names.
    const QStringList lines = r.err.split(u'\n', Qt::SkipEmptyParts);
    // The title's first letters, П, р, о, в, е, к, а, are the first of its characters 1252 lacks.
    QVERIFY2(lines.value(0).startsWith(f.path + QStringLiteral(": record 1: error: Title: code page 1252 (Western "
                                                               "European) cannot hold 'П', 'р', 'о', 'в', 'е', 'к', "
                                                               "'а', ")),
             qPrintable(lines.value(0)));
    QVERIFY(r.err.contains(f.path + QStringLiteral(": record 2: error: Question: code page 1252")));
    QVERIFY(r.err.contains(f.path + QStringLiteral(": record 2: error: Sound File: code page 1252")));
    // The font size is made of digits, which every one of these code pages holds, so it must not
    // be among the errors.
    QVERIFY(!r.err.contains(QStringLiteral("Font Size")));
    QVERIFY2(lines.back() == QStringLiteral("quorrel-convert: %1: nothing was written; --replace writes '?' for each "
                                            "character that code page 1252 (Western European) cannot hold")
                                 .arg(f.path),
             qPrintable(lines.back()));
}

// With --replace the same texts become warnings, the file is written and the status is 0.
void tst_CodePages::transcodeWithReplace()
{
    const CodePageFixture f = CodePageFixture::load(QStringLiteral("cyrillic"));
    const QString out = path(QStringLiteral("replaced.txt"));
    const Run r =
        run({QStringLiteral("transcode"), QStringLiteral("--from"), QStringLiteral("1251"), QStringLiteral("--to"),
             QStringLiteral("1252"), QStringLiteral("--replace"), f.path, QStringLiteral("-o"), out});
    QCOMPARE(r.status, 0);
    QVERIFY2(r.err.contains(QStringLiteral("record 1: warning: Title: code page 1252 (Western European) cannot "
                                           "hold 'П'")),
             qPrintable(r.err));
    QVERIFY(r.err.contains(QStringLiteral("; each becomes '?'")));
    // Read back in the default code page, which stands for 1252 here as in the other tests that
    // give none.
    const auto loaded = TestFile::load(systemFileSystem(), out, CodePage());
    QVERIFY(loaded.content);
    // Only the letters change: punctuation and digits stay where they were.
    const QString title = f.records[0][0];
    // Each lost character becomes exactly one '?', so the length stays. This also has to hold
    // before the loop below may index both titles with the same i.
    QCOMPARE(loaded.content->title.size(), title.size());
    for (qsizetype i = 0; i < title.size(); ++i)
        QCOMPARE(loaded.content->title[i], title[i].unicode() < 0x80 ? title[i] : QChar(u'?'));
}

// Texts that both code pages hold come back byte for byte.
void tst_CodePages::transcodeThereAndBack()
{
    // fromNumber gives an optional; taking its value unasked is right only for a number it knows,
    // as all those written out in these tests are.
    const CodePage cyrillic = *CodePage::fromNumber(1251);
    // The two blanks before the title are there on purpose: a command that trimmed the text would
    // lose them and fail the comparison of bytes.
    std::vector<TestRecord> records = {headerRecord(QStringLiteral("  Проверка"), QStringLiteral("20"),
                                                    QStringLiteral("Введение"), QStringLiteral("Помощь"),
                                                    QStringLiteral("1"), cyrillic)};
    // Every text has room to grow. "звук.wav" takes 8 bytes in 1251 and 4 * 2 + 4 = 12 in 932,
    // where a Cyrillic letter takes two, still within the 20 bytes of its field.
    records.push_back(questionRecord({QStringLiteral("Столица России?"), QStringLiteral("Москва"),
                                      QStringLiteral("Тверь"), QStringLiteral("Омск"), QStringLiteral("Тула"),
                                      QStringLiteral("1"), QStringLiteral("звук.wav")},
                                     cyrillic));
    const QString in = path(QStringLiteral("short1251.txt"));
    QVERIFY(writeTestFile(in, records));
    const QString there = path(QStringLiteral("short932.txt"));
    const QString back = path(QStringLiteral("back1251.txt"));
    const Run to932 = run({QStringLiteral("transcode"), QStringLiteral("--from"), QStringLiteral("1251"),
                           QStringLiteral("--to"), QStringLiteral("932"), in, QStringLiteral("-o"), there});
    QVERIFY2(to932.status == 0, qPrintable(to932.err));
    // Looks at the file halfway: if transcode merely copied the bytes both times, the comparison
    // at the end would still succeed.
    const auto japanese = TestFile::load(systemFileSystem(), there, *CodePage::fromNumber(932));
    QVERIFY(japanese.content);
    QCOMPARE(japanese.content->questions.row(0).answers[0], QStringLiteral("Москва"));
    const Run to1251 = run({QStringLiteral("transcode"), QStringLiteral("--from"), QStringLiteral("932"),
                            QStringLiteral("--to"), QStringLiteral("1251"), there, QStringLiteral("-o"), back});
    QVERIFY2(to1251.status == 0, qPrintable(to1251.err));
    QFile a(in), b(back);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // Compares whole files, so the unused rest of each field must come back the same as well, not
    // only the texts.
    QCOMPARE(b.readAll(), a.readAll()); // the blanks before the title too

    // Naming the input as the output, without --force, is refused with status 4 like any output
    // that may not be overwritten.
    const Run onto = run({QStringLiteral("transcode"), QStringLiteral("--from"), QStringLiteral("1251"),
                          QStringLiteral("--to"), QStringLiteral("1252"), in, QStringLiteral("-o"), in});
    QCOMPARE(onto.status, 4);
}

// --replace is given and must not help: it covers characters the target lacks, whereas these bytes
// are no characters in the source page to begin with. The advice is therefore to doubt the page
// after --from.
void tst_CodePages::transcodeRefusesBrokenBytes()
{
    const CodePageFixture f = CodePageFixture::load(QStringLiteral("japanese"));
    const QString out = path(QStringLiteral("broken.txt"));
    const Run r =
        run({QStringLiteral("transcode"), QStringLiteral("--from"), QStringLiteral("949"), QStringLiteral("--to"),
             QStringLiteral("932"), QStringLiteral("--replace"), f.path, QStringLiteral("-o"), out});
    QCOMPARE(r.status, 1);
    QVERIFY(!QFile::exists(out));
    QVERIFY2(r.err.contains(QStringLiteral("error: Title: holds bytes that are no character in code page 949 "
                                           "(Korean)")),
             qPrintable(r.err));
    QVERIFY(r.err.contains(QStringLiteral("nothing was written; is the file in code page 949 (Korean)?")));
}

// The field holds 256 bytes in either page, but a letter that takes one byte in 1251 takes two in
// 932, so a text can outgrow its field on the way.
void tst_CodePages::transcodeTextTooLong_data()
{
    QTest::addColumn<int>("letters"); // Cyrillic letters of the question: one byte each in 1251, two in 932
    QTest::addColumn<bool>("cut");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("says"); // the line of the record; empty: there is none
    QTest::addColumn<int>("kept");     // letters of the question in the file written; -1: nothing written

    // 255 letters fit the field in 1251 with a byte to spare and need 255 * 2 = 510 bytes in 932.
    QTest::newRow("too long: refused") << 255 << false << 1
                                       << "record 2: error: Question is 510 bytes long in code page 932 (Japanese), "
                                          "and its field holds 256"
                                       << -1;
    // 256 bytes hold 256 / 2 = 128 letters of two bytes each, so 128 of the 255 remain.
    QTest::newRow("too long, --cut: cut") << 255 << true << 0
                                          << "record 2: warning: Question is 510 bytes long in code page 932; only "
                                             "the first 256 bytes are kept"
                                          << 128;
    // 128 * 2 = 256: full, but nothing is lost. transcode knows the text before the change and
    // stays silent, where check can only suspect a cut.
    QTest::newRow("exactly fills its field: no word") << 128 << false << 0 << "" << 128;
}

void tst_CodePages::transcodeTextTooLong()
{
    QFETCH(int, letters);
    QFETCH(bool, cut);
    QFETCH(int, status);
    QFETCH(QString, says);
    QFETCH(int, kept);
    const CodePage cyrillic = *CodePage::fromNumber(1251);
    const QString question = QString(letters, QChar(u'Ж'));
    const QString in = path(QStringLiteral("long1251.txt"));
    QVERIFY(writeTestFile(
        in, {headerRecord(QStringLiteral("Long"), QStringLiteral("20"), {}, {}, QStringLiteral("1"), cyrillic),
             questionRecord({question,
                             QStringLiteral("a"),
                             QStringLiteral("b"),
                             QStringLiteral("c"),
                             QStringLiteral("d"),
                             QStringLiteral("1"),
                             {}},
                            cyrillic)}));
    // An output for each row, so the test that nothing was written cannot trip over the file of
    // the row with --cut.
    const QString out = path(QStringLiteral("long932-%1.txt").arg(QTest::currentDataTag()));
    QStringList args{QStringLiteral("transcode"), QStringLiteral("--from"),
                     QStringLiteral("1251"),      QStringLiteral("--to"),
                     QStringLiteral("932"),       in,
                     QStringLiteral("-o"),        out};
    if (cut)
        args << QStringLiteral("--cut");
    const Run r = run(args);
    QCOMPARE(r.status, status);
    // An empty column asks for silence about the records, so both words that would begin such a
    // line are ruled out.
    if (says.isEmpty())
        QVERIFY2(!r.err.contains(QStringLiteral("record")) && !r.err.contains(QStringLiteral("warning")),
                 qPrintable(r.err));
    else
        QVERIFY2(r.err.contains(in + QStringLiteral(": ") + says), qPrintable(r.err));
    if (kept < 0) {
        QVERIFY(!QFile::exists(out));
        QVERIFY2(r.err.contains(QStringLiteral("nothing was written; --cut keeps of each text that is too long as "
                                               "much as its field holds")),
                 qPrintable(r.err));
        // A refused run leaves no file to read back.
        return;
    }
    const auto loaded = TestFile::load(systemFileSystem(), out, *CodePage::fromNumber(932));
    QVERIFY(loaded.content);
    // The first 128 letters of 255 after a cut, or the whole text when it fits: the cut falls
    // between letters and leaves no half character.
    QCOMPARE(loaded.content->questions.row(0).question, question.left(kept));
}

void tst_CodePages::importAndExport()
{
    QFile gift(path(QStringLiteral("ru.gift")));
    QVERIFY(gift.open(QIODevice::WriteOnly));
    gift.write("// a comment\n"
               "Столица России? {=Москва ~Тверь ~Омск ~Ом Ω}\n");
    gift.close();
    const QString test = path(QStringLiteral("ru.txt"));
    const Run imported = run({QStringLiteral("import"), QStringLiteral("--codepage"), QStringLiteral("1251"),
                              gift.fileName(), QStringLiteral("-o"), test});
    QCOMPARE(imported.status, 0);
    QVERIFY2(imported.err.contains(gift.fileName() + QStringLiteral(":2: warning: Wrong Ans3.: code page 1251 "
                                                                    "(Cyrillic) cannot hold 'Ω'; each becomes '?'")),
             qPrintable(imported.err));
    const auto loaded = TestFile::load(systemFileSystem(), test, *CodePage::fromNumber(1251));
    QVERIFY(loaded.content);
    QCOMPARE(loaded.content->questions.row(0).question, QStringLiteral("Столица России?"));
    // Code page 1251 has no Ω; the other letters of the answer stay. Index 0 is the right answer,
    // so index 3 is the third wrong one, as the warning says.
    QCOMPARE(loaded.content->questions.row(0).answers[3], QStringLiteral("Ом ?"));

    // Exports with the same page, so the Cyrillic question must come out of the test file readable
    // again.
    const Run exported = run({QStringLiteral("export"), QStringLiteral("--codepage"), QStringLiteral("1251"),
                              QStringLiteral("--to"), QStringLiteral("gift"), test});
    QCOMPARE(exported.status, 0);
    QVERIFY2(exported.out.contains(QStringLiteral("Столица России?")), qPrintable(exported.out));
}

// The column says holds a piece of the message: for status 1 the refusal and the code page it
// suggests, for status 0 the warning that goes with a file still written.
void tst_CodePages::importForAnotherCodePage_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("says");

    const QString lacks =
        QStringLiteral(".gift:1: error: Question: code page 1252 (Western European) cannot hold most of "
                       "the text (");
    // Nine characters for the thirteen letters of the question: repeats are left out, but 'С' and
    // 'с' count as two.
    QTest::newRow("Cyrillic") << "Столица России? {=Москва ~Тверь ~Омск ~Ом}" << 1
                              << lacks + "'С', 'т', 'о', 'л', 'и', 'ц', 'а', 'Р', 'с'), nor of 3 more; the texts are "
                                         "most likely written for code page 1251 (Cyrillic): give --codepage 1251";
    QTest::newRow("Greek") << "Ποια πόλη; {=Αθήνα ~Σπάρτη ~Θήβα ~Κόρινθος}" << 1
                           << "most likely written for code page 1253 (Greek): give --codepage 1253";
    QTest::newRow("Japanese") << "日本の首都は？ {=東京 ~大阪 ~京都 ~奈良}" << 1
                              << "most likely written for code page 932 (Japanese): give --codepage 932";
    QTest::newRow("Korean") << "한국의 수도는? {=서울 ~부산 ~대구 ~인천}" << 1
                            << "most likely written for code page 949 (Korean): give --codepage 949";
    // This row and the next ask the same question in the two scripts, 國 against 国, so the
    // suggested page has to follow from the characters used.
    QTest::newRow("Traditional Chinese") << "這是什麼國家？ {=中國 ~臺灣 ~日本 ~韓國}" << 1
                                         << "most likely written for code page 950 (Traditional Chinese)";
    QTest::newRow("Simplified Chinese") << "这是什么国家？ {=中国 ~台湾 ~日本 ~韩国}" << 1
                                        << "most likely written for code page 936 (Simplified Chinese)";
    // Emoji are in none of the code pages, so the message must not suggest one.
    QTest::newRow("in no code page") << "😀😀😀😀 {=😀😀😀😀 ~b ~c ~d}" << 1
                                     << "nor of 1 more; no code page of a test file holds them";
    // A few letters that become '?' leave the text readable: said, and written.
    QTest::newRow("a symbol for an answer") << "Which unit is resistance in? {=Ω ~V ~A ~W}" << 0
                                            << ".gift:1: warning: Correct Ans.: code page 1252 (Western European) "
                                               "cannot hold 'Ω'; each becomes '?'";
    // Only one word is lost and the rest of the question stays readable, so the import goes
    // through with '?' in place of its letters.
    QTest::newRow("a Russian word in an English question")
        << "What does Привет mean? {=hi ~bye ~no ~yes}" << 0
        << ".gift:1: warning: Question: code page 1252 (Western European) cannot hold 'П', 'р', 'и', 'в', 'е', 'т'; "
           "each becomes '?'";
}

// Questions written for another code page than the one the import uses become '?' only where a few letters would.
void tst_CodePages::importForAnotherCodePage()
{
    QFETCH(QString, question);
    QFETCH(int, status);
    QFETCH(QString, says);
    const QString gift = path(QStringLiteral("%1.gift").arg(QTest::currentDataTag()));
    QFile f(gift);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(question.toUtf8() + '\n');
    f.close();
    const QString test = path(QStringLiteral("%1.txt").arg(QTest::currentDataTag()));
    // Neither --codepage nor a setting is given, so the import uses 1252.
    const Run r = run({QStringLiteral("import"), gift, QStringLiteral("-o"), test});
    QCOMPARE(r.status, status);
    QVERIFY2(r.err.contains(says), qPrintable(r.err));
    // The file must exist exactly when the import succeeded.
    QCOMPARE(QFile::exists(test), status == 0);
    // A refusal stands alone: no warnings about letters turning into '?' when nothing was written.
    if (status != 0)
        QVERIFY2(!r.err.contains(QStringLiteral("warning")), qPrintable(r.err));
}

void tst_CodePages::exportInTheWrongCodePage_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("written");  // the code page the test is in
    QTest::addColumn<int>("read");     // the one the export is given
    QTest::addColumn<QString>("says"); // empty: no warning

    // Each Cyrillic byte is also some character in 1252, С turning into Ñ and т into ò, so
    // decoding finds no fault. Only the large share of accented letters gives the mistake away.
    QTest::newRow("Cyrillic read as Western")
        << "Столица России?" << 1251 << 1252
        << "record 2: warning: Question: most of its letters are accented ('Ñòîëèöà Ðîññèè?'), as the letters of a "
           "test written in another code page are when read in code page 1252 (Western European); then give "
           "--codepage";
    // Here the reading itself fails for some bytes, so the other message is expected, the one that
    // check gives as well.
    QTest::newRow("Japanese read as Korean")
        << "日本の首都は？" << 932 << 949
        << "record 2: warning: Question: holds bytes that are no character in code page 949 (Korean); is the file in "
           "another code page? Then give --codepage";
    // Real French has accents too, but far from most of its letters, and must pass without a
    // warning.
    QTest::newRow("French in its own code page") << "Où est l'élève? À côté de la fenêtre." << 1252 << 1252 << "";
    QTest::newRow("Cyrillic in its own code page") << "Столица России?" << 1251 << 1251 << "";
    // Three of the four letters are accented, more than half, and still no warning may come when
    // the page is the right one. The Turkish word below, with two of four, asks the same of 1254.
    QTest::newRow("a Polish city in its own code page") << "Łódź" << 1250 << 1250 << "";
    QTest::newRow("a Turkish word in its own code page") << "Işık" << 1254 << 1254 << "";
}

// An export that reads the test's bytes in another code page than they were written in says so.
void tst_CodePages::exportInTheWrongCodePage()
{
    QFETCH(QString, question);
    QFETCH(int, written);
    QFETCH(int, read);
    QFETCH(QString, says);
    const CodePage page = *CodePage::fromNumber(written);
    const QString test = path(QStringLiteral("export-%1.txt").arg(QTest::currentDataTag()));
    // Only the question record is written in the page under test; the header's "T" and "20" are
    // plain ASCII and have the same bytes in all of these pages.
    QVERIFY(writeTestFile(test,
                          {headerRecord(QStringLiteral("T"), QStringLiteral("20")), questionRecord({question,
                                                                                                    QStringLiteral("a"),
                                                                                                    QStringLiteral("b"),
                                                                                                    QStringLiteral("c"),
                                                                                                    QStringLiteral("d"),
                                                                                                    QStringLiteral("1"),
                                                                                                    {}},
                                                                                                   page)}));
    const Run r = run({QStringLiteral("export"), QStringLiteral("--codepage"), QString::number(read),
                       QStringLiteral("--to"), QStringLiteral("gift"), test});
    // Doubt about the code page is a warning and no more: the export goes through in every row.
    QCOMPARE(r.status, 0);
    if (says.isEmpty())
        QVERIFY2(!r.err.contains(QStringLiteral("warning")), qPrintable(r.err));
    else
        QVERIFY2(r.err.contains(test + QStringLiteral(": ") + says), qPrintable(r.err));
}

// The rows set the option against the setting: a bad option ends the command with status 2, while
// a bad setting only brings a warning and the use of 1252.
void tst_CodePages::codePageOption_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("installed"); // the setting as written; empty: none
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("says");

    const QString test = QStringLiteral("numbered.txt");
    QTest::newRow("unknown code page") << QStringList{"check", "--codepage", "437", test} << "" << 2
                                       << "quorrel-convert: --codepage 437: the code pages are 874, 1250 to 1258, "
                                          "932, 936, 949, 950";
    QTest::newRow("not a number") << QStringList{"dump", "--codepage", "utf-8", test} << "" << 2
                                  << "--codepage utf-8: the code pages are";
    QTest::newRow("transcode needs both") << QStringList{"transcode", "--from", "1251", test, "-o", "x.txt"} << "" << 2
                                          << "transcode needs --from N and --to M";
    QTest::newRow("transcode needs an output") << QStringList{"transcode", "--from", "1251", "--to", "1252", test} << ""
                                               << 2 << "transcode needs an output file: -o FILE";
    QTest::newRow("refused setting is said, 1252 used")
        << QStringList{"check", test} << "1234" << 0
        << "quorrel-convert: warning: The setting codepage= in the [files] section of quorrel.ini is \"1234\"";
    // The option makes the setting irrelevant, so its bad value must not even be mentioned; the
    // test checks that for every row of this kind.
    QTest::newRow("--codepage needs no setting")
        << QStringList{"check", "--codepage", "1252", test} << "1234" << 0 << "the runner accepts it";
}

void tst_CodePages::codePageOption()
{
    QFETCH(QStringList, args);
    QFETCH(QString, installed);
    QFETCH(int, status);
    QFETCH(QString, says);
    QVERIFY(writeTestFile(path(QStringLiteral("numbered.txt")), numberedTest(2)));
    // The rows are built without the folder in their names. Every argument ending in .txt gets its
    // full path here, the output name x.txt included.
    for (QString& a : args)
        if (a.endsWith(QLatin1String(".txt")))
            a = path(a);
    // An empty column means no setting at all, which is passed as nullopt; an empty string would
    // be a setting with an empty value.
    const InstallSettings::CodePageSetting setting =
        InstallSettings::codePageFromValue(installed.isEmpty() ? std::nullopt : std::optional<QString>(installed));
    const Run r = run(args, setting);
    QCOMPARE(r.status, status);
    QVERIFY2((r.out + r.err).contains(says), qPrintable(r.out + r.err));
    if (installed == u"1234" && args.contains(QStringLiteral("--codepage")))
        QVERIFY(!r.err.contains(QStringLiteral("warning")));
}

QTEST_GUILESS_MAIN(tst_CodePages)
#include "tst_codepages.moc"
