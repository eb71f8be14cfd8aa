// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "installsettings.h"

#include <QString>
#include <QStringList>

class FileSystem;
class QTextStream;

// The command line of quorrel-convert; returns the exit code (Convert::Status).
namespace Cli {

// args without the program name, the program started in currentFolder. check looks for sound files
// where the runner would (the test file's folder, the program folder, currentFolder). Test files are in
// the installation's code page unless --codepage says otherwise. Every file read or written goes
// through files.
int run(const QStringList& args, QTextStream& out, QTextStream& err, const QString& currentFolder,
        const InstallSettings::CodePageSetting& installed, FileSystem& files);

QString usage();

} // namespace Cli
