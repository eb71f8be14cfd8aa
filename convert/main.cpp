// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli.h"
#include "filesystem.h"
#include "installsettings.h"
#include "programfolder.h"
#include "translators.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <cstdio>

// Runs the converter as a command-line program: it sets up Qt and the translations, hands the
// arguments, the current folder and the installed code page to Cli::run, and returns its status as
// the exit code.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    Translators::installForProgram(ProgramFolder::ofRunningProgram());
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = QCoreApplication::arguments();
    // The first argument is the program's own name.
    args.removeFirst();
    const int status = Cli::run(args, out, err, QDir::currentPath(),
                                InstallSettings::codePage(ProgramFolder::ofRunningProgram()), systemFileSystem());
    out.flush();
    err.flush();
    return status;
}
