// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

// A view of the results window as a document: every row of it as text, page by page, with
// the test's title, the filter in force, the date, the page numbers and the header row
// repeated on each page. Drawn through Qt's PDF writer, never as a picture of the window.
namespace PrintedReport {

struct Table
{
    QStringList header;
    std::vector<QStringList> rows;
    std::vector<bool> rightAligned; // by column; figures stand right
};

struct Content
{
    QString title;    // the test's title and the view, "Fractions - Runs"
    QString subtitle; // the version and the file
    QString filter;   // the filter in force, in words
    QDateTime made;
    Table table;
};

// The report as PDF bytes; empty if it could not be drawn.
QByteArray pdf(const Content& content);

} // namespace PrintedReport
