// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "process.h"

#include "localsystem.h"
#include "windowactivation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace {

class SystemProcessLauncher : public ProcessLauncher
{
public:
    bool start(const QString& programFile, QString* error, qint64* pid) override
    {
        const LocalSystem::ProgramFile standing = LocalSystem::programFileAt(programFile);
        // Any standing other than Runnable and NotAProgram is reported as a missing file.
        if (standing != LocalSystem::ProgramFile::Runnable) {
            if (error)
                *error = standing == LocalSystem::ProgramFile::NotAProgram
                             ? QCoreApplication::translate("ProcessLauncher", "it is not a program")
                             : QCoreApplication::translate("ProcessLauncher", "it does not exist");
            return false;
        }
        QProcess process;
        process.setProgram(programFile);
        // The new program starts in its own folder, so relative paths it opens do not depend on
        // where this program was started.
        process.setWorkingDirectory(QFileInfo(programFile).absolutePath());
        qint64 started = 0;
        // Detached, the program lives on when process is destroyed at return; one begun with
        // start() would be killed by that destructor.
        if (!process.startDetached(&started)) {
            if (error)
                *error = process.errorString();
            return false;
        }
        // Written only on success; after a failure the caller's pid is left as it was.
        if (pid)
            *pid = started;
        return true;
    }

    bool activate(qint64 pid) override { return WindowActivation::activateTopWindowOf(pid); }
};

} // namespace

std::unique_ptr<ProcessLauncher> makeSystemProcessLauncher()
{
    return std::make_unique<SystemProcessLauncher>();
}
