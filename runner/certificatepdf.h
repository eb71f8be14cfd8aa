// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class Dialogs;
class FileSystem;
class QWidget;
class WindowPrinter;

// When the certificate cannot be printed: the offer to save it as a PDF file instead, the
// Save dialog, and another try in the folder last chosen for as long as the learner asks.
// It builds no window; it only hands the one given to the printer.
class CertificatePdf
{
public:
    CertificatePdf(Dialogs& dialogs, WindowPrinter& printer, FileSystem& files, QString title)
        : m_dialogs(dialogs), m_printer(printer), m_files(files), m_title(std::move(title))
    {
    }

    // reason: why printing failed, as the printer said. True when a PDF file was saved.
    bool offer(QWidget* window, const QString& reason);

private:
    Dialogs& m_dialogs;
    WindowPrinter& m_printer;
    FileSystem& m_files;
    QString m_title;
};
