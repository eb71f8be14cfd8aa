// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform.h"

#include "qtdialogs.h"

SystemPlatform::SystemPlatform(const QString& programTitle, const QString& programFolder)
    : SystemPlatform(std::make_unique<QtDialogs>(programTitle), nullptr, programFolder)
{
}

SystemPlatform::SystemPlatform(Dialogs& dialogs, const QString& programFolder)
    : SystemPlatform(nullptr, &dialogs, programFolder)
{
}

// The public constructors each set one of owned and given, and the bundle refers to whichever is
// there. The bundle dereferences the members before it, and members are initialised in the order
// they are declared, so m_platform must stay declared after all of them.
SystemPlatform::SystemPlatform(std::unique_ptr<Dialogs> owned, Dialogs* given, const QString& programFolder)
    : m_dialogs(std::move(owned)), m_random(makeSystemRandom()), m_clock(makeSystemClock()),
      m_launcher(makeSystemProcessLauncher()), m_printer(makeSystemPrinter(programFolder, systemFileSystem())),
      m_media(makeSystemMediaControl(programFolder, systemFileSystem())),
      m_platform{given ? *given : *m_dialogs, *m_random, *m_clock, *m_launcher, *m_printer, *m_media,
                 systemFileSystem()}
{
}

SystemPlatform::~SystemPlatform() = default;
