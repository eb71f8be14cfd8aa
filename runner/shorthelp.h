// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Dialogs;
class QWidget;

// ShowShortHelp: the runner's short help, one message box "help" under the program title.
void ShowShortHelp(Dialogs& dialogs, QWidget* parent);
