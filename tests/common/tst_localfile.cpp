// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "localfile.h"
#include "testsystem.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// What a file opened by name for reading turns out to be, in the words a message uses: only
// nothing at all is absent; a link is followed for a file the user names and refused for a
// state file; a folder, a FIFO or a link to nothing is there but no file, and nothing waits.
class tst_LocalFile : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs the two slots by name: the one ending in _data runs first and fills the table,
    // and reading() then runs once for each row.
    void reading_data();
    void reading();
};

void tst_LocalFile::reading_data()
{
    using O = LocalFile::Contents::Outcome;
    QTest::addColumn<QString>("standing");
    QTest::addColumn<int>("links"); // a Links
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("reason");     // readRegular's
    QTest::addColumn<QString>("openReason"); // openRegular's
    const int follow = int(Links::Follow), refuse = int(Links::Refuse);
    const QString notRegular = QStringLiteral("the file is not a regular file");
    // The same refusal has two wordings, because readRegular's reason speaks of "it" where
    // openRegular's names "the file"; each message is compared whole.
    const QString linkRefused = QStringLiteral("it is a symbolic link, and it is never read through one");
    const QString linkRefusedOpen = QStringLiteral("the file is a symbolic link, and it is never read through one");
    // With no link in the path both settings must agree, so each of these cases is added twice
    // with the same expected result.
    for (int links : {follow, refuse}) {
        const char* how = links == follow ? "links followed" : "links refused";
        QTest::addRow("a file, %s", how) << "file" << links << int(O::Read) << QString() << QString();
        // readRegular reports an absent file by the outcome alone, with an empty reason, while
        // openRegular has only its message to tell it by.
        QTest::addRow("nothing, %s", how)
            << "nothing" << links << int(O::Absent) << QString() << QStringLiteral("the file does not exist");
        // On POSIX systems a path through a regular file fails with another error than a missing
        // name does, yet it must count as absent too.
        QTest::addRow("nothing, in a folder that is a file, %s", how)
            << "under a file" << links << int(O::Absent) << QString() << QStringLiteral("the file does not exist");
        QTest::addRow("a folder, %s", how)
            << "folder" << links << int(O::Unreadable) << QStringLiteral("it is a folder") << notRegular;
        QTest::addRow("a FIFO, %s", how) << "fifo" << links << int(O::Unreadable) << QStringLiteral("it is not a file")
                                         << notRegular;
    }
    QTest::newRow("a link to a file, followed") << "link" << follow << int(O::Read) << QString() << QString();
    QTest::newRow("a link to a file, refused")
        << "link" << refuse << int(O::Unreadable) << linkRefused << linkRefusedOpen;
    // Followed to its end the link finds nothing, but the name itself is taken, so the outcome is
    // Unreadable and not Absent.
    QTest::newRow("a link to nothing, followed")
        << "dangling" << follow << int(O::Unreadable) << QStringLiteral("it is a link to something that does not exist")
        << notRegular;
    QTest::newRow("a link to nothing, refused")
        << "dangling" << refuse << int(O::Unreadable) << linkRefused << linkRefusedOpen;
}

void tst_LocalFile::reading()
{
    QFETCH(QString, standing);
    QFETCH(int, links);
    QFETCH(int, outcome);
    QFETCH(QString, reason);
    QFETCH(QString, openReason);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("quorrel.fil"));
    const QString target = dir.filePath(QStringLiteral("target.txt"));
    // The nine bytes are the seven of the quoted name plus CR and LF. The QFile closes as the
    // lambda returns, so the content is on disk before anything reads it.
    auto write = [](const QString& name) {
        QFile f(name);
        return f.open(QIODevice::WriteOnly) && f.write("\"t.txt\"\r\n") == 9;
    };
    if (standing == u"file")
        QVERIFY(write(path));
    if (standing == u"under a file") {
        QVERIFY(write(target));
        // The path becomes target.txt/quorrel.fil, a name below something that is no folder.
        path = QDir(target).filePath(QStringLiteral("quorrel.fil"));
    }
    if (standing == u"folder")
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("quorrel.fil")));
    if (standing == u"fifo")
        QCOMPARE(TestSystem::makeFifo(path), 0);
    if (standing == u"link")
        QVERIFY(write(target));
    // Both kinds of link point to target.txt, which was written just above only for "link"; for
    // "dangling" it was never made. "nothing" matches no branch, so the folder stays empty.
    if (standing == u"link" || standing == u"dangling")
        QVERIFY(QFile::link(target, path));

    const LocalFile::Contents contents = LocalFile::readRegular(systemFileSystem(), path, 100, Links(links));
    QCOMPARE(int(contents.outcome), outcome);
    QCOMPARE(contents.reason, reason);
    QCOMPARE(contents.bytes,
             outcome == int(LocalFile::Contents::Outcome::Read) ? QByteArray("\"t.txt\"\r\n") : QByteArray());
    QFile file;
    QString why;
    // An empty openReason stands for success, so it gives both the expected return value and the
    // text that must be in why.
    QCOMPARE(LocalFile::openRegular(systemFileSystem(), file, path, &why, Links(links)), openReason.isEmpty());
    QCOMPARE(why, openReason);
}

QTEST_GUILESS_MAIN(tst_LocalFile)
#include "tst_localfile.moc"
