// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shorthelp.h"

#include "dialogs.h"

#include <QCoreApplication>

void ShowShortHelp(Dialogs& dialogs, QWidget* parent)
{
    //: The whole text of the short help box (key F1 on the question screen), before the test's own introduction and
    //: help.
    dialogs.message(parent, QCoreApplication::translate("ShowShortHelp", "help"));
}
