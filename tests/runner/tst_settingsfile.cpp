// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file as the File menu's marks and Continue read it: one rule for both.
#include "filesystem.h"
#include "settingsfile.h"
#include "testenv.h"
#include "testsystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

class tst_SettingsFile : public QObject
{
    Q_OBJECT
private slots:
    void read_data();
    void read();
};

void tst_SettingsFile::read_data()
{
    QTest::addColumn<QString>("kind");       // "file": content below; else what stands under the name
    QTest::addColumn<QByteArray>("content"); // for "file", "link" and "unreadable"
    QTest::addColumn<bool>("disabled");      // selecting the test file is disabled
    QTest::addColumn<QString>("predefined"); // "-": none, the learner chooses; "!": a message instead
    const QString none = QStringLiteral("-");
    const QString refused = QStringLiteral("!");

    QTest::newRow("absent") << "absent" << QByteArray() << false << none;
    QTest::newRow("quoted path with a comma")
        << "file" << QByteArray("\"/tests/algebra, part 1.txt\"\r\n") << true << "/tests/algebra, part 1.txt";
    QTest::newRow("bare path: up to the comma") << "file" << QByteArray("/tests/a,b.txt\r\n") << true << "/tests/a";
    QTest::newRow("no line end") << "file" << QByteArray("\"/tests/a.txt\"") << true << "/tests/a.txt";
    QTest::newRow("only the first line") << "file" << QByteArray("\"/tests/a.txt\"\r\n\"/tests/b.txt\"\r\n") << true
                                         << "/tests/a.txt";
    QTest::newRow("file system encoding") << "file" << QFile::encodeName(QStringLiteral("\"/tests/\u00e9t\u00e9.txt\""))
                                          << true << QStringLiteral("/tests/\u00e9t\u00e9.txt");
    QTest::newRow("empty first line: an empty name") << "file" << QByteArray("\r\n") << true << "";
    QTest::newRow("empty file: disabled, but names nothing") << "file" << QByteArray() << true << refused;
    QTest::newRow("a link to a settings file")
        << "link" << QByteArray("\"/tests/a.txt\"\r\n") << true << "/tests/a.txt";
    // Only absence frees the choice: whatever else stands under the name keeps it disabled.
    QTest::newRow("a link to nothing") << "dangling" << QByteArray() << true << refused;
    QTest::newRow("a folder of that name") << "folder" << QByteArray() << true << refused;
    QTest::newRow("a FIFO of that name: never opened") << "fifo" << QByteArray() << true << refused;
    QTest::newRow("unreadable for the learner")
        << "unreadable" << QByteArray("\"/tests/a.txt\"\r\n") << true << refused;
    QTest::newRow("a folder the learner cannot search")
        << "unsearchable" << QByteArray("\"/tests/a.txt\"\r\n") << true << refused;
}

void tst_SettingsFile::read()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(bool, disabled);
    QFETCH(QString, predefined);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = SettingsFile::path(folder.path());
    QCOMPARE(path, folder.filePath(QStringLiteral("quorrel.fil")));
    auto write = [](const QString& file, const QByteArray& bytes) {
        QFile f(file);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    if (kind == u"file" || kind == u"unreadable") {
        QVERIFY(write(path, content));
    } else if (kind == u"link") {
        const QString target = folder.filePath(QStringLiteral("kept.fil"));
        QVERIFY(write(target, content));
        QVERIFY(QFile::link(target, path));
    } else if (kind == u"dangling") {
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("gone.fil")), path));
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == u"fifo") {
        QCOMPARE(TestSystem::makeFifo(path), 0);
    }
    if (kind == u"unsearchable")
        QVERIFY(write(path, content));
    if (kind == u"unreadable")
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    // Root reads every file: the learner's account does not.
    std::optional<TestEnv::AsOrdinaryUser> learner;
    if (kind == u"unreadable" || kind == u"unsearchable") {
        // A folder of the teachers' group (2770, say): the learner is neither owner nor in the group.
        const auto others = kind == u"unreadable" ? QFile::ReadOther | QFile::ExeOther : QFileDevice::Permissions();
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                         QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                                         others));
        learner.emplace();
    }

    QCOMPARE(SettingsFile::selectingDisabled(systemFileSystem(), folder.path()), disabled);
    const SettingsFile::Predefined read = SettingsFile::predefinedTestFile(systemFileSystem(), folder.path());
    if (predefined == u"-") {
        QCOMPARE(read.outcome, SettingsFile::Predefined::Outcome::Absent);
    } else if (predefined == u"!") {
        QCOMPARE(read.outcome, SettingsFile::Predefined::Outcome::Unreadable);
        // A program folder that cannot be searched hides its installation settings too, so the
        // file's folder is not known: its name is all that can be said.
        const QString named = kind == u"unsearchable" ? QStringLiteral("quorrel.fil") : QDir::toNativeSeparators(path);
        QVERIFY2(read.message.startsWith(QStringLiteral("The settings file %1 ").arg(named)), qPrintable(read.message));
        QVERIFY2(read.message.contains(QStringLiteral("Ask your teacher or administrator")), qPrintable(read.message));
    } else {
        QCOMPARE(read.outcome, SettingsFile::Predefined::Outcome::Named);
        QCOMPARE(read.testFile, predefined);
    }
    learner.reset();
    QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

QTEST_GUILESS_MAIN(tst_SettingsFile)
#include "tst_settingsfile.moc"
