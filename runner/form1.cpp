#include "form1.h"

// Placeholder until the question screen lands.
Form1::Form1(RunState&, Platform&, RunnerFlow&, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
}
