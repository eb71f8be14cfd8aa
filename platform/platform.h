// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "clock.h"
#include "dialogs.h"
#include "filesystem.h"
#include "mci.h"
#include "printer.h"
#include "process.h"
#include "random.h"

#include <memory>

// The desktop facilities a form uses, handed to it as one bundle (not owned).
struct Platform
{
    Dialogs& dialogs;
    RandomSource& random;
    Clock& clock;
    ProcessLauncher& launcher;
    WindowPrinter& printer;
    MediaControl& media;
    FileSystem& files;
};

// The real facilities, owned together.
class SystemPlatform
{
public:
    // The sound output and printing are loaded from programFolder when first used.
    SystemPlatform(const QString& programTitle, const QString& programFolder);
    // The same with dialogs of the caller's own (scripted ones, in a benchmark), not owned.
    SystemPlatform(Dialogs& dialogs, const QString& programFolder);
    ~SystemPlatform();
    Platform& platform() { return m_platform; }

private:
    SystemPlatform(std::unique_ptr<Dialogs> owned, Dialogs* given, const QString& programFolder);

    std::unique_ptr<Dialogs> m_dialogs;
    std::unique_ptr<RandomSource> m_random;
    std::unique_ptr<Clock> m_clock;
    std::unique_ptr<ProcessLauncher> m_launcher;
    std::unique_ptr<WindowPrinter> m_printer;
    std::unique_ptr<MediaControl> m_media;
    Platform m_platform;
};
