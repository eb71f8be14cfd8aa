// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runs.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// The three exports: UTF-8, RFC 4180 (every line ends in CR LF), numbers with "." as the
// decimal point. A cell holding a comma, a semicolon, a tab, a quote or a line break is
// quoted whatever the separator, so that a spreadsheet splitting at any of them reads the
// same cells. A text cell that a spreadsheet would take for a formula gets a leading
// apostrophe.
namespace Results::Csv {

// How a spreadsheet program likes its files; the default is what a learning platform imports.
struct Format
{
    QChar separator = u',';     // ',', ';' or '\t'
    bool byteOrderMark = false; // so that a spreadsheet program knows the file is UTF-8
};

// One text cell, quoted where needed and made harmless: whatever blanks of any kind stand
// before it, a cell whose first other character is (after compatibility folding, so that a
// full-width "＝" counts) "=", "+", "-" or "@" gets the apostrophe.
QString text(const QString& value);
// Whether a spreadsheet could take the text for a formula.
bool startsFormula(const QString& value);
// A figure with its decimals, or "–" where it is not defined.
QString figure(const std::optional<double>& value, int decimals);

// The runs given (indexes into c.runs), one line each, their cells as RunCells gives them for a file.
QByteArray runs(const Collected& c, const std::vector<int>& which, const Format& format = {});

// The item analysis of the test versions given (indexes into c.tests), a line per question.
QByteArray items(const Collected& c, const std::vector<int>& versions, const Format& format = {});

enum class Choice { First, Last, Best };
enum class Identity { Account, CertificateName };

struct Gradebook
{
    QByteArray csv;
    int withoutName = 0; // finished runs left out: no certificate was printed for them
};

// username, full name, then a column per test title holding each learner's first, last or
// best per cent over the finished runs given (indexes into c.runs), as the result screen
// showed it. By certificate name (a shared account): a line per account and name typed.
Gradebook gradebook(const Collected& c, const std::vector<int>& which, Choice choice, Identity identity,
                    const Format& format = {});

// The first 8 digits of a digest: enough to tell a test's versions apart on screen.
QString shortDigest(const QString& digest);

} // namespace Results::Csv
