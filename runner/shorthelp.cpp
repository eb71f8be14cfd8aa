#include "shorthelp.h"

#include "dialogs.h"

#include <QCoreApplication>

void ShowShortHelp(Dialogs& dialogs, QWidget* parent)
{
    dialogs.message(parent, QCoreApplication::translate("ShowShortHelp", "help"));
}
