// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakeplatform.h"
#include "filesystem.h"
#include "form3.h"
#include "printer.h"
#include "recordingflow.h"
#include "runstate.h"
#include "testenv.h"
#include "testsystem.h"
#include "threedpanel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString NamePrompt = QStringLiteral("PLEASE ENTER YOUR NAME FOR THE CERTIFICATE");
const QString Again = QStringLiteral("Do you want to run another session?");

// Runs one command to its end and returns only its standard output, decoded in the local 8-bit
// encoding. The exit code goes out through the optional pointer, and a crash or a kill is reported
// as -1, so callers can compare with 0 alone.
QString output(const QString& program, const QStringList& args, int* exitCode = nullptr)
{
    QProcess p;
    p.start(program, args);
    // A command still running after 30 seconds is killed; the second wait lets the process end
    // before its exit status is read.
    if (!p.waitForFinished(30'000)) {
        p.kill();
        p.waitForFinished();
    }
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// -1 when pdfinfo cannot read the file (yet).
int pdfPages(const QString& path)
{
    int code = 0;
    const QString info = output(QStringLiteral("pdfinfo"), {path}, &code);
    // pdfinfo prints one field per line. MultilineOption lets ^ match at the start of each line;
    // without it the pattern would fit only if "Pages:" opened the whole text.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption).match(info);
    return code == 0 && m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Whether the page carries the result screen: a good part of it is the window's light yellow.
bool showsResultScreen(const QString& pdf, const QString& workFolder)
{
    // pdftoppm adds ".png" to this name itself, and -singlefile keeps it from adding a page
    // number. At 20 dots per inch an A4 page is about 165 by 234 pixels, few enough to visit one
    // by one.
    const QString base = workFolder + QStringLiteral("/page");
    int code = 0;
    output(
        QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, base},
        &code);
    const QImage page(base + QStringLiteral(".png"));
    if (code != 0 || page.isNull())
        return false;
    qint64 yellow = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // White paper has blue at 255 and fails the upper limit, so bare margins don't count.
            // The ranges leave room for small colour shifts between the window and the rendered
            // page.
            yellow += c.red() > 235 && c.green() > 235 && c.blue() > 160 && c.blue() < 220;
        }
    // The width is widened to 64 bits before multiplying. For 165 by 234 pixels the limit is 38610
    // / 5 = 7722, so 7723 yellow pixels are enough.
    return yellow > qint64(page.width()) * page.height() / 5;
}

// An empty job list counts only with exit code 0, because an lpstat that fails to reach the
// spooler may print nothing on standard output either.
bool spoolerIdle()
{
    int code = 0;
    return output(QStringLiteral("lpstat"), {QStringLiteral("-o")}, &code).trimmed().isEmpty() && code == 0;
}

// The result screen with the real printer and fake dialogs.
struct Screen
{
    // Members are built in this order: the platform takes parts of the fake and the printer, so
    // both must come before it. The form comes last and is therefore destroyed first, while
    // everything it was given still exists.
    FakePlatform fake{RunState::ProgramTitle};
    std::unique_ptr<WindowPrinter> printer = makeSystemPrinter(QStringLiteral(QUORREL_MODULE_DIR), systemFileSystem());
    Platform platform{fake.dialogs, fake.random, fake.clock, fake.launcher, *printer, fake.media, fake.files};
    RecordingFlow flow;
    RunState state;
    std::unique_ptr<Form3> form;

    explicit Screen(const QString& title)
    {
        // The state is filled in before the form is built from it. The ordinal stands one past the
        // last question, so 30 goes with a run of 29.
        state.appTitle = title;
        state.questionsChosen = 29;
        state.questionOrdinal = 30;
        state.score = 26;
        form = std::make_unique<Form3>(state, platform, flow);
        form->show();
    }
};

} // namespace

// Checks the certificate from the key press to the finished PDF, with the real printer code and
// scripted dialogs. Each case that goes through the screen queues its dialog answers first, then
// presses F2 or clicks PRINT, and afterwards reads the dialogs shown, the recorded flow calls and
// the file. The PDFs are judged from outside, by pdfinfo for the page count and pdftoppm for the
// picture. The cases need different surroundings: a PDF spooler, no printer, a refusing printer,
// or the right to mount a tiny disk.
class tst_CertificatePrint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void printsOnePage();
    void noPrinterSavesPdf();
    void refusedJobSavesPdf();
    void failedSaveKeepsTheOldFile();
};

// Qt Test runs this once before the cases, so the tools behind pdfPages and showsResultScreen are
// looked for before any case needs them.
void tst_CertificatePrint::initTestCase()
{
    QUORREL_REQUIRE_SERVICE(!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
                                !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty(),
                            "pdfinfo and pdftoppm (poppler-utils) are needed to read the printed pages");
}

void tst_CertificatePrint::printsOnePage()
{
    const QString outFolder = qEnvironmentVariable("QUORREL_CUPS_PDF_DIR");
    QUORREL_REQUIRE_SERVICE(!outFolder.isEmpty(),
                            "QUORREL_CUPS_PDF_DIR is not set: ./test.sh starts the print spooler with a PDF printer "
                            "(tools/services/cups.sh)");
    // The process id makes the title, and with it the job's file name, distinct from files that
    // other runs left in the same folder.
    const QString token = QStringLiteral("Certificate%1").arg(QCoreApplication::applicationPid());
    Screen s(token);
    s.fake.dialogs.answerInput(QStringLiteral("Ann Lee")).answerMessage(MsgAnswer::No);
    QTest::keyClick(s.form.get(), Qt::Key_F2);
    // No word of a failure: the name, then the question about another run.
    const QStringList asked = s.fake.dialogs.shownTexts();
    QVERIFY2(asked == (QStringList{NamePrompt, Again}), qPrintable(asked.join(QStringLiteral(" | "))));
    QCOMPARE(s.flow.calls, QStringList{"endProgram"});

    // cups-pdf names the file after the job; it is complete once the queue is empty.
    QStringList pages;
    QElapsedTimer waited;
    waited.start();
    // A file can appear while it is still being written, so the loop also waits for an empty
    // queue. It looks again every 200 ms and gives up after 60 seconds, leaving the checks below
    // to judge what was found.
    while (waited.elapsed() < 60'000) {
        pages = QDir(outFolder).entryList({QStringLiteral("*%1*.pdf").arg(token)}, QDir::Files);
        if (!pages.isEmpty() && spoolerIdle())
            break;
        QTest::qWait(200);
    }
    QCOMPARE(pages.size(), 1);
    const QString page = outFolder + u'/' + pages.front();
    QCOMPARE(pdfPages(page), 1);
    // The rendered page.png goes into a folder of its own, not among the spooler's files.
    QTemporaryDir work;
    QVERIFY(showsResultScreen(page, work.path()));
}

void tst_CertificatePrint::noPrinterSavesPdf()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("a default printer is reachable; this case runs as tst_certificateprint_noprinter, "
              "with CUPS_SERVER pointing nowhere");
    QString reason;
    QWidget window;
    window.resize(200, 100);
    // Printing directly first yields the printer's own reason, which the offer shown to the user
    // must later contain.
    QVERIFY(!makeSystemPrinter(QStringLiteral(QUORREL_MODULE_DIR), systemFileSystem())->printWindow(&window, &reason));
    QVERIFY2(reason.contains(QStringLiteral("No printer is installed")), qPrintable(reason));

    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("certificate.pdf"));
    Screen s(QStringLiteral("Birds of Europe"));
    // The answers follow the order of the dialogs: the name, yes to a PDF, the file to save, no to
    // another session.
    s.fake.dialogs.answerInput(QStringLiteral("Ann Lee"))
        .answerMessage(MsgAnswer::Yes)
        .answerOpen(saved)
        .answerMessage(MsgAnswer::No);
    QTest::keyClick(s.form.get(), Qt::Key_F2);
    // Dialog 0 is the name prompt, so the offer to save a PDF is dialog 1.
    const ShownDialog& offer = s.fake.dialogs.shown().at(1);
    QVERIFY2(offer.text.contains(reason), qPrintable(offer.text));
    QCOMPARE(s.fake.dialogs.shown().back().text, Again);
    QVERIFY(s.fake.dialogs.problems().isEmpty());
    QCOMPARE(s.flow.calls, QStringList{"endProgram"});
    QCOMPARE(pdfPages(saved), 1);
    QVERIFY(showsResultScreen(saved, folder.path()));

    // The folder "missing" was never made, so the save must report failure and leave no file
    // there.
    QVERIFY(!s.printer->saveWindowAsPdf(s.form.get(), folder.filePath(QStringLiteral("missing/cert.pdf")), &reason));
    QVERIFY(!reason.isEmpty());
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("missing/cert.pdf"))));
}

void tst_CertificatePrint::refusedJobSavesPdf()
{
    const QByteArray refusing = qgetenv("QUORREL_CUPS_REJECTING");
    QUORREL_REQUIRE_SERVICE(!refusing.isEmpty(),
                            "QUORREL_CUPS_REJECTING is not set: ./test.sh adds a printer that refuses every job "
                            "(tools/services/cups.sh)");
    // That printer becomes this process's default, and no one else's.
    qputenv("PRINTER", refusing);
    QUORREL_REQUIRE_SERVICE(QPrinterInfo::defaultPrinter().printerName() == QString::fromLocal8Bit(refusing),
                            "the refusing printer could not be made the default printer (no spooler reachable?)");

    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("certificate.pdf"));
    Screen s(QStringLiteral("Birds of Europe"));
    // PRINT goes on with an empty name, where F2 would stop. It doesn't ask about another session
    // either, so no answer is queued for that.
    s.fake.dialogs.answerInput(QString()).answerMessage(MsgAnswer::Yes).answerOpen(saved);
    s.form->panel(3)->click();
    const ShownDialog& offer = s.fake.dialogs.shown().at(1);
    QVERIFY2(offer.text.contains(QStringLiteral("not accepting jobs")), qPrintable(offer.text));
    QVERIFY(s.fake.dialogs.problems().isEmpty());
    QCOMPARE(s.flow.calls, QStringList{"endProgram"});
    QCOMPARE(pdfPages(saved), 1);
}

// A full disk while the certificate is saved over an older one: the older one stays whole.
void tst_CertificatePrint::failedSaveKeepsTheOldFile()
{
    QUORREL_REQUIRE_SERVICE(TestSystem::isSuperUser(), "needs root to mount a small tmpfs");
    QTemporaryDir outer;
    const QString small = outer.filePath(QStringLiteral("small"));
    QVERIFY(QDir().mkpath(small));
    QUORREL_REQUIRE_SERVICE(
        QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                    QStringLiteral("size=48k"), QStringLiteral("tmpfs"), small}) == 0,
        "mounting a tmpfs is not allowed here");
    // Runs on early returns from failed checks too. It is declared after the temporary folder and
    // before the files, so the files close first, then the disk is unmounted, then the folder is
    // removed.
    const auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {small}); });
    const QString saved = small + QStringLiteral("/certificate.pdf");
    // 30 KB of the 48 KB disk, which leaves room for the filler but not for a second file of this
    // size.
    const QByteArray older(30 * 1024, 'p');
    {
        QFile f(saved);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(older), older.size());
    }
    {
        // The rest of the disk filled up.
        QFile filler(small + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        // flush() hands each kilobyte to the file system. Without it a write could succeed into
        // Qt's buffer and the full disk would go unnoticed.
        while (filler.write(QByteArray(1024, '\0')) == 1024 && filler.flush()) {
        }
    }
    Screen s(QStringLiteral("Birds of Europe"));
    QString reason;
    QVERIFY(!s.printer->saveWindowAsPdf(s.form.get(), saved, &reason));
    QVERIFY(!reason.isEmpty());
    QFile f(saved);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), older);
    // Nothing half-written is left beside it.
    QCOMPARE(QDir(small).entryList(QDir::Files | QDir::Hidden), (QStringList{"certificate.pdf", "filler"}));
}

QTEST_MAIN(tst_CertificatePrint)
#include "tst_certificateprint.moc"
