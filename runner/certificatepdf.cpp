// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "certificatepdf.h"

#include "dialogs.h"
#include "filesystem.h"
#include "printer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// Offers a PDF file in place of a failed print and returns true only once the printer has saved
// one. After a Yes it settles on a folder that exists, then loops through the Save dialog and the
// save itself. Declining the offer, cancelling the Save dialog or not choosing Retry after a
// failure ends it with false.
bool CertificatePdf::offer(QWidget* window, const QString& reason)
{
    const QString text = QCoreApplication::translate("CertificatePdf", "The certificate could not be printed.\n%1\n\n"
                                                                       "Do you want to save it as a PDF file instead?")
                             .arg(reason);
    if (m_dialogs.message(window, text, m_title, MsgButtons::YesNo, MsgIcon::Exclamation) != MsgAnswer::Yes)
        return false;
    // A Save dialog started in a folder that is not there takes its last name for the file's.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    FileStatus status;
    if (folder.isEmpty() || m_files.lookUp(folder, status) != 0 || status.kind != FileKind::Folder)
        folder = QDir::homePath();
    for (;;) {
        const QString path = m_dialogs.openFile(
            window, FileDialogRequest{QCoreApplication::translate("CertificatePdf", "Save Certificate as PDF"),
                                      //: A file type of the Save dialog: keep the | and the pattern *.pdf exactly.
                                      QCoreApplication::translate("CertificatePdf", "PDF files (*.pdf)|*.pdf"),
                                      QDir::toNativeSeparators(folder), FileDialogRequest::Mode::Save});
        // An empty path means that no file was chosen, so nothing is written.
        if (path.isEmpty())
            return false;
        QString error;
        if (m_printer.saveWindowAsPdf(window, path, &error))
            return true;
        // Both texts go into one arg() call: a path such as "a%2.pdf" stays as it is, while
        // chained calls would put the error inside it.
        const QString failed =
            QCoreApplication::translate("CertificatePdf", "The certificate could not be saved as \"%1\".\n%2")
                .arg(path, error);
        if (m_dialogs.message(window, failed, m_title, MsgButtons::RetryCancel, MsgIcon::Exclamation) !=
            MsgAnswer::Retry)
            return false;
        // The next try starts where this one failed: "/home/x/tests/c.pdf" gives "/home/x/tests".
        folder = QFileInfo(path).absolutePath();
    }
}
