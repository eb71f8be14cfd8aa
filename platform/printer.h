// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

// Printing the image of a window's client area on one page of the default printer, or a
// document made as PDF.
class WindowPrinter
{
public:
    virtual ~WindowPrinter() = default;
    // Scaled to fit the page and centred, no print dialog. False with a reason when no
    // printer is installed or the job failed.
    virtual bool printWindow(QWidget* window, QString* error) = 0;
    // The same page as a PDF file; when it cannot be saved, error says why, with the system's
    // words for a failed write.
    virtual bool saveWindowAsPdf(QWidget* window, const QString& path, QString* error) = 0;
    // A document already made as PDF, to the default printer under the job's title.
    virtual bool printPdf(const QByteArray& pdf, const QString& title, QString* error) = 0;
};

#include <memory>

class FileSystem;
// The default printer, through the print module in moduleFolder (the program folder); every
// file it writes goes through files.
std::unique_ptr<WindowPrinter> makeSystemPrinter(const QString& moduleFolder, FileSystem& files);
