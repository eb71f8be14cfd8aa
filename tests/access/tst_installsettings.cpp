/*
 * Checks what the installation settings file decides: the initial authorize code, the state
 * folder, and the paths of the state files that follow from it. The table-driven tests write one
 * raw content per row into a fresh temporary folder and compare the value read back, so no row
 * depends on another. Two further tests read the staged program folder named by QUORREL_STAGE_DIR,
 * which has to be filled before they run. A row's expected value is written out beside its input,
 * so a change in the parsing shows as a failing row with its name.
 */
#include "installsettings.h"
#include "programfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_InstallSettings : public QObject
{
    Q_OBJECT
private slots:
    void initialAuthorizeCode_data();
    void initialAuthorizeCode();
    void stagedProgramFolderShipsPlover();
    void stateFolder_data();
    void stateFolder();
    void stateFilesFollowTheSetting();
    void stagedProgramFolderKeepsItsState();
};

namespace {

// Opening with WriteOnly truncates, so a second call replaces the earlier content. The result is
// false if the file can't be opened or the write comes up short. The file is closed when f goes
// out of scope, before the caller reads it.
bool writeSettings(const QString& folder, const QByteArray& content)
{
    QFile f(ProgramFolder::file(folder, QString::fromLatin1(ProgramFolder::InstallSettingsFileName)));
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

} // namespace

void tst_InstallSettings::initialAuthorizeCode_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("code");

    QTest::newRow("no settings file") << false << QByteArray() << "plover";
    QTest::newRow("shipped file") << true << QByteArray("[authorize]\r\ninitial_code=plover\r\n") << "plover";
    QTest::newRow("changed at installation") << true << QByteArray("[authorize]\ninitial_code=Heron 7\n") << "Heron 7";
    QTest::newRow("quoted keeps blanks") << true << QByteArray("[authorize]\ninitial_code=\" gull \"\n") << " gull ";
    // A reader that splits values at commas, as QSettings does with INI files, would give a list
    // here; the code must come back in one piece.
    QTest::newRow("comma") << true << QByteArray("[authorize]\ninitial_code=tern,skua\n") << "tern,skua";
    QTest::newRow("key missing") << true << QByteArray("[authorize]\nother=1\n") << "plover";
    QTest::newRow("other section") << true << QByteArray("[general]\ninitial_code=heron\n") << "plover";
    // The fallback is for a missing key, not for an empty value: this row expects an empty code,
    // not plover.
    QTest::newRow("empty value is a value") << true << QByteArray("[authorize]\ninitial_code=\n") << "";
}

void tst_InstallSettings::initialAuthorizeCode()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, content);
    QFETCH(QString, code);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (present) {
        // The inner block closes the file, and so flushes it, before the code is read below.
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
    // Checked first because a missing file also gives plover: without this line the comparison
    // below would pass on a stage that lacks the file.
    QVERIFY(QFile::exists(ProgramFolder::file(stage, QString::fromLatin1(ProgramFolder::InstallSettingsFileName))));
    QCOMPARE(InstallSettings::initialAuthorizeCode(stage), QStringLiteral("plover"));
}

void tst_InstallSettings::stateFolder_data()
{
    QTest::addColumn<QByteArray>("content"); // "-": no settings file
    QTest::addColumn<QString>("folder");     // "@" stands for the program folder

    QTest::newRow("no settings file") << QByteArray("-") << "@";
    QTest::newRow("not set") << QByteArray("[authorize]\ninitial_code=plover\n") << "@";
    // Unlike an empty initial_code, an empty state value counts as not set.
    QTest::newRow("empty") << QByteArray("[folders]\nstate=\n") << "@";
    QTest::newRow("other section") << QByteArray("[authorize]\nstate=/var/lib/quorrel\n") << "@";
    QTest::newRow("absolute") << QByteArray("[folders]\nstate=/var/lib/quorrel\n") << "/var/lib/quorrel";
    QTest::newRow("trailing separator") << QByteArray("[folders]\nstate=/var/lib/quorrel/\n") << "/var/lib/quorrel";
    QTest::newRow("doubled separators") << QByteArray("[folders]\nstate=/var//lib/quorrel\n") << "/var/lib/quorrel";
    // The root loses its separator like any other trailing one, which leaves an empty string;
    // adding "/" and a file name to it still gives a path in the root.
    QTest::newRow("root") << QByteArray("[folders]\nstate=/\n") << "";
    // A relative folder is taken from the program folder, not from the current directory.
    QTest::newRow("relative") << QByteArray("[folders]\nstate=state\n") << "@/state";
    QTest::newRow("relative upwards") << QByteArray("[folders]\nstate=../shared\n") << "@/../shared";
    QTest::newRow("comma and blanks") << QByteArray("[folders]\nstate=/srv/tests, spring\n") << "/srv/tests, spring";
    QTest::newRow("quoted keeps blanks") << QByteArray("[folders]\nstate=\"/srv/a b \"\n") << "/srv/a b ";
#ifdef Q_OS_WIN
    QTest::newRow("backslashes") << QByteArray("[folders]\nstate=C:\\Quorrel\\state\n") << "C:/Quorrel/state";
#else
    // Outside Windows a backslash is an ordinary character in a file name and must not become a
    // separator.
    QTest::newRow("backslashes") << QByteArray("[folders]\nstate=/srv/a\\b\n") << "/srv/a\\b";
#endif
    QTest::newRow("blanks around") << QByteArray("[folders]\n  state =  /srv/q  \n") << "/srv/q";
    // A semicolon starts a comment at the beginning of a line, as two rows below, but not inside a
    // value.
    QTest::newRow("semicolon in the name") << QByteArray("[folders]\nstate=/srv/a;b\n") << "/srv/a;b";
    QTest::newRow("comment line") << QByteArray("[folders]\n; state=/srv/old\nstate=/srv/new\n") << "/srv/new";
    QTest::newRow("last one wins") << QByteArray("[folders]\nstate=/srv/a\n[folders]\nstate=/srv/b\n") << "/srv/b";
    // A new header ends [folders], so the same key under [other] is ignored.
    QTest::newRow("key in a later section") << QByteArray("[folders]\n[other]\nstate=/srv/x\n") << "@";
    QTest::newRow("other key") << QByteArray("[folders]\nstates=/srv/x\n") << "@";
    // Unless the mark is skipped, the first line does not begin with a bracket and the section
    // would be missed.
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF[folders]\nstate=/srv/q\n") << "/srv/q";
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
    // "@/../shared" with the folder /tmp/x becomes /tmp/x/../shared, which cleanPath turns into
    // /tmp/shared. The result must therefore be a cleaned path too.
    QString expected = folder;
    if (expected.startsWith(u'@'))
        expected = QDir::cleanPath(dir.path() + expected.mid(1));
    QCOMPARE(InstallSettings::stateFolder(dir.path()), expected);
}

// The three files the programs write go to the state folder; the settings file itself stays.
void tst_InstallSettings::stateFilesFollowTheSetting()
{
    QTemporaryDir programs;
    QTemporaryDir state;
    QVERIFY(programs.isValid() && state.isValid());
    // With no settings file yet, the state files belong beside the programs.
    for (const char* name :
         {ProgramFolder::SettingsFileName, ProgramFolder::AuthorizeCodeFileName, ProgramFolder::AutoHelpFileName})
        QCOMPARE(ProgramFolder::stateFile(programs.path(), name), programs.filePath(QString::fromLatin1(name)));

    QVERIFY(writeSettings(programs.path(), "[folders]\nstate=" + QFile::encodeName(state.path()) + "\n"));
    for (const char* name :
         {ProgramFolder::SettingsFileName, ProgramFolder::AuthorizeCodeFileName, ProgramFolder::AutoHelpFileName})
        QCOMPARE(ProgramFolder::stateFile(programs.path(), name), state.filePath(QString::fromLatin1(name)));
    // Read anew at every use: an administrator's change counts at once.
    QVERIFY(writeSettings(programs.path(), "[folders]\n"));
    QCOMPARE(ProgramFolder::stateFile(programs.path(), ProgramFolder::SettingsFileName),
             programs.filePath(QString::fromLatin1(ProgramFolder::SettingsFileName)));
}

// The portable program folder keeps its files beside the programs, as it always has.
void tst_InstallSettings::stagedProgramFolderKeepsItsState()
{
    const QString stage = QStringLiteral(QUORREL_STAGE_DIR);
    QCOMPARE(InstallSettings::stateFolder(stage), stage);
}

QTEST_GUILESS_MAIN(tst_InstallSettings)
#include "tst_installsettings.moc"
