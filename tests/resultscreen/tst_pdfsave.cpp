// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakefilesystem.h"
#include "printer.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <algorithm>

// The printer's files go through the file system it is handed: the PDF saved, and the page
// handed to the spooler.
class tst_PdfSave : public QObject
{
    Q_OBJECT
private slots:
    void failedSave_data();
    void failedSave();
    void spoolFile();
};

void tst_PdfSave::failedSave_data()
{
    QTest::addColumn<int>("call"); // FileCall
    QTest::addColumn<int>("err");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a full disk") << int(FileCall::Write) << ENOSPC << "No space left on device";
    QTest::newRow("no right to make a file") << int(FileCall::Create) << EACCES << "Permission denied";
    QTest::newRow("the rename fails") << int(FileCall::Rename) << EIO << "Input/output error";
    QTest::newRow("the flush fails") << int(FileCall::Sync) << EIO << "Input/output error";
}

// A failed save says so in the system's words, and leaves the older file as it was.
void tst_PdfSave::failedSave()
{
    QFETCH(int, call);
    QFETCH(int, err);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("certificate.pdf"));
    {
        QFile older(path);
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write("older");
    }
    FakeFileSystem files;
    const std::unique_ptr<WindowPrinter> printer = makeSystemPrinter(QStringLiteral(QUORREL_MODULE_DIR), files);
    QWidget window;
    window.resize(200, 100);
    files.failNext(FileCall(call), err);
    QString error;
    QVERIFY(!printer->saveWindowAsPdf(&window, path, &error));
    QCOMPARE(error, QStringLiteral("The file could not be written: %1").arg(reason));
    QVERIFY(files.calls(FileCall(call)) >= 1);
    QFile older(path);
    QVERIFY(older.open(QIODevice::ReadOnly));
    QCOMPARE(older.readAll(), QByteArray("older"));

    // Without the fault the same save is done, through the same file system.
    files.clearFaults();
    files.clearEvents();
    QVERIFY2(printer->saveWindowAsPdf(&window, path, &error), qPrintable(error));
    QVERIFY(std::any_of(files.events().begin(), files.events().end(), [&](const FileEvent& e) {
        return e.kind == FileEvent::Kind::Rename && e.to == recordedPath(path);
    }));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().startsWith("%PDF-"));
}

// The page for the spooler is a file of this account's own, made where nothing stood, and gone
// once the spooler has had it; a fault in making it is said.
void tst_PdfSave::spoolFile()
{
    QUORREL_REQUIRE_SERVICE(!QStandardPaths::findExecutable(QStringLiteral("lp")).isEmpty(),
                            "the print command lp (cups-client) is needed");
    // No spooler is reached: lp takes the file and refuses the job, and no page is printed
    // while other tests use the machine's spooler.
    QTemporaryDir nowhere;
    qputenv("CUPS_SERVER", QFile::encodeName(nowhere.filePath(QStringLiteral("no-spooler-here.sock"))));
    FakeFileSystem files;
    const std::unique_ptr<WindowPrinter> printer = makeSystemPrinter(QStringLiteral(QUORREL_MODULE_DIR), files);
    QWidget window;
    window.resize(200, 100);
    QString error;
    files.failNext(FileCall::Create, EACCES);
    QVERIFY(!printer->printWindow(&window, &error));
    QCOMPARE(error, QStringLiteral("The page could not be written for the printer: Permission denied"));

    // The job refused, the page was made 0600 all the same, and is gone.
    files.clearEvents();
    QVERIFY(!printer->printWindow(&window, &error));
    const auto created = std::find_if(files.events().begin(), files.events().end(),
                                      [](const FileEvent& e) { return e.kind == FileEvent::Kind::Create; });
    QVERIFY(created != files.events().end());
    QVERIFY2(created->path.startsWith(QDir::cleanPath(QDir::tempPath()) + QStringLiteral("/quorrel-print-")),
             qPrintable(created->path));
    QCOMPARE(created->mode & 0777, 0600u);
    QVERIFY(std::any_of(files.events().begin(), files.events().end(), [&](const FileEvent& e) {
        return e.kind == FileEvent::Kind::Unlink && e.path == created->path;
    }));
    QVERIFY(!QFile::exists(created->path));
}

QTEST_MAIN(tst_PdfSave)
#include "tst_pdfsave.moc"
