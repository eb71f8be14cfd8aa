#include "shorthelp.h"

#include "dialogs.h"

void ShowShortHelp(Dialogs& dialogs, QWidget* parent)
{
    dialogs.message(parent, QStringLiteral("help"));
}
