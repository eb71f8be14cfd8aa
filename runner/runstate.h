// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "codepage.h"
#include "installsettings.h"
#include "runlog.h"
#include "testfile.h"

#include <QString>
#include <QTime>

#include <cstdint>
#include <optional>
#include <vector>

// The runner's program-wide values and the values of the current test run. One
// instance per process; LoadTest replaces the run's values at every Continue.
struct RunState
{
    // The code page of the test files, from the installation settings at the start.
    CodePage codePage;

    // Set by every load of the main window.
    QString programFolder;
    QString startFolder; // the folder the program was started in, which it never leaves
    QString appTitle;
    QString appVersion;

    // The run.
    QString testFileName;
    QString testDigest; // of the bytes loaded, for the run's record
    std::int16_t testFontSize = TestFile::DefaultFontSize;
    QString introText;
    QString helpText;
    int questionCount = 0;
    QuestionTable questionTable;
    std::optional<int> questionsChosen; // empty: no run is to start
    int questionOrdinal = 1;
    int score = 0;
    QTime startTime;          // time of day, to the second
    qint64 startSteadyMs = 0; // the same moment on a steady clock, for the elapsed time
    RunLog runLog;            // the questions shown and their picks, for the run's record
    // A second go at the questions missed: the rows it asks (empty: an ordinary run).
    std::vector<int> practiceRows;
    bool practice() const { return !practiceRows.empty(); }
    // What the result screen may show of the run (the installation's setting at the run's end).
    InstallSettings::Review review = InstallSettings::Review::No;

    static inline const QString DefaultAppTitle = QStringLiteral("Quorrel system #1");
    static inline const QString DefaultAppVersion = QStringLiteral(" Ver. 2.00");
    static inline const QString ProgramTitle = QStringLiteral("QUORREL SYSTEM #1");
};
