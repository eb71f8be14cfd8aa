// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "clioptions.h"

class FileSystem;

// The commands on test files, each given its parsed command line; each returns the exit code
// (Convert::Status).
namespace Cli {

// import and export.
int convert(const QString& command, const Parsed& p, const CodePage& codePage, QTextStream& out, QTextStream& err,
            FileSystem& files);
// check looks for sounds where the runner of programFolder, started in startFolder, would.
int check(const QStringList& testFiles, const CodePage& codePage, QTextStream& out, QTextStream& err,
          const QString& programFolder, const QString& startFolder, FileSystem& files);
int dump(const QStringList& testFiles, const CodePage& codePage, QTextStream& out, QTextStream& err, FileSystem& files);
int transcode(const Parsed& p, QTextStream& err, FileSystem& files);

} // namespace Cli
