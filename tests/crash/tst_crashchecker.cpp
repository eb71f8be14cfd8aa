// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The crash-state checker itself, on saves done the wrong ways: each must be caught, so that
// a weaker checker (one that keeps a write whole, lands unflushed writes in the order made,
// or takes any folder's flush for the one that holds a name) fails here.
#include "crashstates.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_CrashChecker : public QObject
{
    Q_OBJECT
private slots:
    void checkerFindsFaults_data();
    void checkerFindsFaults();
};

namespace {

// A content as a row writes it: "c*N" is N times c, anything else its Latin-1 bytes.
QByteArray bytesOf(const QString& text)
{
    const qsizetype star = text.indexOf(u'*');
    if (star == 1)
        return QByteArray(text.mid(2).toInt(), text[0].toLatin1());
    return text.toLatin1();
}

} // namespace

// The steps act on f.txt in place, or make f.txt.new (in sub/ with create:sub) and rename it to f.txt;
// syncfolder flushes f.txt's folder, or the subfolder named.
void tst_CrashChecker::checkerFindsFaults_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("old");             // f.txt before the save; "-": none
    QTest::addColumn<QStringList>("alsoAllowed"); // states the save takes besides the old and new
    QTest::addColumn<bool>("torn");               // some crash state is none of those allowed
    QTest::addColumn<bool>("lost");               // after the save returned, the new file may be gone
    const QString old = QStringLiteral("old content, longer than the new");
    auto row = [&](const char* name, const char* steps, bool torn, bool lost, const QString& before = {},
                   const QStringList& alsoAllowed = {}) {
        QTest::newRow(name) << QString::fromLatin1(steps) << (before.isEmpty() ? old : before) << alsoAllowed << torn
                            << lost;
    };
    row("in place, never flushed (the marker as it was)", "open truncate:0 write:0:new", true, true);
    row("in place, flushed", "open truncate:0 write:0:new sync", true, false);
    row("two writes in place, either may be lost", "open write:0:NEW write:10:NEW sync", true, false);
    row("two overlapping writes, landing in the other order", "open write:0:AAAA write:2:BBBB sync", true, false,
        QStringLiteral("xxxxxx"), {QStringLiteral("AAAAxx"), QStringLiteral("xxBBBB")});
    row("one write relied on to land whole (torn at a sector)", "open write:0:n*1024 sync", true, false,
        QStringLiteral("o*1024"));
    row("a longer file relied on to hold its data (zeros)", "open write:32:more sync", true, false);
    row("renamed before its data reached the disk", "create write:0:new rename syncfolder", true, false);
    row("folder not flushed (a save file as Qt writes it)", "create write:0:new sync rename", false, true);
    row("a new name, folder not flushed", "create write:0:new sync rename", false, true, QStringLiteral("-"));
    row("another folder flushed than the one renamed into", "create write:0:new sync rename syncfolder:other", false,
        true);
    row("the new file's old folder flushed, not the one it went to",
        "create:sub write:0:new sync rename syncfolder:sub", false, true);
    row("a removal, folder not flushed", "unlink", false, true);
    row("a removal, folder flushed", "unlink syncfolder", false, false);
    row("the whole way", "create write:0:new sync rename syncfolder", false, false);
    row("the whole way, many sectors longer", "create write:0:n*2000 sync rename syncfolder", false, false);
}

void tst_CrashChecker::checkerFindsFaults()
{
    QFETCH(QString, steps);
    QFETCH(QString, old);
    QFETCH(QStringList, alsoAllowed);
    QFETCH(bool, torn);
    QFETCH(bool, lost);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")) && QDir(dir.path()).mkdir(QStringLiteral("other")));
    const QString path = dir.filePath(QStringLiteral("f.txt"));
    QString temporary = dir.filePath(QStringLiteral("f.txt.new"));
    if (old != u"-") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytesOf(old)) == bytesOf(old).size());
    }
    const CrashStates before(dir.path());
    FakeFileSystem files;
    std::unique_ptr<FileHandle> file;
    int err = 0;
    for (const QString& step : steps.split(u' ')) {
        const QStringList part = step.split(u':');
        const QString& what = part[0];
        if (what == u"open") {
            file = files.open(path, err);
        } else if (what == u"create") {
            if (part.size() > 1)
                temporary = QDir(dir.filePath(part[1])).filePath(QStringLiteral("f.txt.new"));
            file = files.createExclusive(temporary, NewFileAccess::Everyone, err);
        } else if (what == u"truncate") {
            QCOMPARE(file->truncate(part[1].toLongLong()), 0);
        } else if (what == u"write") {
            const QByteArray data = bytesOf(part[2]);
            QCOMPARE(file->writeAt(part[1].toLongLong(), data.constData(), data.size()), 0);
        } else if (what == u"sync") {
            QCOMPARE(file->sync(), 0);
        } else if (what == u"rename") {
            file.reset();
            QCOMPARE(files.rename(temporary, path), 0);
        } else if (what == u"syncfolder") {
            QCOMPARE(files.syncFolder(part.size() > 1 ? dir.filePath(part[1]) : dir.path()), 0);
        } else if (what == u"unlink") {
            QCOMPARE(files.unlink(path), 0);
        } else {
            QFAIL(qPrintable(QStringLiteral("no such step: %1").arg(step)));
        }
        QVERIFY2(err == 0 && (file || (what != u"open" && what != u"create")), qPrintable(step));
    }
    file.reset();
    const FileContent done = contentOf(path);
    std::vector<FileContent> allowed{old == u"-" ? FileContent() : FileContent(bytesOf(old)), done};
    for (const QString& state : alsoAllowed)
        allowed.push_back(bytesOf(state));
    const CrashStates::Verdict verdict = before.check(files.events(), path, allowed, done);
    QVERIFY2(verdict.problems.isEmpty(), qPrintable(verdict.problems.join(u'\n')));
    QVERIFY(verdict.states > 2);
    QVERIFY2(verdict.torn.isEmpty() != torn, qPrintable(verdict.summary()));
    QVERIFY2(verdict.lost.isEmpty() != lost, qPrintable(verdict.summary()));
}

QTEST_GUILESS_MAIN(tst_CrashChecker)
#include "tst_crashchecker.moc"
