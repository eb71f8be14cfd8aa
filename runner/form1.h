#pragma once

#include <QWidget>

struct RunState;
struct Platform;
class RunnerFlow;

// The question screen. Constructing it runs Form_Load for question 1.
class Form1 : public QWidget
{
    Q_OBJECT
public:
    Form1(RunState& state, Platform& platform, RunnerFlow& flow, QWidget* parent = nullptr);
};
