// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakeplatform.h"

#include <QWidget>

bool FakePrinter::printWindow(QWidget* window, QString* error)
{
    if (!succeed) {
        if (error)
            *error = failure;
        return false;
    }
    // The window is rendered into an image, so a test can look at its pixels without a printer.
    printed.push_back(window->grab().toImage());
    return true;
}

bool FakePrinter::saveWindowAsPdf(QWidget* window, const QString& path, QString*)
{
    pdfs.emplace_back(path, window->grab().toImage());
    return true;
}

bool FakePrinter::printPdf(const QByteArray& pdf, const QString& title, QString* error)
{
    if (!succeed) {
        if (error)
            *error = failure;
        return false;
    }
    documents.emplace_back(title, pdf);
    return true;
}

std::uint32_t FakeMedia::sendString(const QString& command)
{
    commands << command;
    // The hook runs before the result is looked up, so it can still change failVerb for this
    // command.
    if (onCommand)
        onCommand(command);
    // The first word alone decides: "Play x" looks up "Play".
    const QString verb = command.section(u' ', 0, 0);
    return failVerb.value(verb, 0);
}
