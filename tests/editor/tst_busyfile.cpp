// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A file server whose share modes refuse a write while another program has the test file open
// (EBUSY, ETXTBSY): the save is tried again or left for later, and nothing typed is lost.
#include "plainview.h"
#include "recordjournal.h"
#include "testfilebuilder.h"

#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

// Runs one store operation per row while the fake file system refuses a single write or rename,
// and checks what the Retry or Cancel answer leaves in the file and in the editor. The data rows
// give the operation, the refused call, its error and the answer. The test opens the file first,
// then arms the refusal and queues the answer, and only then runs the operation, since the
// question is answered from that queue. Retry must end with the change in the file, Cancel with
// the file's bytes as they were.
Q_DECLARE_METATYPE(FileCall)
Q_DECLARE_METATYPE(MsgAnswer)

class tst_BusyFile : public QObject
{
    Q_OBJECT
private slots:
    void busy_data();
    void busy();
};

void tst_BusyFile::busy_data()
{
    QTest::addColumn<QString>("operation"); // next, add, exit, delete
    QTest::addColumn<FileCall>("call");     // the call the server refuses, on the test file
    QTest::addColumn<int>("err");
    QTest::addColumn<MsgAnswer>("answer");
    for (const MsgAnswer answer : {MsgAnswer::Retry, MsgAnswer::Cancel}) {
        const char* a = answer == MsgAnswer::Retry ? "retry" : "cancel";
        QTest::addRow("record written in place, EBUSY, %s", a) << "next" << FileCall::Write << EBUSY << answer;
        QTest::addRow("record written in place, ETXTBSY, %s", a) << "next" << FileCall::Write << ETXTBSY << answer;
        QTest::addRow("record added, EBUSY, %s", a) << "add" << FileCall::Write << EBUSY << answer;
        QTest::addRow("record saved at Exit, EBUSY, %s", a) << "exit" << FileCall::Write << EBUSY << answer;
        // Delete rewrites the file and puts it in place by a rename, so its refusal is set there
        // and not on a write.
        QTest::addRow("rewrite of Delete, EBUSY, %s", a) << "delete" << FileCall::Rename << EBUSY << answer;
    }
}

void tst_BusyFile::busy()
{
    QFETCH(QString, operation);
    QFETCH(FileCall, call);
    QFETCH(int, err);
    QFETCH(MsgAnswer, answer);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    QVERIFY(writeTestFile(path, numberedTest(3)));
    const QByteArray before = fileBytes(path);
    StoreFixture f;
    f.open(path);
    f.showRecord(2);
    // Add and Delete start from record 3 with nothing typed; Next and Exit need an edit in record
    // 2, or there would be nothing to save.
    if (operation == u"add" || operation == u"delete")
        f.showRecord(3);
    else
        f.view.boxes[0] = QStringLiteral("Changed");
    const size_t shownBefore = f.dialogs.shown().size();
    // numberedTest(3) gives four records, so a finished Add leaves lastRecord() at 5 and a
    // finished Delete at 3.
    const int records = f.store.lastRecord();
    const QString shown = f.view.boxes[0];

    // One refusal only, so the second attempt after Retry goes through. Arming it before the file
    // is open could spend it on the opening.
    f.files.failNext(call, err, 1, call == FileCall::Rename ? QString() : QStringLiteral("t.txt"));
    f.dialogs.answerMessage(answer);
    bool done = false;
    if (operation == u"next") {
        f.store.Next();
        // Next moves from record 2 to 3 only once the save has succeeded, so the record number
        // tells the outcome.
        done = f.store.curRecord() == 3;
    } else if (operation == u"add") {
        f.store.Add();
        done = f.store.lastRecord() == records + 1;
    } else if (operation == u"delete") {
        f.store.Delete();
        done = f.store.lastRecord() == records - 1;
    } else {
        done = f.store.Exit();
    }

    QVERIFY2(f.dialogs.problems().isEmpty(), qPrintable(f.dialogs.problems().join(u'\n')));
    // Exactly one question: a retry that works must not ask again.
    QCOMPARE(f.dialogs.shown().size(), shownBefore + 1);
    const ShownDialog& asked = f.dialogs.shown().back();
    QVERIFY2(asked.text.startsWith(QStringLiteral("The file is busy: another program, perhaps on another computer, has "
                                                  "the test file open in a way that keeps this editor from writing it "
                                                  "(That file is already open.). Nothing has been lost.")),
             qPrintable(asked.text));
    QCOMPARE(asked.buttons, MsgButtons::RetryCancel);
    QCOMPARE(f.view.ends, 0);
    QVERIFY(f.store.isOpen());
    // No note stays: the record was never half written.
    QVERIFY(!QFileInfo::exists(RecordJournal::pathFor(path)));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("~~Tmp~~.Tmp"))));
    QCOMPARE(done, answer == MsgAnswer::Retry);
    if (answer == MsgAnswer::Retry) {
        if (operation == u"add")
            QCOMPARE(fileBytes(path).size(), before.size() + TestRecord::RecordLength);
        else if (operation == u"delete")
            QCOMPARE(fileBytes(path).size(), before.size() - TestRecord::RecordLength);
        else
            QVERIFY(fileBytes(path).contains("Changed"));
        return;
    }
    QCOMPARE(fileBytes(path), before);
    QCOMPARE(f.store.lastRecord(), records);
    // A cancelled Add or Delete stays on record 3 with its text unchanged.
    if (operation != u"next" && operation != u"exit") {
        QCOMPARE(f.store.curRecord(), 3);
        QCOMPARE(f.view.boxes[0], shown);
        return;
    }
    // What was typed is still there, and saves once the server lets go.
    QCOMPARE(f.store.curRecord(), 2);
    QCOMPARE(f.view.boxes[0], QStringLiteral("Changed"));
    // The refusal is used up by now. This Exit writes only if the cancelled save left the record
    // marked as edited.
    QVERIFY(f.store.Exit());
    QVERIFY(fileBytes(path).contains("Changed"));
}

QTEST_GUILESS_MAIN(tst_BusyFile)
#include "tst_busyfile.moc"
