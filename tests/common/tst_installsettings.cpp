// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "installsettings.h"
#include "programfolder.h"
#include "statecases.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks what the installation settings file in a program folder yields: the authorize code, the
// state, tests and results folders, the review choice, the code page and the language. The
// table-driven tests put a row's bytes into a fresh temporary folder, ask InstallSettings about
// that folder and compare the answer, so rows share nothing. In the expected paths "@" stands for
// that temporary folder, whose name is not known when the table is built. The two staged tests
// read the built program folder instead, which must exist before they run. The usable and unusable
// state folder tests do their lookups under a TestEnv guard, because the answer there depends on
// who is asking.
class tst_InstallSettings : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs these slots by name: x_data fills a table and x runs once for each of its
    // rows. Rename both together, or the QFETCH calls in x find no data.
    void initialAuthorizeCode_data();
    void initialAuthorizeCode();
    void stagedProgramFolderShipsPlover();
    void stateFolder_data();
    void stateFolder();
    void stateFilesFollowTheSetting();
    void stagedProgramFolderKeepsItsState();
    void testsFolder_data();
    void testsFolder();
    void results_data();
    void results();
    void resultsWithUnreadableSettings();
    void review_data();
    void review();
    void codePage_data();
    void codePage();
    void language_data();
    void language();
    void usableStateFolder_data();
    void usableStateFolder();
    void unusableStateFolder_data();
    void unusableStateFolder();
};

namespace {

// Opening with WriteOnly empties an existing file, so a second call in one test replaces the
// settings. Without the Text flag the bytes go out unchanged, which the rows about CR LF and byte
// order marks rely on. The file is closed on return, so a reader called next sees the whole
// content. False means the open failed or the write was short; callers wrap the call in QVERIFY.
bool writeSettings(const QString& folder, const QByteArray& content)
{
    QFile f(ProgramFolder::file(folder, QString::fromLatin1(ProgramFolder::InstallSettingsFileName)));
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

} // namespace

// The default code answers for a missing file, a missing key and a key in the wrong section. A key
// that is present but empty is different: it gives an empty code, not the default.
void tst_InstallSettings::initialAuthorizeCode_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("code");

    // With present false no file is written, and the content column is ignored.
    QTest::newRow("no settings file") << false << QByteArray() << "plover";
    QTest::newRow("shipped file") << true << QByteArray("[authorize]\r\ninitial_code=plover\r\n") << "plover";
    QTest::newRow("changed at installation") << true << QByteArray("[authorize]\ninitial_code=Heron 7\n") << "Heron 7";
    // The outer quotes go and the blanks inside them stay, so the code is six characters long: a
    // blank, gull and a blank.
    QTest::newRow("quoted keeps blanks") << true << QByteArray("[authorize]\ninitial_code=\" gull \"\n") << " gull ";
    // QSettings would split an unquoted value at the comma into a list; here it has to come back
    // as one string.
    QTest::newRow("comma") << true << QByteArray("[authorize]\ninitial_code=tern,skua\n") << "tern,skua";
    QTest::newRow("key missing") << true << QByteArray("[authorize]\nother=1\n") << "plover";
    QTest::newRow("other section") << true << QByteArray("[general]\ninitial_code=heron\n") << "plover";
    QTest::newRow("empty value is a value") << true << QByteArray("[authorize]\ninitial_code=\n") << "";
    QTest::newRow("; and # inside are the code's")
        << true << QByteArray("[authorize]\ninitial_code=a;b #c\n") << "a;b #c";
    QTest::newRow("# comment line") << true << QByteArray("[authorize]\n# initial_code=old\ninitial_code=new\n")
                                    << "new";
    // In the file the value is the four characters a, backslash, n, b, and the same four are
    // expected back. A reader that handled escapes, as QSettings does, would turn the middle two
    // into a line break.
    QTest::newRow("backslash is a character") << true << QByteArray("[authorize]\ninitial_code=a\\nb\n") << "a\\nb";
}

void tst_InstallSettings::initialAuthorizeCode()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, content);
    QFETCH(QString, code);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (present) {
        // The file object lives only in this block, so it is flushed and closed before the
        // settings are read below.
        QFile f(dir.filePath(QString::fromLatin1(ProgramFolder::InstallSettingsFileName)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QCOMPARE(InstallSettings::initialAuthorizeCode(dir.path()), code);
}

// The build puts the settings file beside the programs, with the shipped value in it.
void tst_InstallSettings::stagedProgramFolderShipsPlover()
{
    const QString stage = QStringLiteral(QUORREL_STAGE_DIR);
    // The existence check has to come first: a missing file also yields plover, so the comparison
    // after it could not tell a shipped file from none.
    QVERIFY(QFile::exists(ProgramFolder::file(stage, QString::fromLatin1(ProgramFolder::InstallSettingsFileName))));
    QCOMPARE(InstallSettings::initialAuthorizeCode(stage), QStringLiteral("plover"));
}

// An absolute path is kept apart from tidying its separators, a relative one is taken from the
// program folder, and no value means the program folder itself. Unlike the authorize code, an
// empty state= counts as not set, quoted or not.
void tst_InstallSettings::stateFolder_data()
{
    QTest::addColumn<QByteArray>("content"); // "-": no settings file
    QTest::addColumn<QString>("folder");     // "@" stands for the program folder

    QTest::newRow("no settings file") << QByteArray("-") << "@";
    QTest::newRow("not set") << QByteArray("[authorize]\ninitial_code=plover\n") << "@";
    QTest::newRow("empty") << QByteArray("[folders]\nstate=\n") << "@";
    QTest::newRow("quoted empty") << QByteArray("[folders]\nstate=\"\"\n") << "@";
    QTest::newRow("quoted empty, blanks around") << QByteArray("[folders]\nstate =  \"\"  \n") << "@";
    QTest::newRow("other section") << QByteArray("[authorize]\nstate=/var/lib/quorrel\n") << "@";
    QTest::newRow("absolute") << QByteArray("[folders]\nstate=/var/lib/quorrel\n") << "/var/lib/quorrel";
    QTest::newRow("trailing separator") << QByteArray("[folders]\nstate=/var/lib/quorrel/\n") << "/var/lib/quorrel";
    QTest::newRow("doubled separators") << QByteArray("[folders]\nstate=/var//lib/quorrel\n") << "/var/lib/quorrel";
    // The trailing separator goes even when it is the whole path, so the root is expected as an
    // empty string. Adding a slash and a file name to that still gives a path in the root.
    QTest::newRow("root") << QByteArray("[folders]\nstate=/\n") << "";
    QTest::newRow("relative") << QByteArray("[folders]\nstate=state\n") << "@/state";
    // For a program folder /tmp/T this is /tmp/T/../shared, which cleans to /tmp/shared: a
    // relative name may lead out of the program folder.
    QTest::newRow("relative upwards") << QByteArray("[folders]\nstate=../shared\n") << "@/../shared";
    // A leading ':' is part of a relative name, never the mark of one of Qt's resources.
    QTest::newRow(":/.. stays in the program folder") << QByteArray("[folders]\nstate=:/..\n") << "@";
    // QDir takes a path that begins with a colon for an absolute one, so a reader that relied on
    // QDir::isAbsolutePath alone would not join these names to the program folder.
    QTest::newRow(": alone is a name") << QByteArray("[folders]\nstate=:\n") << "@/:";
    QTest::newRow(":/tmp is a relative name") << QByteArray("[folders]\nstate=:/tmp\n") << "@/:/tmp";
    QTest::newRow("comma and blanks") << QByteArray("[folders]\nstate=/srv/tests, spring\n") << "/srv/tests, spring";
    QTest::newRow("quoted keeps blanks") << QByteArray("[folders]\nstate=\"/srv/a b \"\n") << "/srv/a b ";
#ifdef Q_OS_WIN
    // On Windows a backslash separates folders and comes back as a slash; elsewhere it is an
    // ordinary character of a file name and has to stay.
    QTest::newRow("backslashes") << QByteArray("[folders]\nstate=C:\\Quorrel\\state\n") << "C:/Quorrel/state";
#else
    QTest::newRow("backslashes") << QByteArray("[folders]\nstate=/srv/a\\b\n") << "/srv/a\\b";
#endif
    QTest::newRow("blanks around") << QByteArray("[folders]\n  state =  /srv/q  \n") << "/srv/q";
    QTest::newRow("semicolon in the name") << QByteArray("[folders]\nstate=/srv/a;b\n") << "/srv/a;b";
    QTest::newRow("comment line") << QByteArray("[folders]\n; state=/srv/old\nstate=/srv/new\n") << "/srv/new";
    QTest::newRow("# comment line") << QByteArray("[folders]\n  # state=/srv/old\nstate=/srv/new\n") << "/srv/new";
    // A ; or # opens a comment only as the first character of a line that is not a blank. Further
    // on it belongs to the value, since folder names may contain either.
    QTest::newRow("; after the value is the value's")
        << QByteArray("[folders]\nstate=/srv/q ; the teachers' folder\n") << "/srv/q ; the teachers' folder";
    QTest::newRow("# after the value is the value's") << QByteArray("[folders]\nstate=/srv/q #2\n") << "/srv/q #2";
    // A section may appear twice; the second [folders] carries on the first, and the later value
    // replaces the earlier one.
    QTest::newRow("last one wins") << QByteArray("[folders]\nstate=/srv/a\n[folders]\nstate=/srv/b\n") << "/srv/b";
    // The [other] header ends [folders], so the state= below it is not the one looked for.
    QTest::newRow("key in a later section") << QByteArray("[folders]\n[other]\nstate=/srv/x\n") << "@";
    QTest::newRow("other key") << QByteArray("[folders]\nstates=/srv/x\n") << "@";
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF[folders]\nstate=/srv/q\n") << "/srv/q";
    QTest::newRow("byte order mark on a later line: two files joined")
        << QByteArray("\xEF\xBB\xBF[authorize]\ninitial_code=x\n\xEF\xBB\xBF[folders]\nstate=/srv/q\n") << "/srv/q";
    // The name is written as UTF-8 bytes, C3 A9 and C3 A8 for the two accented letters, and must
    // be read as UTF-8 whatever the system's locale.
    QTest::newRow("non-ASCII name") << QByteArray("[folders]\nstate=/srv/\xC3\xA9l\xC3\xA8ves\n")
                                    << QString::fromUtf8("/srv/\xC3\xA9l\xC3\xA8ves");
    QTest::newRow("CR LF lines") << QByteArray("[authorize]\r\ninitial_code=x\r\n[folders]\r\nstate=/srv/q\r\n")
                                 << "/srv/q";
}

void tst_InstallSettings::stateFolder()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, folder);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (content != "-")
        QVERIFY(writeSettings(dir.path(), content));
    QString expected = folder;
    // "@/../shared" becomes the temporary path plus "/../shared" and is then cleaned. Expectations
    // without "@" are compared as written, so a trailing or doubled separator left in the answer
    // still shows up as a failure.
    if (expected.startsWith(u'@'))
        expected = QDir::cleanPath(dir.path() + expected.mid(1));
    // Just the folder is compared, not the problem: paths such as /srv/q need not exist on the
    // machine that runs the test, and the folder has to be reported all the same.
    QCOMPARE(InstallSettings::stateFolder(dir.path()).folder, expected);
}

// The three files the programs write go to the state folder; the settings file itself stays.
void tst_InstallSettings::stateFilesFollowTheSetting()
{
    QTemporaryDir programs;
    QTemporaryDir state;
    QVERIFY(programs.isValid() && state.isValid());
    // No settings file exists yet, so this first round pins the default: each of the three files
    // lies beside the programs.
    for (const char* name :
         {ProgramFolder::SettingsFileName, ProgramFolder::AuthorizeCodeFileName, ProgramFolder::AutoHelpFileName})
        QCOMPARE(ProgramFolder::stateFile(programs.path(), name).path, programs.filePath(QString::fromLatin1(name)));

    QVERIFY(writeSettings(programs.path(), "[folders]\nstate=" + QFile::encodeName(state.path()) + "\n"));
    for (const char* name :
         {ProgramFolder::SettingsFileName, ProgramFolder::AuthorizeCodeFileName, ProgramFolder::AutoHelpFileName})
        QCOMPARE(ProgramFolder::stateFile(programs.path(), name).path, state.filePath(QString::fromLatin1(name)));
    // Read anew at every use: an administrator's change counts at once.
    QVERIFY(writeSettings(programs.path(), "[folders]\n"));
    // The state folder still exists at this point, so an answer kept from the earlier call would
    // show up here as the old path.
    QCOMPARE(ProgramFolder::stateFile(programs.path(), ProgramFolder::SettingsFileName).path,
             programs.filePath(QString::fromLatin1(ProgramFolder::SettingsFileName)));
}

// The portable program folder keeps its files beside the programs, as it always has.
void tst_InstallSettings::stagedProgramFolderKeepsItsState()
{
    const QString stage = QStringLiteral(QUORREL_STAGE_DIR);
    const InstallSettings::StateFolder state = InstallSettings::stateFolder(stage);
    // A staged settings file whose state= named another folder would fail here.
    QCOMPARE(state.folder, stage);
    QVERIFY2(state.usable(), qPrintable(state.problem));
}

// Without a tests= value the answer is an empty string, not the program folder, even when state=
// is set. A caller can thus tell that no folder was chosen.
void tst_InstallSettings::testsFolder_data()
{
    QTest::addColumn<QByteArray>("content"); // "-": no settings file
    QTest::addColumn<QString>("folder");     // "@": the program folder

    QTest::newRow("no settings file") << QByteArray("-") << "";
    QTest::newRow("not set") << QByteArray("[folders]\nstate=/var/lib/q\n") << "";
    QTest::newRow("absolute") << QByteArray("[folders]\ntests=/srv/tests/\n") << "/srv/tests";
    QTest::newRow("relative: from the program folder") << QByteArray("[folders]\ntests=class\n") << "@/class";
    // Joined to the program folder P this is P/:/.., where the .. cancels the entry named : and
    // leaves P. Read as a resource path it would lead somewhere else.
    QTest::newRow(":/.. stays in the program folder") << QByteArray("[folders]\ntests=:/..\n") << "@";
    QTest::newRow(":/tmp is a relative name") << QByteArray("[folders]\ntests=:/tmp\n") << "@/:/tmp";
}

void tst_InstallSettings::testsFolder()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, folder);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (content != "-")
        QVERIFY(writeSettings(dir.path(), content));
    QString expected = folder;
    if (expected.startsWith(u'@'))
        expected = QDir::cleanPath(dir.path() + expected.mid(1));
    QCOMPARE(InstallSettings::testsFolder(dir.path()), expected);
}

// Two settings work together here: state= gives the base folder and folder= a path from it, with
// "results" as the default name. Recording is on unless record= says no.
void tst_InstallSettings::results_data()
{
    QTest::addColumn<QByteArray>("content"); // "-": no settings file
    QTest::addColumn<QString>("folder");     // "@": the program folder
    QTest::addColumn<bool>("record");

    QTest::newRow("no settings file") << QByteArray("-") << "@/results" << true;
    QTest::newRow("not set") << QByteArray("[results]\n") << "@/results" << true;
    QTest::newRow("empty folder") << QByteArray("[results]\nfolder=\n") << "@/results" << true;
    QTest::newRow("in the state folder") << QByteArray("[folders]\nstate=/var/lib/q\n") << "/var/lib/q/results" << true;
    // The package's state folder is the teachers' to write: its results lie beside it, where
    // only root can make or rename them, whatever an older quorrel.ini says of them.
    const QString package = QString::fromLatin1(InstallSettings::SystemStateFolder);
    const QString packageResults = QString::fromLatin1(InstallSettings::SystemResultsFolder);
    QTest::newRow("the package's state folder")
        << QByteArray("[folders]\nstate=" + package.toUtf8() + "\n") << packageResults << true;
    // The separator has to be removed before the state folder is compared with the package's, or
    // this row would end up in a results folder inside it. An empty folder= counts as not set, so
    // the package's results folder still applies.
    QTest::newRow("the package's, written with a trailing separator")
        << QByteArray("[folders]\nstate=" + package.toUtf8() + "/\n[results]\nfolder=\n") << packageResults << true;
    // Naming a folder turns the package's exception off: the name is taken from the state folder
    // as for any other, and the results land inside it.
    QTest::newRow("the package's, a folder named")
        << QByteArray("[folders]\nstate=" + package.toUtf8() + "\n[results]\nfolder=results\n") << package + "/results"
        << true;
    QTest::newRow("relative: from the state folder")
        << QByteArray("[folders]\nstate=/var/lib/q\n[results]\nfolder=class/7b\n") << "/var/lib/q/class/7b" << true;
    // /var/lib/q/../r cleans to /var/lib/r, a neighbour of the state folder.
    QTest::newRow("relative upwards") << QByteArray("[folders]\nstate=/var/lib/q\n[results]\nfolder=../r\n")
                                      << "/var/lib/r" << true;
    QTest::newRow("relative, portable") << QByteArray("[results]\nfolder=runs\n") << "@/runs" << true;
    QTest::newRow(":/.. stays in the state folder")
        << QByteArray("[folders]\nstate=/var/lib/q\n[results]\nfolder=:/..\n") << "/var/lib/q" << true;
    QTest::newRow(":r is a relative name") << QByteArray("[results]\nfolder=:r\n") << "@/:r" << true;
    QTest::newRow("absolute") << QByteArray("[folders]\nstate=/var/lib/q\n[results]\nfolder=/srv/r/\n") << "/srv/r"
                              << true;
    QTest::newRow("quoted keeps blanks") << QByteArray("[results]\nfolder=\"/srv/a b \"\n") << "/srv/a b " << true;
    // Both keys are known ones but stand in the wrong section, so neither the folder nor record=no
    // takes effect.
    QTest::newRow("other section") << QByteArray("[folders]\nfolder=/srv/x\nrecord=no\n") << "@/results" << true;
    QTest::newRow("record=yes") << QByteArray("[results]\nrecord=yes\n") << "@/results" << true;
    QTest::newRow("record=no") << QByteArray("[results]\nrecord=no\n") << "@/results" << false;
    QTest::newRow("record=NO, blanks") << QByteArray("[results]\n record = NO \n") << "@/results" << false;
    // The value is the whole text "no ;x", which is not the word no, so recording stays on.
    QTest::newRow("record=no; comment is the value's")
        << QByteArray("[results]\nrecord=no ;x\n") << "@/results" << true;
    QTest::newRow("record, last one wins") << QByteArray("[results]\nrecord=no\nrecord=yes\n") << "@/results" << true;
    QTest::newRow("record=no commented out") << QByteArray("[results]\n# record=no\n") << "@/results" << true;
}

void tst_InstallSettings::results()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, folder);
    QFETCH(bool, record);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (content != "-")
        QVERIFY(writeSettings(dir.path(), content));
    QString expected = folder;
    if (expected.startsWith(u'@'))
        expected = QDir::cleanPath(dir.path() + expected.mid(1));
    const InstallSettings::ResultsSetting setting = InstallSettings::results(dir.path());
    QCOMPARE(setting.folder, expected);
    QCOMPARE(setting.record, record);
    // The test creates none of the results folders, not even @/results, so one that does not exist
    // yet must not be reported as a problem.
    QCOMPARE(setting.problem, QString());
}

// Settings that cannot be read leave the folder unknown, and say why; nothing is guessed.
void tst_InstallSettings::resultsWithUnreadableSettings()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A folder that bears the settings file's name cannot be opened as a file by anyone, root
    // included, whereas taking away read permission would not stop root.
    QVERIFY(QDir(dir.path()).mkdir(QString::fromLatin1(ProgramFolder::InstallSettingsFileName)));
    const InstallSettings::ResultsSetting setting = InstallSettings::results(dir.path());
    // The folder stays empty instead of falling back to the default, so a caller has to look at
    // the problem before it uses the folder.
    QCOMPARE(setting.folder, QString());
    QVERIFY(setting.problem.contains(QString::fromLatin1(ProgramFolder::InstallSettingsFileName)));
}

void tst_InstallSettings::review_data()
{
    QTest::addColumn<QByteArray>("content");
    // The enum travels as an int, which Qt Test can store and print without the type being
    // registered.
    QTest::addColumn<int>("review"); // InstallSettings::Review
    using R = InstallSettings::Review;
    QTest::newRow("no settings file") << QByteArray("-") << int(R::No);
    QTest::newRow("not set") << QByteArray("[run]\n") << int(R::No);
    QTest::newRow("no") << QByteArray("[run]\nreview=no\n") << int(R::No);
    QTest::newRow("missed") << QByteArray("[run]\nreview=missed\n") << int(R::Missed);
    QTest::newRow("all, any case, blanks") << QByteArray("[run]\n review = ALL \n") << int(R::All);
    // A value that is none of the known words counts as no, so a misspelt setting does not reveal
    // answers.
    QTest::newRow("unknown value shows nothing") << QByteArray("[run]\nreview=yes\n") << int(R::No);
    QTest::newRow("other section") << QByteArray("[results]\nreview=all\n") << int(R::No);
    QTest::newRow("last one wins") << QByteArray("[run]\nreview=all\nreview=no\n") << int(R::No);
}

void tst_InstallSettings::review()
{
    QFETCH(QByteArray, content);
    QFETCH(int, review);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (content != "-")
        QVERIFY(writeSettings(dir.path(), content));
    QCOMPARE(int(InstallSettings::review(dir.path())), review);
}

// Blanks inside the quotes are dropped here, unlike in the authorize code and the folder names,
// where they are part of the value.
void tst_InstallSettings::codePage_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("number"); // 0: refused, 1252 in force

    QTest::newRow("shipped") << QByteArray("[files]\r\ncodepage=1252\r\n") << 1252;
    QTest::newRow("blanks around") << QByteArray("[files]\ncodepage =  1251 \n") << 1251;
    QTest::newRow("quoted, blanks inside") << QByteArray("[files]\ncodepage=\" 1251 \"\n") << 1251;
    QTest::newRow("quoted, tab inside") << QByteArray("[files]\ncodepage=\"\t932\"\n") << 932;
    // The value is the whole text "1251 ; Cyrillic". It is refused as a number, not cut down to
    // the 1251 at its start.
    QTest::newRow("a comment after it is part of it") << QByteArray("[files]\ncodepage=1251 ; Cyrillic\n") << 0;
    QTest::newRow("comment line before") << QByteArray("[files]\n; codepage=1250\ncodepage=1253\n") << 1253;
    // An empty value is refused here and reported, whereas an empty state= or language= simply
    // counts as not set.
    QTest::newRow("quoted empty") << QByteArray("[files]\ncodepage=\"\"\n") << 0;
}

// The code page as the installation settings give it; one reader for every key.
void tst_InstallSettings::codePage()
{
    QFETCH(QByteArray, content);
    QFETCH(int, number);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeSettings(dir.path(), content));
    const InstallSettings::CodePageSetting setting = InstallSettings::codePage(dir.path());
    // A refused value still leaves a working code page, 1252, so for the row with 0 both lines
    // matter: the number says what is in force, and the problem says that the setting was not
    // followed.
    QCOMPARE(setting.codePage.number(), number ? number : 1252);
    QCOMPARE(setting.problem.isEmpty(), number != 0);
}

void tst_InstallSettings::language_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("language"); // empty: the system's language

    QTest::newRow("no settings file") << false << QByteArray() << "";
    QTest::newRow("no key") << true << QByteArray("[files]\ncodepage=1252\n") << "";
    QTest::newRow("empty value") << true << QByteArray("[ui]\nlanguage=\n") << "";
    // The blanks inside the quotes are trimmed first, which leaves nothing, so no language is
    // forced.
    QTest::newRow("quoted blanks") << true << QByteArray("[ui]\nlanguage=\"  \"\n") << "";
    QTest::newRow("German") << true << QByteArray("[ui]\r\nlanguage=de\r\n") << "de";
    QTest::newRow("English forced") << true << QByteArray("[ui]\nlanguage = en \n") << "en";
    QTest::newRow("quoted, blanks inside") << true << QByteArray("[ui]\nlanguage=\" ru \"\n") << "ru";
    // The hyphen comes back as an underscore, the form that QLocale uses in its names.
    QTest::newRow("hyphen as in BCP 47") << true << QByteArray("[ui]\nlanguage=pt-BR\n") << "pt_BR";
    QTest::newRow("comment line") << true << QByteArray("[ui]\n; language=fr\n") << "";
    QTest::newRow("other section") << true << QByteArray("[files]\nlanguage=ja\n") << "";
    QTest::newRow("last one counts") << true << QByteArray("[ui]\nlanguage=es\nlanguage=ja\n") << "ja";
}

// The language the settings force, read by the same line reader as every other key.
void tst_InstallSettings::language()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, content);
    QFETCH(QString, language);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (present)
        QVERIFY(writeSettings(dir.path(), content));
    const std::optional<QString> forced = InstallSettings::language(dir.path());
    QCOMPARE(forced.value_or(QString()), language);
    // The comparison above cannot tell no value from an optional that holds an empty string; this
    // one can, and demands no value.
    QCOMPARE(forced.has_value(), !language.isEmpty());
}

void tst_InstallSettings::usableStateFolder_data()
{
    QTest::addColumn<QString>("kind");
    // The kind searchable matches no branch in the test, so it runs with the settings made there
    // by default.
    QTest::newRow("a folder the learner may search") << "searchable";
    QTest::newRow("one the learner may not write: usable all the same") << "read-only";
    QTest::newRow("one the learner may search but not list") << "search only";
    QTest::newRow("relative, beside the programs") << "relative";
    QTest::newRow("relative, named :") << "named :";
    QTest::newRow("through the installed program folder's link to the settings") << "linked settings";
}

// A state folder the learner can search is usable, written to or not; the settings reached
// through a link (the installed layout) count as the file itself.
void tst_InstallSettings::usableStateFolder()
{
    QFETCH(QString, kind);
    QTemporaryDir programs;
    QTemporaryDir spare;
    QVERIFY(programs.isValid() && spare.isValid());
    // QTemporaryDir creates its folders for their owner alone. Both have to be opened to others
    // first, since a user needs search permission on every folder along the path to reach what
    // lies inside.
    const auto searchable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(programs.path(), searchable));
    QVERIFY(QFile::setPermissions(spare.path(), searchable));
    QString state = spare.filePath(QStringLiteral("state"));
    QVERIFY(QDir().mkpath(state));
    auto stateMode = searchable;
    // On a folder, the execute right allows opening an entry whose name is known, and the read
    // right allows listing the names. Search only therefore keeps ExeOther and drops ReadOther,
    // while read-only takes the write right from the owner too.
    if (kind == u"read-only")
        stateMode = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    else if (kind == u"search only")
        stateMode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(state, stateMode));
    QByteArray written = QFile::encodeName(state);
    // These two kinds move the state folder beside the programs and write just its name into the
    // settings. The folder already made in spare stays, unused, and the mode set on it does not
    // carry over to the new one.
    if (kind == u"relative" || kind == u"named :") {
        written = kind == u"relative" ? "state" : ":";
        state = programs.path() + u'/' + QString::fromLatin1(written);
        QVERIFY(QDir().mkpath(state));
    }
    const QByteArray content = "[folders]\nstate=" + written + "\n";
    const QString ini =
        ProgramFolder::file(programs.path(), QString::fromLatin1(ProgramFolder::InstallSettingsFileName));
    if (kind == u"linked settings") {
        const QString real = spare.filePath(QStringLiteral("quorrel.ini"));
        QFile f(real);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(content) == content.size());
        f.close();
        // The first argument is the target and the second the link to create. The call fails if
        // the name is taken, so in this case writeSettings must not have run for the program
        // folder.
        QVERIFY(QFile::link(real, ini));
    } else {
        QVERIFY(writeSettings(programs.path(), content));
    }

    InstallSettings::StateFolder found;
    {
        // The guard lasts for this block, so the lookup alone runs under it. The setPermissions
        // call that follows needs the rights of the folder's owner.
        const TestEnv::AsOrdinaryUser learner;
        found = InstallSettings::stateFolder(programs.path());
    }
    // The mode is put back before the checks, because a failing check leaves the function at once
    // and the temporary folder is then removed. The folder in spare was made for every kind, so
    // this call has something to act on in the relative cases as well.
    QVERIFY(QFile::setPermissions(spare.filePath(QStringLiteral("state")), searchable));
    QVERIFY2(found.usable(), qPrintable(found.problem));
    QCOMPARE(found.folder, state);
}

void tst_InstallSettings::unusableStateFolder_data()
{
    QTest::addColumn<QString>("kind");
    // The cases come from StateCases, so a kind added there becomes a row here and has to pass the
    // general checks below.
    for (const QString& kind : StateCases::kinds())
        QTest::newRow(qPrintable(kind)) << kind;
}

// Settings that cannot be read, or a state folder the learner cannot search, are a problem that
// names the file or the folder and whom to ask; never the program folder in its place.
void tst_InstallSettings::unusableStateFolder()
{
    QFETCH(QString, kind);
    QTemporaryDir programs;
    QTemporaryDir spare;
    QVERIFY(programs.isValid() && spare.isValid());
    StateCases::Case made;
    QVERIFY(StateCases::make(kind, programs.path(), spare.path(), &made));

    InstallSettings::StateFolder found;
    ProgramFolder::StateFile codeFile;
    {
        // Both lookups run under the same guard and on the same files, so that their problems can
        // be compared word for word.
        const TestEnv::AsOrdinaryUser learner;
        found = InstallSettings::stateFolder(programs.path());
        codeFile = ProgramFolder::stateFile(programs.path(), ProgramFolder::AuthorizeCodeFileName);
    }
    QVERIFY(!found.usable());
    QVERIFY2(found.problem.contains(made.named), qPrintable(found.problem));
    QVERIFY2(found.problem.endsWith(QStringLiteral("Ask your teacher or administrator.")), qPrintable(found.problem));
    // The path of a single file has to carry the state folder's problem on unchanged, so the
    // learner reads the same explanation whichever way the programs asked.
    QCOMPARE(codeFile.problem, found.problem);
    // Even a caller that overlooks the problem must not be handed the quorrel.pws beside the
    // programs.
    QVERIFY(codeFile.path != ProgramFolder::file(programs.path(), QStringLiteral("quorrel.pws")));
    // Everything after the equals sign, "; comment" included, is taken as the folder's name, so
    // the message has to explain why that folder was not found.
    if (kind == u"state=folder ; comment")
        QVERIFY2(found.problem.contains(QStringLiteral("A ; or # starts a comment only at the start of a line")),
                 qPrintable(found.problem));
    // The kinds compared in these branches must match the StateCases names letter for letter;
    // after a renaming there, the branch would be skipped without a failure.
    if (kind == u"settings a folder")
        QCOMPARE(found.problem, QStringLiteral("The installation settings file %1 cannot be read (it is a folder), so "
                                               "the state folder that holds the authorize code and the choice of test "
                                               "file is not known. Ask your teacher or administrator.")
                                    .arg(made.named));
    if (kind == u"state=/nonexistent")
        QCOMPARE(found.problem,
                 QStringLiteral("The state folder /nonexistent, which state= in the [folders] section of %1 names, "
                                "does not exist, so the authorize code and the choice of test file cannot be read. Ask "
                                "your teacher or administrator.")
                     .arg(QDir::toNativeSeparators(programs.filePath(QStringLiteral("quorrel.ini")))));
}

// This main creates a QCoreApplication and no GUI, so the tests run on a machine without a
// display.
QTEST_GUILESS_MAIN(tst_InstallSettings)
#include "tst_installsettings.moc"
