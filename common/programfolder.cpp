// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programfolder.h"

#include "installsettings.h"
#include "localsystem.h"

#include <QCoreApplication>
#include <QDir>

namespace ProgramFolder {

// Only one separator is removed: "C:/" becomes "C:" and "/" becomes an empty string, from which
// file() builds "/name".
QString trimmed(const QString& folder)
{
    QString f = QDir::fromNativeSeparators(folder);
    if (f.endsWith(u'/'))
        f.chop(1);
    return f;
}

QString ofRunningProgram()
{
    return trimmed(QCoreApplication::applicationDirPath());
}

QString file(const QString& folder, const QString& name)
{
    return folder + u'/' + name;
}

StateFile stateFile(const QString& programFolder, const char* name)
{
    const InstallSettings::StateFolder state = InstallSettings::stateFolder(programFolder);
    const QString fileName = QString::fromLatin1(name);
    // An empty folder alone is not enough for the bare name: without a problem it stands for the
    // root, and file() must put the separator in front.
    return {state.folder.isEmpty() && !state.usable() ? fileName : file(state.folder, fileName), state.problem};
}

QString editorProgramName()
{
    return LocalSystem::programFileName("pennick");
}

} // namespace ProgramFolder
