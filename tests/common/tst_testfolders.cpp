// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakefilesystem.h"
#include "filesystem.h"
#include "testfolders.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using TestFolders::Places;

namespace {

// Stands in for the disk: a folder exists if it is in the list. The list is captured by copy, so
// the function returned stays valid after the caller's list is gone.
TestFolders::IsFolder folderIn(const QStringList& existing)
{
    return [existing](const QString& folder) { return existing.contains(folder); };
}

// In order: the tests folder, the remembered one, the sample's, home and documents.
const Places Everywhere{"/srv/tests", "/home/ann/maths", "/usr/lib/quorrel", "/home/ann", "/home/ann/Documents"};

} // namespace

class tst_TestFolders : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test and each data row, which matters because rememberedFolderNotMade turns
    // the test mode off. The mode keeps the standard paths away from the account's own settings.
    void init() { QStandardPaths::setTestModeEnabled(true); }
    void initialFolder_data();
    void initialFolder();
    void sidebar_data();
    void sidebar();
    void rememberedAcrossRuns();
    void rememberedFolderNotMade_data();
    void rememberedFolderNotMade();
};

void tst_TestFolders::initialFolder_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<bool>("windows");
    QTest::addColumn<QString>("expected");
    const QStringList all{"/srv/tests", "/home/ann/maths", "/usr/lib/quorrel", "/home/ann"};
    QTest::newRow("tests folder set") << all << false << "/srv/tests";
    // mid(n) drops the first n folders, so each further row takes away the one that was chosen
    // before.
    QTest::newRow("tests folder set but gone") << all.mid(1) << false << "/home/ann/maths";
    QTest::newRow("remembered folder gone") << all.mid(2) << false << "/usr/lib/quorrel";
    QTest::newRow("no sample either") << all.mid(3) << false << "/home/ann";
    QTest::newRow("windows, tests folder set") << all << true << "/srv/tests";
    QTest::newRow("windows, remembered") << all.mid(1) << true << "/home/ann/maths";
    // The sample's folder and home are there but must not be chosen. The expected drive root is
    // not in the list, so it has to come back without having been found to exist.
    QTest::newRow("windows, nothing set") << all.mid(2) << true << "c:\\";
}

void tst_TestFolders::initialFolder()
{
    QFETCH(QStringList, existing);
    QFETCH(bool, windows);
    QFETCH(QString, expected);
    QCOMPARE(TestFolders::initialFolder(Everywhere, windows, folderIn(existing)), expected);
}

void tst_TestFolders::sidebar_data()
{
    QTest::addColumn<Places>("places");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QStringList>("expected");
    const QStringList all{"/srv/tests", "/home/ann/maths", "/usr/lib/quorrel", "/home/ann", "/home/ann/Documents"};
    // The sample's folder comes before the remembered one here, unlike in the choice of the first
    // folder.
    QTest::newRow("all there") << Everywhere << all
                               << QStringList{"/srv/tests", "/usr/lib/quorrel", "/home/ann/maths", "/home/ann",
                                              "/home/ann/Documents"};
    QTest::newRow("only those that exist")
        << Everywhere << QStringList{"/usr/lib/quorrel", "/home/ann"} << QStringList{"/usr/lib/quorrel", "/home/ann"};
    // The remembered folder is now the sample's with a slash at the end, and the tests folder is
    // unset; the sample's folder must be listed once.
    Places same = Everywhere;
    same.remembered = "/usr/lib/quorrel/";
    same.tests = {};
    QTest::newRow("each once, unset left out")
        << same << all << QStringList{"/usr/lib/quorrel", "/home/ann", "/home/ann/Documents"};
}

void tst_TestFolders::sidebar()
{
    QFETCH(Places, places);
    QFETCH(QStringList, existing);
    QFETCH(QStringList, expected);
    QCOMPARE(TestFolders::sidebar(places, folderIn(existing)), expected);
}

// A folder chosen in one program's dialog is where the next dialog of this account starts;
// the tests folder of the settings is taken from the program folder when it is relative.
void tst_TestFolders::rememberedAcrossRuns()
{
    QTemporaryDir program, tests;
    // A file left by an earlier run would spoil the check below. The result is ignored, since
    // having none is the usual case.
    QFile::remove(TestFolders::rememberedFile());
    QVERIFY(TestFolders::placesFor(systemFileSystem(), program.path()).remembered.isEmpty());

    // The path has native separators and a comma and a space in the folder's name; it must read
    // back with plain slashes and otherwise unchanged.
    const QString chosen = QDir::toNativeSeparators(tests.filePath(QStringLiteral("a, b/fractions.txt")));
    // Only the folder is made. What is remembered is the folder of the chosen file, and the file
    // itself need not exist.
    QVERIFY(QDir().mkpath(tests.filePath(QStringLiteral("a, b"))));
    TestFolders::remember(systemFileSystem(), chosen);
    QFile ini(QDir(program.path()).filePath(QStringLiteral("quorrel.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // The comment line must be skipped. The class folder is never made, yet its path is expected
    // in places.tests.
    ini.write("[folders]\r\n; the class's tests\r\ntests=class\r\n");
    ini.close();
    const Places places = TestFolders::placesFor(systemFileSystem(), program.path());
    QCOMPARE(places.remembered, tests.filePath(QStringLiteral("a, b")));
    QCOMPARE(places.tests, QDir(program.path()).filePath(QStringLiteral("class")));
    QVERIFY(places.sample.isEmpty());

    // An empty file will do: the sample's folder is set by the file being there under this name.
    QFile sample(QDir(program.path()).filePath(QString::fromLatin1(TestFolders::SampleTestFileName)));
    QVERIFY(sample.open(QIODevice::WriteOnly));
    sample.close();
    QCOMPARE(TestFolders::placesFor(systemFileSystem(), program.path()).sample, program.path());
    // Clears up for later runs, and also shows that the remembered folder was kept in this very
    // file.
    QVERIFY(QFile::remove(TestFolders::rememberedFile()));
}

void tst_TestFolders::rememberedFolderNotMade_data()
{
    QTest::addColumn<int>("err"); // what making the configuration folder gives
    QTest::newRow("made") << 0;
    QTest::newRow("refused") << EACCES;
    QTest::newRow("no room") << ENOSPC;
}

// The account's configuration folder is made through the file system the program is given;
// when it cannot be made, nothing is kept and nothing is said, and the next dialog starts
// elsewhere.
void tst_TestFolders::rememberedFolderNotMade()
{
    QFETCH(int, err);
    // A configuration folder of its own, not there yet, parents and all.
    QStandardPaths::setTestModeEnabled(false);
    QTemporaryDir home, tests;
    // Setting the variable has an effect only with the test mode off. The guard runs on every way
    // out, a failed check included.
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    const auto restore = qScopeGuard([&] { qputenv("XDG_CONFIG_HOME", oldConfig); });
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    // Checked before anything is written: otherwise the test could change the account's own
    // configuration.
    QVERIFY(TestFolders::rememberedFile().startsWith(home.path()));

    FakeFileSystem files;
    if (err)
        files.failNext(FileCall::MakeFolder, err);
    TestFolders::remember(files, tests.filePath(QStringLiteral("fractions.txt")));
    // Without an error two folders are made, one inside the other. After a refusal the first call
    // must be the last.
    QCOMPARE(files.calls(FileCall::MakeFolder), err ? 1 : 2);
    if (err) {
        QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("config"))));
        QCOMPARE(files.calls(FileCall::Create), 0);
        QVERIFY(TestFolders::placesFor(systemFileSystem(), QString()).remembered.isEmpty());
        return;
    }
    // Read back through the real file system, so the file must really have been written to disk.
    QCOMPARE(TestFolders::placesFor(systemFileSystem(), QString()).remembered, tests.path());
}

QTEST_GUILESS_MAIN(tst_TestFolders)
#include "tst_testfolders.moc"
