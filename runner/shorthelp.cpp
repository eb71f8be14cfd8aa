// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shorthelp.h"

#include "dialogs.h"

void ShowShortHelp(Dialogs& dialogs, QWidget* parent)
{
    dialogs.message(parent, QStringLiteral("help"));
}
