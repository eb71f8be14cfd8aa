// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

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
// The account whose rights open and make files (on Linux the file-system identity, which a
// test may change for one thread); -1 where the system has no accounts.
qint64 fileAccountId();

// This boot of this machine, told from every other (empty where the system does not say).
QByteArray bootId();
// When a process started, in the system's own units since the boot: nothing when no process
// of that id runs, 0 when one runs but the system cannot tell its start.
std::optional<quint64> startTime(qint64 pid);

// The process that wrote a note or a lock: a process id alone may since have been given to
// another process, on another boot or the same one; with the boot and the start time it names
// one process only. A writer of an earlier format has no boot and no start time.
struct Writer
{
    QByteArray machineId; // a school's cloned machines share host names, never machine ids
    QByteArray bootId;
    qint64 processId = 0;
    quint64 startTime = 0;
};
// This process.
Writer self();

enum class WriterState {
    Runs,
    Gone,
    Elsewhere, // another machine, or none named: whether it runs cannot be told from here
};
// Whether writer still runs, seen by us; startOf as startTime. A writer of the earlier format
// is judged by its process id, as it always was.
WriterState stateOf(const Writer& writer, const Writer& us,
                    const std::function<std::optional<quint64>(qint64)>& startOf = startTime);

} // namespace ProcessInfo
