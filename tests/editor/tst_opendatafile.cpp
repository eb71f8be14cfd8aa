// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakedialogs.h"
#include "fakefilesystem.h"
#include "fileerror.h"
#include "opendatafile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

namespace {

// The dialogs are given this title, yet file errors must appear under "File Error" and the
// creation question under "Create File?", so a message that fell back on the general title would
// fail the comparison.
const QString Title = QStringLiteral("ZOLVEN EDITOR1");

} // namespace

// The class is declared in a .cpp file, so the .moc include at the end is needed for its slots to
// be found. Qt Test calls a slot ending in _data first, then runs the slot of the same name once
// for each row.
class tst_OpenDataFile : public QObject
{
    Q_OBJECT
private slots:
    void fileErrorChoice_data();
    void fileErrorChoice();
    void errnoMapping_data();
    void errnoMapping();
    void confirmation_data();
    void confirmation();
    void retryThenCancel();
    void openFailure_data();
    void openFailure();
    void realFailures_data();
    void realFailures();
    void lookupFailure();
};

// The result tells the caller how to go on: 0 means try again, 2 means give up after a message, 3
// means the number has no message here. Enums are passed as int so that the rows need no
// registered meta types.
void tst_OpenDataFile::fileErrorChoice_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("message"); // empty: no message at all
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("result");
    const int ok = int(MsgButtons::Ok), rc = int(MsgButtons::RetryCancel);
    // Number 68 is the one that offers Retry, so it needs two rows: the same message leads to 0 or
    // 2 depending on the answer. The other listed numbers have just OK and end in 2.
    QTest::newRow("68 retry") << 68 << "That device appears to be unavailable." << rc << int(MsgAnswer::Retry) << 0;
    QTest::newRow("68 cancel") << 68 << "That device appears to be unavailable." << rc << int(MsgAnswer::Cancel) << 2;
    QTest::newRow("71") << 71 << "The disk is not ready." << ok << int(MsgAnswer::Ok) << 2;
    QTest::newRow("57") << 57 << "The disk is full." << ok << int(MsgAnswer::Ok) << 2;
    QTest::newRow("52") << 52 << "That filename is illegal." << ok << int(MsgAnswer::Ok) << 2;
    QTest::newRow("64") << 64 << "That filename is illegal." << ok << int(MsgAnswer::Ok) << 2;
    QTest::newRow("76") << 76 << "That path doesn't exist." << ok << int(MsgAnswer::Ok) << 2;
    QTest::newRow("54") << 54 << "Can't open your file for that type of access." << ok << int(MsgAnswer::Ok) << 2;
    QTest::newRow("55") << 55 << "That file is already open." << ok << int(MsgAnswer::Ok) << 2;
    QTest::newRow("62") << 62
                        << "This file has a nonstandard end-of-file marker,or an attempt was made to read beyond "
                           "the end-of-file marker."
                        << ok << int(MsgAnswer::Ok) << 2;
    // No message is expected in these two rows, so the 0 in the answer column is never used.
    QTest::newRow("53 not listed") << 53 << QString() << ok << 0 << 3;
    QTest::newRow("outside the table") << FileError::OutsideTable + EAGAIN << QString() << ok << 0 << 3;
}

void tst_OpenDataFile::fileErrorChoice()
{
    QFETCH(int, number);
    QFETCH(QString, message);
    QFETCH(int, buttons);
    QFETCH(int, answer);
    QFETCH(int, result);
    FakeDialogs dialogs(Title);
    // An answer is queued just for rows that expect a message, so a row without one starts with an
    // empty queue.
    if (!message.isEmpty())
        dialogs.answerMessage(MsgAnswer(answer));
    FakeFileSystem files;
    FileOpening opening(dialogs, files);
    QCOMPARE(opening.FileErrorChoice(number), result);
    QVERIFY2(dialogs.problems().isEmpty(), qPrintable(dialogs.problems().join(u'\n')));
    // A silent row ends here; front() on an empty list would be undefined behaviour.
    if (message.isEmpty()) {
        QVERIFY(dialogs.shown().empty());
        return;
    }
    QCOMPARE(dialogs.shown().size(), size_t(1));
    const ShownDialog& d = dialogs.shown().front();
    QCOMPARE(d.text, message);
    QCOMPARE(d.title, QStringLiteral("File Error"));
    QCOMPARE(int(d.buttons), buttons);
    QCOMPARE(d.icon, MsgIcon::Exclamation);
}

// Several system errors share one number, so the mapping can't be turned round: 54, for instance,
// may come from EACCES, EPERM or EROFS.
void tst_OpenDataFile::errnoMapping_data()
{
    QTest::addColumn<int>("err");
    QTest::addColumn<int>("number");
    // ENOENT becomes 76, a missing path, and not 53. Opening creates a file that isn't there, as
    // the confirmation rows show, so ENOENT from an open points to a missing folder.
    QTest::newRow("no such folder") << ENOENT << 76;
    QTest::newRow("not a folder on the way") << ENOTDIR << 76;
    QTest::newRow("permission denied") << EACCES << 54;
    QTest::newRow("not permitted") << EPERM << 54;
    QTest::newRow("read-only file system") << EROFS << 54;
    QTest::newRow("disk full") << ENOSPC << 57;
    QTest::newRow("quota") << EDQUOT << 57;
    QTest::newRow("name too long") << ENAMETOOLONG << 52;
    QTest::newRow("a folder given") << EISDIR << 52;
    QTest::newRow("bad name") << EINVAL << 52;
    QTest::newRow("input/output error") << EIO << 68;
    QTest::newRow("no device") << ENXIO << 68;
    QTest::newRow("busy") << EBUSY << 55;
    QTest::newRow("text file busy") << ETXTBSY << 55;
    QTest::newRow("no medium") << ENOMEDIUM << 71;
    // An error without an entry is added to OutsideTable. The sum still carries the errno value,
    // and FileErrorChoice answers such a number with 3 and no message.
    QTest::newRow("anything else") << EAGAIN << FileError::OutsideTable + EAGAIN;
}

void tst_OpenDataFile::errnoMapping()
{
    QFETCH(int, err);
    QFETCH(int, number);
    QCOMPARE(FileError::numberFor(err), number);
    // The number can be had directly or as part of a FileFailure; both ways must agree, or the
    // message shown would depend on which one the caller used.
    const FileFailure failure = FileFailure::fromErrno(err);
    QCOMPARE(failure.number, number);
    QVERIFY(!failure.text.isEmpty()); // unlisted errors keep the system's own words
}

// existingFlag is true in just one row, where the file was there and confirmation was asked for.
// With no confirmation it stays false even for an existing file, so it can't serve as a general
// test of existence.
void tst_OpenDataFile::confirmation_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("answer"); // -1: no question expected
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("existingFlag");
    QTest::newRow("existing, confirmed") << true << true << -1 << true << true;
    QTest::newRow("missing, OK") << false << true << int(MsgAnswer::Ok) << true << false;
    QTest::newRow("missing, Cancel") << false << true << int(MsgAnswer::Cancel) << false << false;
    QTest::newRow("missing, no confirmation") << false << false << -1 << true << false;
    QTest::newRow("existing, no confirmation") << true << false << -1 << true << false;
}

void tst_OpenDataFile::confirmation()
{
    QFETCH(bool, exists);
    QFETCH(bool, confirm);
    QFETCH(int, answer);
    QFETCH(bool, opened);
    QFETCH(bool, existingFlag);
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("test.txt"));
    const QByteArray content("kept as it is");
    // The inner scope matters: f is destroyed at its end, which flushes and closes the file, so
    // the 13 bytes are on disk before OpenDataFile looks at it.
    if (exists) {
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    FakeDialogs dialogs(Title);
    if (answer >= 0)
        dialogs.answerMessage(MsgAnswer(answer));
    FakeFileSystem files;
    FileOpening opening(dialogs, files);
    // A null result means the file was not opened; ExistingFileOpened() is read afterwards because
    // it reports on this call.
    auto file = opening.OpenDataFile(
        name, 1382, confirm ? FileOpening::Confirmation::AskToCreate : FileOpening::Confirmation::None);
    QCOMPARE(file != nullptr, opened);
    QCOMPARE(opening.ExistingFileOpened(), existingFlag);
    QVERIFY2(dialogs.problems().isEmpty(), qPrintable(dialogs.problems().join(u'\n')));
    if (answer >= 0) {
        const ShownDialog& d = dialogs.shown().front();
        QCOMPARE(d.text, QStringLiteral("The file %1 does not exist. Do you want to create it?").arg(name));
        QCOMPARE(d.title, QStringLiteral("Create File?"));
        QCOMPARE(d.buttons, MsgButtons::OkCancel);
        QCOMPARE(d.icon, MsgIcon::None);
    } else {
        QVERIFY(dialogs.shown().empty());
    }
    // Cancel must leave no file behind, while a successful open creates a missing one at once,
    // before anything is written to it.
    QCOMPARE(QFile::exists(name), opened || exists);
    // The file pointer is null in the Cancel row, hence the condition. An existing file must still
    // have its 13 bytes, which shows that opening doesn't truncate; a new one has 0.
    if (opened)
        QCOMPARE(file->size(), exists ? content.size() : 0);
}

void tst_OpenDataFile::retryThenCancel()
{
    QTemporaryDir dir;
    FakeDialogs dialogs(Title);
    dialogs.answerMessage(MsgAnswer::Retry).answerMessage(MsgAnswer::Cancel);
    FakeFileSystem files;
    // Three failures are prepared though two opens are expected. A further attempt after Cancel
    // would fail as well, and the call count below would then be 3.
    files.failNext(FileCall::Open, EIO, 3);
    FileOpening opening(dialogs, files);
    QVERIFY(!opening.OpenDataFile(dir.filePath(QStringLiteral("t.txt")), 1382, FileOpening::Confirmation::None));
    QCOMPARE(files.calls(FileCall::Open), 2); // tried again once, then given up
    QCOMPARE(dialogs.shownTexts(), QStringList(2, QStringLiteral("That device appears to be unavailable.")));
    QVERIFY(dialogs.problems().isEmpty());

    // A retry that then succeeds opens the file.
    FakeDialogs again(Title);
    again.answerMessage(MsgAnswer::Retry);
    FakeFileSystem secondFiles;
    // With the count left out one open fails, so the attempt after Retry reaches the real file
    // system and succeeds.
    secondFiles.failNext(FileCall::Open, EIO);
    FileOpening second(again, secondFiles);
    QVERIFY(second.OpenDataFile(dir.filePath(QStringLiteral("t.txt")), 1382, FileOpening::Confirmation::None));
    QVERIFY(again.problems().isEmpty());
}

// These are the errors that offer no Retry: two with a message and OK, one with no message at all.
// In each case a single open must be the end of it.
void tst_OpenDataFile::openFailure_data()
{
    QTest::addColumn<int>("err");
    QTest::addColumn<QString>("message"); // empty: none
    QTest::newRow("71 once") << ENOMEDIUM << "The disk is not ready.";
    QTest::newRow("57 once") << ENOSPC << "The disk is full.";
    QTest::newRow("outside the table, silent") << EAGAIN << QString();
}

void tst_OpenDataFile::openFailure()
{
    QFETCH(int, err);
    QFETCH(QString, message);
    QTemporaryDir dir;
    FakeDialogs dialogs(Title);
    if (!message.isEmpty())
        dialogs.answerMessage(MsgAnswer::Ok);
    FakeFileSystem files;
    // A second failure is held ready so that an unwanted second attempt couldn't succeed
    // unnoticed; the call count of 1 proves there was none.
    files.failNext(FileCall::Open, err, 2);
    FileOpening opening(dialogs, files);
    QVERIFY(!opening.OpenDataFile(dir.filePath(QStringLiteral("t.txt")), 1382, FileOpening::Confirmation::None));
    QCOMPARE(files.calls(FileCall::Open), 1);
    QCOMPARE(dialogs.shownTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    QVERIFY(dialogs.problems().isEmpty());
}

// No failure is injected here: the names themselves make the system refuse the open. The rows thus
// check the whole way from a real errno through its number to the message, for example ENOTDIR to
// 76 to "That path doesn't exist."
void tst_OpenDataFile::realFailures_data()
{
    QTest::addColumn<QString>("relativeName");
    QTest::addColumn<QString>("message"); // empty: none
    QTest::newRow("no such folder") << "missing/t.txt"
                                    << "That path doesn't exist.";
    QTest::newRow("a folder given") << "folder"
                                    << "That filename is illegal.";
    // Common Linux file systems allow 255 bytes in a name, so 300 letters give ENAMETOOLONG, which
    // maps to 52.
    QTest::newRow("name too long") << QString(300, u'n') << "That filename is illegal.";
    QTest::newRow("through a file") << "plain/t.txt"
                                    << "That path doesn't exist.";
}

void tst_OpenDataFile::realFailures()
{
    QFETCH(QString, relativeName);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // The folder and the plain file are the obstacles two of the rows run into: one opens the
    // folder as if it were a file, the other uses the file as if it were a folder.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    QFile plain(dir.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    FakeDialogs dialogs(Title);
    // All four rows lead to exactly one message with an OK button, so the answer is queued without
    // looking at the row.
    dialogs.answerMessage(MsgAnswer::Ok);
    FakeFileSystem files;
    FileOpening opening(dialogs, files);
    QVERIFY(!opening.OpenDataFile(dir.filePath(relativeName), 1382, FileOpening::Confirmation::None));
    QCOMPARE(dialogs.shownTexts(), QStringList{message});
    QCOMPARE(dialogs.shown().front().title, QStringLiteral("File Error"));
    QVERIFY(dialogs.problems().isEmpty());
}

void tst_OpenDataFile::lookupFailure()
{
    // The lookup is a step of its own: Retry runs it again, then the file is asked about.
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("t.txt"));
    FakeDialogs dialogs(Title);
    // The order of the answers is the order of the steps: Retry for the failed lookup, then OK for
    // the creation question that the second lookup leads to.
    dialogs.answerMessage(MsgAnswer::Retry).answerMessage(MsgAnswer::Ok);
    FakeFileSystem files;
    // Just the first lookup fails. The second one finds no file in the new folder, which is a
    // normal result and not an error.
    files.failNext(FileCall::LookUp, EIO);
    FileOpening opening(dialogs, files);
    QVERIFY(opening.OpenDataFile(name, 1382, FileOpening::Confirmation::AskToCreate));
    QCOMPARE(dialogs.shownTexts(),
             (QStringList{QStringLiteral("That device appears to be unavailable."),
                          QStringLiteral("The file %1 does not exist. Do you want to create it?").arg(name)}));
    QVERIFY(dialogs.problems().isEmpty());
}

// Dialogs are faked and no window is made, so a core application is enough and the tests run
// without a display.
QTEST_GUILESS_MAIN(tst_OpenDataFile)
#include "tst_opendatafile.moc"
