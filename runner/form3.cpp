#include "form3.h"

// Placeholder until the result screen lands.
Form3::Form3(RunState&, Platform&, RunnerFlow&, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form3"));
}
