// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fakefilesystem.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

// What stood under a name: its bytes, or nothing at all.
using FileContent = std::optional<QByteArray>;

// Every state a power loss could leave one file in, built from what a save did (the events
// a FakeFileSystem recorded) under the rules POSIX file systems keep:
// - bytes written but not yet flushed (fsync) may be lost, or reach the disk in any order;
//   one write of them may land in part: torn at a 512-byte sector boundary, or the file made
//   longer with zeros where the data was to be (DataChange); a length cut lands whole;
// - a name made, renamed or removed in a folder that has not been flushed since may be
//   undone, each such change on its own, the others kept in the order they were made.
class CrashStates
{
public:
    // The files of folder as they stand before the save, all of them on the disk.
    explicit CrashStates(const QString& folder);

    struct Verdict
    {
        qint64 states = 0;    // crash states checked, over every moment of the save
        QStringList torn;     // states that hold none of the allowed contents
        QStringList lost;     // states after the save returned that do not hold its result
        QStringList problems; // events the checker could not follow
        bool passed() const { return states > 0 && torn.isEmpty() && lost.isEmpty() && problems.isEmpty(); }
        QString summary() const;
    };

    // Replays events and looks at file in every state a crash before, between or after them
    // could leave: each must hold one of allowed, and once every event is done, done itself.
    Verdict check(const std::vector<FileEvent>& events, const QString& file, const std::vector<FileContent>& allowed,
                  const FileContent& done) const;
    // The same with a judge of what is whole: for a file only ever appended to, where a state
    // is sound when a reader finds in it what it should.
    using Judge = std::function<bool(const FileContent&)>;
    Verdict check(const std::vector<FileEvent>& events, const QString& file, const Judge& whole,
                  const FileContent& done) const;

    // What a program makes of file and of a note beside it when it next opens file after a crash.
    using Recovery = std::function<FileContent(const FileContent& file, const FileContent& note)>;
    // The same, for a save that keeps a note beside file while it writes it in place: every
    // crash state of the file is met with every crash state of the note, and what recover
    // makes of the pair must be allowed (and done, once the save has returned).
    Verdict check(const std::vector<FileEvent>& events, const QString& file, const QString& note,
                  const Recovery& recover, const std::vector<FileContent>& allowed, const FileContent& done) const;

private:
    static Judge judgeOf(const std::vector<FileContent>& allowed);
    Verdict checkWith(const std::vector<FileEvent>& events, const QString& file, const QString& note,
                      const Recovery& recover, const Judge& whole, const FileContent& done) const;

    std::map<QString, QByteArray> m_before;
};

// A file's content as a test reads it, nothing when there is none.
FileContent contentOf(const QString& path);
