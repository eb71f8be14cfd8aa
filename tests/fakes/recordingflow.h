// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runnerflow.h"

#include <QStringList>

// Notes each hand-over between the runner's windows, by name, in order, and does nothing else.
// Header only: tests that use it link the runner, which brings runnerflow.h.
class RecordingFlow : public RunnerFlow
{
public:
    QStringList calls;
    void startRun() override { calls << QStringLiteral("startRun"); }
    void showResults() override { calls << QStringLiteral("showResults"); }
    void reloadMainWindow() override { calls << QStringLiteral("reloadMainWindow"); }
    void endProgram() override { calls << QStringLiteral("endProgram"); }
    void practiseMissed(const std::vector<int>& rows) override
    {
        QStringList numbers;
        for (int r : rows)
            numbers << QString::number(r);
        calls << QStringLiteral("practiseMissed ") + numbers.join(u',');
    }
};
