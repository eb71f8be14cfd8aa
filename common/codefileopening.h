// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class AuthorizeCodeFile;

// What an access dialog does as it opens, in the runner and the editor alike: reads the authorize-code
// file of the program folder (the installation's initial code standing in for a missing one), and
// tells what the user must be shown about it.
class CodeFileOpening
{
public:
    // The messages to show, one box each, in this order: the file's problem, then that the initial
    // code is in force. None when all is well.
    static QStringList load(AuthorizeCodeFile& file, const QString& programFolder);
};
