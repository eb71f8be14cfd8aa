// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "systemprinter.h"

#include "filesystem.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QPrinterInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QWidget>

#include <cerrno>

namespace {

// The window is drawn at three times its size, so that its text stays sharp on paper.
constexpr qreal ImageScale = 3.0;
// Kept free on each of the four sides, so A4 portrait leaves 190 by 277 mm for the image.
constexpr double MarginMm = 10.0;
// Limits how long lp may take to accept the page and exit, not how long the printing takes.
constexpr int SpoolerTimeoutMs = 30'000;
constexpr int PdfResolution = 1200;

// Returns false in every case, so a caller can report and leave in one statement. A null error is
// allowed and drops the reason.
bool fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

QPixmap windowImage(QWidget* window)
{
    // A window of 400 by 300 gets 1200 by 900 pixels. The device pixel ratio set next makes the
    // render fill them; without it the window would cover only the top left ninth.
    QPixmap image(window->size() * ImageScale);
    image.setDevicePixelRatio(ImageScale);
    // A new pixmap's pixels are undefined, so whatever the render leaves unpainted needs a colour
    // first.
    image.fill(window->palette().color(QPalette::Window));
    window->render(&image);
    return image;
}

QPageSize localPageSize()
{
    // Asks the system's locale, not the application's default one. Only the US system gives
    // Letter; the UK imperial system gets A4 like the metric one.
    const QLocale::MeasurementSystem system = QLocale::system().measurementSystem();
    return QPageSize(system == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

// One page: the image scaled to fit inside the margins and centred, the page turned to
// the image's shape.
bool drawPage(QPdfWriter& pdf, const QPixmap& image, const QPageSize& pageSize, QString* error)
{
    const QSizeF imageSize = image.deviceIndependentSize();
    const auto orientation = imageSize.width() > imageSize.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
    // The layout must be set before the painter begins, because a change made later applies only
    // from the next page on. A square image counts as portrait.
    pdf.setPageLayout(
        QPageLayout(pageSize, orientation, QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&pdf))
        return fail(error, QCoreApplication::translate("SystemPrinter", "The page could not be started."));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF area = pdf.pageLayout().paintRectPixels(pdf.resolution()).size();
    const QSizeF fitted = imageSize.scaled(area, Qt::KeepAspectRatio);
    // Painting starts at the margins' inner corner, so the offsets only share out the spare room.
    // An 800 by 600 window on landscape A4 has 277 by 190 mm to fill: it becomes about 253 by 190
    // mm, with about 12 mm spare left and right.
    const QRectF target(QPointF((area.width() - fitted.width()) / 2, (area.height() - fitted.height()) / 2), fitted);
    // The source rectangle is counted in the pixmap's real pixels, so it takes image.rect();
    // imageSize is three times smaller each way and would cut out just a corner.
    painter.drawPixmap(target, image, QRectF(image.rect()));
    if (!painter.end())
        return fail(error, QCoreApplication::translate("SystemPrinter", "The page could not be finished."));
    return true;
}

// The window's page as a PDF document, in memory.
bool pdfOf(QWidget* window, const QPageSize& pageSize, QByteArray& bytes, QString* error)
{
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    {
        // The writer lives in a scope of its own, so it is gone before bytes is examined.
        QPdfWriter pdf(&out);
        pdf.setResolution(PdfResolution);
        pdf.setTitle(window->windowTitle());
        pdf.setCreator(QStringLiteral("Quorrel"));
        if (!drawPage(pdf, windowImage(window), pageSize, error))
            return false;
    }
    if (bytes.isEmpty())
        return fail(error, QCoreApplication::translate("SystemPrinter", "Nothing was written to the file."));
    return true;
}

// The page for the spooler: a file of this account's own in the temporary folder, made where
// nothing stood, so that nobody else reads the certificate or puts another page in its place;
// gone when the spooler has taken it.
class SpoolFile
{
public:
    explicit SpoolFile(FileSystem& files) : m_files(files) {}
    ~SpoolFile()
    {
        m_handle.reset();
        if (!m_path.isEmpty())
            m_files.unlink(m_path);
    }
    SpoolFile(const SpoolFile&) = delete;
    SpoolFile& operator=(const SpoolFile&) = delete;

    // 0, or the error that kept the page from being written.
    int write(const QByteArray& page)
    {
        int err = EEXIST;
        for (int attempt = 0; attempt < 8 && err == EEXIST; ++attempt) {
            const QString path =
                QDir::tempPath() + QStringLiteral("/quorrel-print-%1.pdf")
                                       .arg(QRandomGenerator::system()->generate64(), 16, 16, QChar(u'0'));
            m_handle = m_files.createExclusive(path, NewFileAccess::OwnerOnly, err);
            if (m_handle)
                m_path = path;
        }
        if (!m_handle)
            return err;
        return m_handle->writeAt(0, page.constData(), page.size());
    }
    const QString& path() const { return m_path; }

private:
    FileSystem& m_files;
    QString m_path;
    std::unique_ptr<FileHandle> m_handle;
};

class SystemPrinter : public WindowPrinter
{
public:
    explicit SystemPrinter(FileSystem& files) : m_files(files) {}

    bool printWindow(QWidget* window, QString* error) override
    {
        const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
        const QPageSize pageSize = printer.defaultPageSize().isValid() ? printer.defaultPageSize() : localPageSize();
        QByteArray page;
        if (!pdfOf(window, pageSize, page, error))
            return false;
        QString title = window->windowTitle().trimmed();
        if (title.isEmpty())
            title = QCoreApplication::translate("SystemPrinter", "Certificate");
        return printPdf(page, title, error);
    }

    bool printPdf(const QByteArray& page, const QString& title, QString* error) override
    {
        // Qt may miss the default printer when the spooler answers slowly; lp then still finds
        // it, and says so when there really is none.
        const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
        const QString noPrinter = QCoreApplication::translate(
            "SystemPrinter", "No printer is installed, or none is set as the default printer.");
        // Qt hands its finished page to the spooler without saying whether the spooler took
        // it; lp says, so the page goes to lp as a PDF file.
        const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
        if (lp.isEmpty())
            return fail(error, printer.isNull() ? noPrinter
                                                : QCoreApplication::translate(
                                                      "SystemPrinter", "The print command \"lp\" was not found."));
        SpoolFile file(m_files);
        if (const int err = file.write(page))
            return fail(
                error, QCoreApplication::translate("SystemPrinter", "The page could not be written for the printer: %1")
                           .arg(fileErrorText(err)));

        QProcess job;
        job.setProcessChannelMode(QProcess::MergedChannels);
        QStringList arguments;
        if (!printer.isNull())
            arguments << QStringLiteral("-d") << printer.printerName();
        arguments << QStringLiteral("-t") << title << QStringLiteral("--") << file.path();
        job.start(lp, arguments);
        if (!job.waitForStarted())
            return fail(error,
                        QCoreApplication::translate("SystemPrinter", "The print command could not be started: %1")
                            .arg(job.errorString()));
        if (!job.waitForFinished(SpoolerTimeoutMs)) {
            job.kill();
            job.waitForFinished();
            return fail(error, printer.isNull()
                                   ? QCoreApplication::translate("SystemPrinter", "The printer did not answer.")
                                   : QCoreApplication::translate("SystemPrinter", "The printer \"%1\" did not answer.")
                                         .arg(printer.printerName()));
        }
        if (job.exitStatus() != QProcess::NormalExit || job.exitCode() != 0) {
            // lp names itself first ("/usr/bin/lp: ..."); the learner needs only what follows.
            QString said = QString::fromLocal8Bit(job.readAll()).trimmed();
            said.remove(QRegularExpression(QStringLiteral("^\\S*lp:\\s*")));
            if (printer.isNull())
                return fail(error, (noPrinter + u' ' + said).trimmed());
            return fail(error,
                        QCoreApplication::translate("SystemPrinter", "The printer \"%1\" did not take the page. %2")
                            .arg(printer.printerName(), said)
                            .trimmed());
        }
        return true;
    }

    bool saveWindowAsPdf(QWidget* window, const QString& path, QString* error) override
    {
        if (path.isEmpty())
            return fail(error, QCoreApplication::translate("SystemPrinter", "No file name was given."));
        const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
        const QPageSize pageSize =
            !printer.isNull() && printer.defaultPageSize().isValid() ? printer.defaultPageSize() : localPageSize();
        // Replaced as every save is: a failed save leaves an older file of that name as it was,
        // and no half-written one.
        QByteArray page;
        if (!pdfOf(window, pageSize, page, error))
            return false;
        if (const int err = m_files.replaceSmallFile(QDir::fromNativeSeparators(path), page, ReplaceRule::UserFile))
            // The callers name the file.
            return fail(error, QCoreApplication::translate("SystemPrinter", "The file could not be written: %1")
                                   .arg(fileErrorText(err)));
        return true;
    }

private:
    FileSystem& m_files;
};

} // namespace

std::unique_ptr<WindowPrinter> makePrintSupportPrinter(FileSystem& files)
{
    return std::make_unique<SystemPrinter>(files);
}
