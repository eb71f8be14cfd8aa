// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <memory>

// Starting another program file as a process of its own, without a shell, and bringing
// that process's window to the front.
class ProcessLauncher
{
public:
    virtual ~ProcessLauncher() = default;
    // Returns false, with a reason a user can read, when the program could not be started.
    // On success pid, when given, is the started process's identity.
    virtual bool start(const QString& programFile, QString* error, qint64* pid = nullptr) = 0;
    // Activates the top window of the process pid through the window manager. False while
    // the process shows no window yet (or the desktop offers no way to do it).
    virtual bool activate(qint64 pid) = 0;
};

std::unique_ptr<ProcessLauncher> makeSystemProcessLauncher();
