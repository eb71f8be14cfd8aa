// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakefilesystem.h"
#include "filesystem.h"
#include "helptext.h"
#include "menuswitches.h"
#include "programfolder.h"
#include "settingsfile.h"
#include "soundrows.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// What the menus' switches do on disk and say, and which question's sound plays, without a window.
class tst_MenuSwitches : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each data row, not once per function, so no row sees files left by
    // another.
    void init();
    void selection_data();
    void selection();
    void autoHelp_data();
    void autoHelp();
    void soundRows_data();
    void soundRows();

private:
    QString file(const char* name) const { return ProgramFolder::file(m_dir->path(), QString::fromLatin1(name)); }
    // Owns the row's folder on the real disk; init() replaces it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_MenuSwitches::init()
{
    // The assignment destroys the previous row's QTemporaryDir, which removes that folder with
    // what the row wrote into it.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_MenuSwitches::selection_data()
{
    QTest::addColumn<bool>("disable");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("settingsBefore"); // a settings file stands
    QTest::addColumn<int>("fault");           // errno of the failing call, 0: none
    QTest::addColumn<bool>("done");
    QTest::addColumn<bool>("settingsAfter");
    QTest::addColumn<QString>("says"); // part of the message; empty: none

    QTest::newRow("disable names the test") << true << "maths.txt" << false << 0 << true << true << QString();
    // A null name stands for a cancelled choice: not done, yet no message either, unlike a
    // failure.
    QTest::newRow("disable cancelled") << true << QString() << false << 0 << false << false << QString();
    QTest::newRow("disable that cannot write")
        << true << "maths.txt" << false << int(EACCES) << false << false << "quorrel.fil";
    QTest::newRow("enable deletes the file") << false << QString() << true << 0 << true << false << QString();
    // Done even though there is nothing to delete: what counts is that no settings file stands
    // afterwards.
    QTest::newRow("enable with no file") << false << QString() << false << 0 << true << false << QString();
    QTest::newRow("enable that cannot delete") << false << QString() << true << int(EACCES) << false << true
                                               << "Selecting the test file stays disabled: the settings file ";
}

void tst_MenuSwitches::selection()
{
    QFETCH(bool, disable);
    QFETCH(QString, chosen);
    QFETCH(bool, settingsBefore);
    QFETCH(int, fault);
    QFETCH(bool, done);
    QFETCH(bool, settingsAfter);
    QFETCH(QString, says);

    const QString settings = SettingsFile::path(m_dir->path());
    if (settingsBefore) {
        QFile f(settings);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("\"old.txt\"\r\n");
    }
    FakeFileSystem files;
    if (fault) {
        // Disabling has to create the file and enabling has to delete it, so the fault goes to the
        // call that direction needs. Rename fails in both, so a detour through a renamed file
        // cannot succeed either.
        files.failNext(disable ? FileCall::Create : FileCall::Unlink, fault, 100);
        files.failNext(FileCall::Rename, fault, 100);
    }
    const SwitchOutcome outcome = disable ? SelectionSwitch::disable(files, m_dir->path(), chosen)
                                          : SelectionSwitch::enable(files, m_dir->path());
    QCOMPARE(outcome.done, done);
    // Looks at the real disk, which works because the fake file system passes on the calls it does
    // not fail.
    QCOMPARE(QFile::exists(settings), settingsAfter);
    // An empty text needs its own check, since contains() is true for an empty string and would
    // let an unexpected message pass.
    if (says.isEmpty())
        QVERIFY2(outcome.message.isEmpty(), qPrintable(outcome.message));
    else
        QVERIFY2(outcome.message.contains(says), qPrintable(outcome.message));
    // Reads the name back through the system's file system, so "maths.txt" must really have
    // reached the disk.
    if (disable && done)
        QCOMPARE(SettingsFile::predefinedTestFile(systemFileSystem(), m_dir->path()).testFile, chosen);
    // The full path differs with each temporary folder, so it cannot stand in the table and is
    // checked here.
    if (!disable && !done)
        QVERIFY2(outcome.message.contains(QDir::toNativeSeparators(settings)), qPrintable(outcome.message));
}

void tst_MenuSwitches::autoHelp_data()
{
    QTest::addColumn<bool>("wasOn");
    QTest::addColumn<int>("fault");
    QTest::addColumn<bool>("stateUnusable");
    QTest::addColumn<bool>("done");
    QTest::addColumn<QString>("says");

    QTest::newRow("off") << true << 0 << false << true << QString();
    QTest::newRow("on") << false << 0 << false << true << QString();
    // The %1 is filled with the marker's path in autoHelp(), once the row's folder is known.
    QTest::newRow("off fails") << true << int(EACCES) << false << false
                               << "Auto help stays on: the file %1 could not be created";
    QTest::newRow("on fails") << false << int(EACCES) << false << false
                              << "Auto help stays off: the file %1 could not be deleted";
    // No fault is injected; the failure comes from the state folder itself. Auto help counts as
    // off here although no marker is made.
    QTest::newRow("state folder unusable") << false << 0 << true << false << "/nonexistent";
}

void tst_MenuSwitches::autoHelp()
{
    QFETCH(bool, wasOn);
    QFETCH(int, fault);
    QFETCH(bool, stateUnusable);
    QFETCH(bool, done);
    QFETCH(QString, says);

    // Taken before the settings below can move the state folder.
    const QString marker = AutoHelp::markerFile(m_dir->path());
    if (stateUnusable) {
        QFile ini(file(ProgramFolder::InstallSettingsFileName));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[folders]\nstate=/nonexistent\n");
    } else if (!wasOn) {
        // The marker's presence means off, so opening it for writing, which creates it empty, is
        // enough.
        QFile f(marker);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // Confirms the starting state before any fault is set, so a wrong setup is not mistaken for a
    // failed flip.
    QCOMPARE(AutoHelp::isOn(systemFileSystem(), m_dir->path()), wasOn);
    FakeFileSystem files;
    if (fault) {
        // The reverse of what one might expect: turning off creates the marker, turning on deletes
        // it.
        files.failNext(wasOn ? FileCall::Create : FileCall::Unlink, fault, 100);
        files.failNext(FileCall::Rename, fault, 100);
    }
    const SwitchOutcome outcome = AutoHelpSwitch::flip(files, m_dir->path(), wasOn);
    QCOMPARE(outcome.done, done);
    // A failed flip must leave the state as it was.
    QCOMPARE(AutoHelp::isOn(systemFileSystem(), m_dir->path()), done ? !wasOn : wasOn);
    if (says.isEmpty()) {
        QVERIFY2(outcome.message.isEmpty(), qPrintable(outcome.message));
        return;
    }
    QVERIFY2(outcome.message.contains(says.arg(QDir::toNativeSeparators(marker))), qPrintable(outcome.message));
    // Whom to ask is said where a file failed; an unusable state folder is said as at the start.
    QCOMPARE(outcome.message.endsWith(QStringLiteral(" Ask your teacher or administrator to change it.")),
             !stateUnusable);
}

void tst_MenuSwitches::soundRows_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("plays");

    QTest::newRow("first") << true << 0 << 3 << true;
    QTest::newRow("last of the table") << true << 2 << 3 << true;
    QTest::newRow("past the table") << true << 3 << 3 << false;
    // Rows count from 0, so row 49 is the fiftieth and the last that plays; row 50 does not,
    // though the table has 80.
    QTest::newRow("the fiftieth") << true << 49 << 80 << true;
    QTest::newRow("the fifty-first") << true << 50 << 80 << false;
    QTest::newRow("no question shown") << false << 0 << 3 << false;
    QTest::newRow("no row") << true << -1 << 3 << false;
}

void tst_MenuSwitches::soundRows()
{
    QFETCH(bool, shown);
    QFETCH(int, row);
    QFETCH(int, questions);
    QFETCH(bool, plays);
    QCOMPARE(SoundRows::playable(shown, row, questions), plays);
}

QTEST_GUILESS_MAIN(tst_MenuSwitches)
#include "tst_menuswitches.moc"
