// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What the programs need to know of processes and of the account they run under: who is
// at work on a file, and whether a process that said so still runs.
namespace ProcessInfo {

qint64 currentId();
// Whether a process of this id runs on this machine, whoever's it is. Where the system
// cannot tell, every process counts as running, so nothing of a live one is taken over.
bool isRunning(qint64 pid);
// The account's login name and the full name its entry gives (the login name where none).
QString accountName();
QString fullName();

} // namespace ProcessInfo
