// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "codepage.h"

#include <QStringList>

class FileSystem;
class QTextStream;

namespace Results {
class AccountDirectory;
}

// quorrel-results --report FOLDER [--test FILE] [--view runs|items|statistics] -o REPORT.pdf:
// the report the window prints, written without showing a window.
namespace ReportCommand {

enum Status { Done = 0, Failed = 1, Usage = 2 };

// Whether the command line asks for a report rather than the window.
bool asked(const QStringList& args);
// args without the program's name.
int run(const QStringList& args, QTextStream& err, FileSystem& files, Results::AccountDirectory& accounts,
        CodePage codePage);

} // namespace ReportCommand
