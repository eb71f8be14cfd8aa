#include "shorthelp.h"

#include "dialogs.h"

void showShortHelp(Dialogs& dialogs, QWidget* parent)
{
    dialogs.message(parent, QStringLiteral("help"));
}
