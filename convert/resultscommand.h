// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

class FileSystem;
class QTextStream;

namespace Results {
class AccountDirectory;
}

// quorrel-convert results FOLDER [--test FILE] --runs | --items | --gradebook first|last|best
// [--identity account|certificate] [--practice] [-o OUT.csv]: the teacher's exports for scripts, from the same
// library as the results window. Returns the exit code (Convert::Status).
namespace ResultsCommand {

// args: what follows the word "results".
int run(const QStringList& args, QTextStream& out, QTextStream& err);
int run(const QStringList& args, QTextStream& out, QTextStream& err, FileSystem& files,
        Results::AccountDirectory& accounts);

} // namespace ResultsCommand
