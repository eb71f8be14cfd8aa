#pragma once

#include "runnerflow.h"

#include <QStringList>

// Records which hand-overs a window asked for, and does nothing else.
class RecordingFlow : public RunnerFlow
{
public:
    QStringList calls;
    void startRun() override { calls << QStringLiteral("startRun"); }
    void showResults() override { calls << QStringLiteral("showResults"); }
    void reloadMainWindow() override { calls << QStringLiteral("reloadMainWindow"); }
    void endProgram() override { calls << QStringLiteral("endProgram"); }
};
