// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printer.h"

#include "module.h"

#include <QCoreApplication>

namespace {

// Loads the print module at the first print.
class ModulePrinter : public WindowPrinter
{
public:
    ModulePrinter(QString folder, FileSystem& files) : m_folder(std::move(folder)), m_files(files) {}

    bool printWindow(QWidget* window, QString* error) override
    {
        // load() comes first and && stops at its failure, so m_printer is not used while null and
        // error keeps the reason for the failed load.
        return load(error) && m_printer->printWindow(window, error);
    }
    bool saveWindowAsPdf(QWidget* window, const QString& path, QString* error) override
    {
        return load(error) && m_printer->saveWindowAsPdf(window, path, error);
    }
    bool printPdf(const QByteArray& pdf, const QString& title, QString* error) override
    {
        return load(error) && m_printer->printPdf(pdf, title, error);
    }

private:
    // Makes the real printer once and keeps it. After a failure m_printer is still null, so the
    // next call tries again.
    bool load(QString* error)
    {
        if (m_printer)
            return true;
        QString reason;
        // The type of &m_files must match the parameter of quorrelMakePrinter, because make()
        // casts the function pointer without any check.
        m_printer = Module::make<WindowPrinter>(m_folder, Module::Print, "quorrelMakePrinter", &reason, &m_files);
        if (!m_printer && error)
            *error =
                QCoreApplication::translate("Printer", "The printing part of the program is missing or damaged: %1")
                    .arg(reason);
        return bool(m_printer);
    }

    QString m_folder;
    // Held by reference only, so the file system must outlive this printer.
    FileSystem& m_files;
    std::unique_ptr<WindowPrinter> m_printer;
};

} // namespace

std::unique_ptr<WindowPrinter> makeSystemPrinter(const QString& moduleFolder, FileSystem& files)
{
    return std::make_unique<ModulePrinter>(moduleFolder, files);
}
