#pragma once

#include <QWidget>

struct RunState;
struct Platform;
class RunnerFlow;

// The result screen. Constructing it runs its set-up from the run state.
class Form3 : public QWidget
{
    Q_OBJECT
public:
    Form3(RunState& state, Platform& platform, RunnerFlow& flow, QWidget* parent = nullptr);
};
