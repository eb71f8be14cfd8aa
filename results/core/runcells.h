// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runs.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QVariant>

// What a run shows in each column wherever runs are listed: the window's runs table (and so
// its printed report) and the runs CSV. Each place picks the columns it shows by name; what a
// cell says, when it stays blank and how it sorts is said here once.
namespace Results {

enum class RunColumn {
    Learner,     // the account, and the file's name where it is not the owner's
    Account,     // the file's owner
    FullName,    // the owner's, from the system
    Test,        // the title
    Version,     // the digest
    Started,     // the local time the run's machine had
    State,       // finished, left after k of N, not finished (where a mark of the run's kind goes)
    Status,      // the state with what the window marks beside it (a file's changed mode, figures recomputed)
    Questions,   // chosen
    Right,       // ended runs
    Percent,     // finished runs
    Grade,       // finished runs
    Time,        // ended runs
    Certificate, // the last name printed
    Host,        // the computer it ran on
    File,        // the file's name
    FileNote,    // what the runs CSV notes of the file and the record
};

class RunCells
{
    Q_DECLARE_TR_FUNCTIONS(RunCells)

public:
    // A file's cells (the exports, given the C locale): English words as the formats define
    // them, ISO times with their offset. A person's: translated, the locale's short date and
    // time, per cents with their sign. Numbers are written as the locale writes them.
    enum class Reader { File, Person };

    RunCells(const Collected& c, const QLocale& locale, Reader reader = Reader::Person);

    QString header(RunColumn column) const;
    QString text(int run, RunColumn column) const; // run: an index into c.runs
    // What the column sorts by: a time as its instant, a figure as a number, a blank before
    // every figure.
    QVariant sortValue(int run, RunColumn column) const;
    // The local date of the run's start, which the date filter goes by.
    QDate day(int run) const;
    // Whether the column holds a figure (a file writes it as it is) or a text.
    static bool isFigure(RunColumn column);

    const Collected& collected() const { return m_c; }

private:
    bool forFile() const { return m_reader == Reader::File; }
    QString state(const Run& r) const;
    QString practiceMark(const Run& r) const;

    const Collected& m_c;
    QLocale m_locale;
    Reader m_reader;
};

} // namespace Results
