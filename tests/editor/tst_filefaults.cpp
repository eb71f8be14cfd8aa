// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plainview.h"
#include "testfilebuilder.h"

#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

// The editor's rewrites and appends on a file system that writes short, is interrupted,
// fills up or fails, by the fake in front of the real one: the test file is whole
// afterwards, the user is told what happened in the words of the file error table, and
// no temporary file is left taking space.
class tst_FileFaults : public QObject
{
    Q_OBJECT
private slots:
    void faults_data();
    void faults();
};

namespace {

const QString Closed = QStringLiteral("\n\nRecord Editor will be closed.");

} // namespace

void tst_FileFaults::faults_data()
{
    QTest::addColumn<QString>("operation"); // exit, delete, add
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message"); // empty: it succeeds without a word
    QTest::addColumn<QString>("result");  // new, old, old records (the old ones and less than a record)
    QTest::addColumn<bool>("keptTemporary");

    const QString full = QStringLiteral("The disk is full.") + Closed;
    const QString device = QStringLiteral("That device appears to be unavailable.") + Closed;
    const QString keptIn = QStringLiteral("The disk is full. The complete test file is kept in %1.") + Closed;
    auto row = [](const char* name, const char* operation, const char* fault, const QString& message,
                  const char* result, bool keptTemporary) {
        QTest::newRow(name) << QString::fromLatin1(operation) << QString::fromLatin1(fault) << message
                            << QString::fromLatin1(result) << keptTemporary;
    };
    row("Exit, short writes and reads", "exit", "short", {}, "new", false);
    row("Exit, every call interrupted", "exit", "eintr", {}, "new", false);
    row("Exit, the disk fills while copying", "exit", "full", full, "old", false);
    row("Exit, a write that takes nothing", "exit", "takes nothing", full, "old", false);
    row("Exit, quota reached", "exit", "quota", full, "old", false);
    row("Exit, the flush fails", "exit", "sync eio", device, "old", false);
    row("Exit, the test file cannot be read", "exit", "read eio", device, "old", false);
    row("Exit, no rename: written over", "exit", "no rename", {}, "new", false);
    row("Exit, no rename and the disk fills on the way over", "exit", "no rename, full", keptIn, "old", true);
    row("Delete, short writes and interruptions", "delete", "short, eintr", {}, "new", false);
    row("Delete, the disk fills", "delete", "full", full, "old", false);
    row("Delete, the flush fails", "delete", "sync eio", device, "old", false);
    row("Add, short writes and interruptions", "add", "short, eintr", {}, "new", false);
    row("Add, the disk fills", "add", "full", full, "old records", false);
}

void tst_FileFaults::faults()
{
    QFETCH(QString, operation);
    QFETCH(QString, fault);
    QFETCH(QString, message);
    QFETCH(QString, result);
    QFETCH(bool, keptTemporary);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    const QString temporary = dir.filePath(QStringLiteral("~~Tmp~~.Tmp"));
    const auto records = numberedTest(3);
    QVERIFY(writeTestFile(path, records, QByteArray(5, 'x'))); // a partial record: a rewrite drops it
    const QByteArray before = fileBytes(path);
    QByteArray after = joined(records);
    if (operation == u"delete")
        after.remove(1382, 1382);

    StoreFixture f;
    f.open(path);
    if (operation == u"delete")
        f.showRecord(2);
    if (operation == u"add") {
        // The partial record goes first, so that the appended record is all that changes.
        after = before.first(4 * 1382) + QByteArray(1382, ' ');
        f.store.RewriteFile();
        QCOMPARE(fileBytes(path), before.first(4 * 1382));
    }
    const QByteArray old = fileBytes(path);

    FakeFileSystem& files = f.files;
    const qint64 copied = 4 * 1382; // what the temporary file receives in full
    if (fault.contains(u"short"))
        files.shortWrites(500).shortReads(300);
    if (fault.contains(u"eintr")) {
        for (FileCall call :
             {FileCall::Open, FileCall::Create, FileCall::Read, FileCall::Write, FileCall::Status, FileCall::Truncate,
              FileCall::Sync, FileCall::Rename, FileCall::SyncFolder, FileCall::Unlink, FileCall::LookUp})
            files.failNext(call, EINTR, 2);
    }
    if (fault == u"full" || fault == u"no rename, full")
        files.failAfterBytes(fault == u"no rename, full" ? copied : operation == u"add" ? 100 : 2000);
    if (fault == u"takes nothing")
        files.failAfterBytes(1382, 0);
    if (fault == u"quota")
        files.failAfterBytes(0, EDQUOT);
    if (fault == u"sync eio")
        files.failNext(FileCall::Sync, EIO);
    if (fault == u"read eio")
        files.failNext(FileCall::Read, EIO, 1, QStringLiteral("t.txt"));
    if (fault.startsWith(u"no rename"))
        files.failNext(FileCall::Rename, EXDEV);
    if (!message.isEmpty())
        f.dialogs.answerMessage(MsgAnswer::Ok);

    if (operation == u"exit")
        f.store.guarded([&] { f.store.RewriteFile(); });
    else if (operation == u"delete")
        f.store.Delete();
    else
        f.store.Add();

    QVERIFY2(f.dialogs.problems().isEmpty(), qPrintable(f.dialogs.problems().join(u'\n')));
    const QStringList texts = f.dialogs.shownTexts().mid(1); // after the Open dialog
    if (message.isEmpty()) {
        QCOMPARE(texts, QStringList());
        QCOMPARE(f.view.ends, 0);
    } else {
        QCOMPARE(texts, QStringList{message.arg(temporary)});
        QCOMPARE(f.view.ends, 1);
    }
    if (result == u"new")
        QCOMPARE(fileBytes(path), after);
    else if (result == u"old")
        QCOMPARE(fileBytes(path), old);
    else {
        const QByteArray now = fileBytes(path);
        QCOMPARE(now.first(old.size()), old);
        QCOMPARE(TestRecord::recordsIn(now.size()), TestRecord::recordsIn(old.size()));
    }
    QCOMPARE(QFileInfo::exists(temporary), keptTemporary);
    if (keptTemporary)
        QCOMPARE(fileBytes(temporary), joined(records));
    if (fault.contains(u"eintr"))
        QVERIFY(files.calls(FileCall::Write) > 2); // the interruptions did meet the writes
}

QTEST_GUILESS_MAIN(tst_FileFaults)
#include "tst_filefaults.moc"
