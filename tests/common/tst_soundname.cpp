// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filesystem.h"
#include "soundname.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Finding a test's sound file: the name's separators, the folders in their order, what counts
// as a file, and the size a sound needs.
class tst_SoundName : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void find_data();
    void find();
    void pathIn();

private:
    bool makeFile(const QString& path, qint64 size);

    QTemporaryDir m_dir;
    QString m_first;
    QString m_second;
};

// False when the file can't be opened or takes fewer bytes than asked, so the callers' QVERIFY
// stops there. The file is closed as f goes out of scope, which puts the bytes on disk before a
// later step looks at the size.
bool tst_SoundName::makeFile(const QString& path, qint64 size)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(QByteArray(size, 'w')) == size;
}

// Runs once, before the tests. They only read these files, so the rows can share them.
void tst_SoundName::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_first = m_dir.filePath(QStringLiteral("first"));
    m_second = m_dir.filePath(QStringLiteral("second"));
    QVERIFY(QDir().mkpath(m_first + QStringLiteral("/sub")));
    QVERIFY(QDir().mkpath(m_second));
    // A folder named like a sound. The second folder holds a regular file of that name, so the
    // search must pass over this one and go on.
    QVERIFY(QDir().mkpath(m_first + QStringLiteral("/folder.wav")));
    // The two sizes differ so that the size found tells which folder's file was taken. 45 bytes is
    // expected to be usable and the 44 of header.wav not, which pins the limit between them.
    QVERIFY(makeFile(m_first + QStringLiteral("/both.wav"), 45));
    QVERIFY(makeFile(m_second + QStringLiteral("/both.wav"), 100));
    QVERIFY(makeFile(m_second + QStringLiteral("/header.wav"), 44));
    QVERIFY(makeFile(m_second + QStringLiteral("/folder.wav"), 50));
    QVERIFY(makeFile(m_first + QStringLiteral("/sub/deep.wav"), 60));
    // QFile::link is called on the target first: link.wav in the first folder leads to the
    // 100-byte file in the second. Its row expects the link's own path with the target's size.
    QVERIFY(QFile::link(m_second + QStringLiteral("/both.wav"), m_first + QStringLiteral("/link.wav")));
}

void tst_SoundName::find_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("bothFolders"); // else only the first
    QTest::addColumn<QString>("found");    // relative to the temporary folder; empty: nothing
    QTest::addColumn<qint64>("size");
    // Expected from playable() and from isUsable() alike; false also where nothing is found.
    QTest::addColumn<bool>("usable");

    QTest::newRow("in both: the first folder's") << "both.wav" << true << "first/both.wav" << qint64(45) << true;
    QTest::newRow("only in the second") << "header.wav" << true << "second/header.wav" << qint64(44) << false;
    QTest::newRow("the second not asked") << "header.wav" << false << QString() << qint64(0) << false;
    QTest::newRow("a folder, then a file") << "folder.wav" << true << "second/folder.wav" << qint64(50) << true;
    QTest::newRow("a folder only") << "folder.wav" << false << QString() << qint64(0) << false;
    QTest::newRow("backslash separators") << "sub\\deep.wav" << false << "first/sub/deep.wav" << qint64(60) << true;
    QTest::newRow("through a link") << "link.wav" << false << "first/link.wav" << qint64(100) << true;
    QTest::newRow("absent") << "none.wav" << true << QString() << qint64(0) << false;
    QTest::newRow("blank") << "  " << true << QString() << qint64(0) << false;
    QTest::newRow("empty") << "" << true << QString() << qint64(0) << false;
    // The file system would take it for both.wav: no file name, never looked up.
    QTest::newRow("a NUL in the name") << QString::fromUtf8("both.wav\0x", 10) << true << QString() << qint64(0)
                                       << false;
}

void tst_SoundName::find()
{
    QFETCH(QString, name);
    QFETCH(bool, bothFolders);
    QFETCH(QString, found);
    QFETCH(qint64, size);
    QFETCH(bool, usable);

    const QStringList folders = bothFolders ? QStringList{m_first, m_second} : QStringList{m_first};
    // A name the file layer refuses (Qt warns of it) never reaches it.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    const auto where = SoundName::find(systemFileSystem(), name, folders);
    QCOMPARE(where.has_value(), !found.isEmpty());
    if (where) {
        QCOMPARE(where->path, m_dir.filePath(found));
        QCOMPARE(where->size, size);
        QCOMPARE(where->playable(), usable);
    }
    // Asked also when nothing was found, where there is no playable() to call: the answer must
    // then be false.
    QCOMPARE(SoundName::isUsable(systemFileSystem(), name, folders), usable);
}

// An absolute name is looked up as it is, whatever the folders.
void tst_SoundName::pathIn()
{
    const QString absolute = m_second + QStringLiteral("/both.wav");
    QCOMPARE(SoundName::pathIn(absolute, m_first), absolute);
    QString windows = absolute;
    windows.replace(u'/', u'\\');
    QCOMPARE(SoundName::pathIn(windows, m_first), absolute);
    // The first folder has a both.wav too, of 45 bytes. The 100 below shows that the absolute name
    // won over the folder given.
    const auto where = SoundName::find(systemFileSystem(), absolute, {m_first});
    QVERIFY(where);
    QCOMPARE(where->path, absolute);
    QCOMPARE(where->size, 100);
    // No a/b.wav was made: pathIn builds the path whether or not a file is there.
    QCOMPARE(SoundName::pathIn(QStringLiteral("a\\b.wav"), m_first), m_first + QStringLiteral("/a/b.wav"));
}

QTEST_APPLESS_MAIN(tst_SoundName)
#include "tst_soundname.moc"
