// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <vector>

// How the runner's windows hand a run on to each other. The application object
// implements it; tests hand the forms a recording fake.
class RunnerFlow
{
public:
    virtual ~RunnerFlow() = default;
    // Continue has loaded a test and the count: show the question screen Form1, hide the
    // main window, close a result screen left open from the run before.
    virtual void startRun() = 0;
    // NEXT QUESTION after the last question: show the result screen Form3, which closes
    // Form1 and the main window.
    virtual void showResults() = 0;
    // "Do you want to run another session?" Yes: load the main window afresh.
    virtual void reloadMainWindow() = 0;
    // E&xit, EXIT, PRINT, No: every window closes and the process ends at once.
    virtual void endProgram() = 0;
    // The result screen printed a certificate with this name (a fake need not care).
    virtual void certificatePrinted(const QString& name) { Q_UNUSED(name); }
    // "Practise these again": a run of only these rows of the question table, as a practice run.
    virtual void practiseMissed(const std::vector<int>& rows) { Q_UNUSED(rows); }
};
