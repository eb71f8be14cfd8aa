// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures.h"
#include "platform.h"
#include "programfolder.h"
#include "runnerapp.h"
#include "runstate.h"
#include "translators.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Translators::installForProgram(ProgramFolder::ofRunningProgram());
    QApplication::setApplicationName(QStringLiteral("quorrel1"));
    // Lets the desktop match the windows with the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorrel.quorrel1"));
    QApplication::setWindowIcon(Pictures::windowIcon());
    // The runner ends only by its own commands, never because a window closed.
    QApplication::setQuitOnLastWindowClosed(false);

    SystemPlatform system(RunState::ProgramTitle, ProgramFolder::ofRunningProgram());
    RunState state;
    state.startFolder = QDir::currentPath();
    RunnerApp runner(state, system.platform(), ProgramFolder::ofRunningProgram());
    runner.start();
    if (runner.ended())
        return 0;
    return QApplication::exec();
}
