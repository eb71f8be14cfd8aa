// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "crashstates.h"

#include "datachange.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>

namespace {

// Replays recorded file operations on a model of a disk and works out which contents a crash could
// leave after each one. The model keeps what the program sees apart from what flushes have put on
// the disk, with unflushed writes and name changes waiting in between. checkWith fills it from the
// files the constructor read, then alternates apply, which follows one event, with statesOf, which
// lists the possible outcomes. Each outcome, after recovery if one is given, must pass the judge,
// and after the last event it must also equal the finished content.
struct Inode
{
    QByteArray onDisk;
    // What the program would read now: onDisk with all of pending applied in order.
    QByteArray current;
    // Changes since the last flush of this file, oldest first; a flush empties the list.
    std::vector<DataChange> pending;
};

// A change to a folder's entries that may still be missing from the disk after a crash, however
// well the file's own bytes were flushed.
struct NameChange
{
    enum class Kind { Make, Remove, Rename } kind;
    QString name; // the old name of a rename
    QString to;
    // Index into Disk::inodes of the file that was made, renamed or removed.
    int inode = -1;

    // A rename is on the disk once the folder of its new name is flushed.
    QString folder() const { return QFileInfo(kind == Kind::Rename ? to : name).path(); }
};

// The file system as the program sees it and as the disk holds it.
struct Disk
{
    // Entries are not erased, even when a file loses its last name: the disk's older view may
    // still lead to it, and the maps hold indices into this vector.
    std::vector<Inode> inodes;
    std::map<QString, int> names;       // as the program sees them
    std::map<QString, int> namesOnDisk; // as the disk holds them
    // Kept in the order they happened, because both the folder flush and statesOf let a later
    // change override an earlier one.
    std::vector<NameChange> pendingNames;
    // Handles lead to the inode, not the name, so writes through an open file still reach it after
    // a rename.
    std::map<int, int> handles; // open file -> inode

    // Adds a file and returns its index. Adding may move the vector's elements, so callers keep
    // the index rather than a pointer.
    int make(QByteArray bytes, bool onDisk)
    {
        inodes.push_back({onDisk ? bytes : QByteArray(), bytes, {}});
        return int(inodes.size()) - 1;
    }
};

QString describe(const FileEvent& e)
{
    switch (e.kind) {
    case FileEvent::Kind::Open:
        return QStringLiteral("open %1%2").arg(e.path, e.created ? QStringLiteral(" (made)") : QString());
    case FileEvent::Kind::Create:
        return QStringLiteral("create %1").arg(e.path);
    case FileEvent::Kind::Write:
        return QStringLiteral("write %1 bytes at %2 of %3").arg(e.data.size()).arg(e.offset).arg(e.path);
    case FileEvent::Kind::Truncate:
        return QStringLiteral("cut %1 to %2 bytes").arg(e.path).arg(e.length);
    case FileEvent::Kind::Sync:
        return QStringLiteral("flush %1").arg(e.path);
    case FileEvent::Kind::Rename:
        // Both paths go into one arg call, so a percent sign in the first cannot be taken for a
        // placeholder of the second.
        return QStringLiteral("rename %1 to %2").arg(e.path, e.to);
    case FileEvent::Kind::SyncFolder:
        return QStringLiteral("flush folder %1").arg(e.path);
    case FileEvent::Kind::Unlink:
        return QStringLiteral("remove %1").arg(e.path);
    }
    return {};
}

QString describe(const FileContent& content)
{
    if (!content)
        return QStringLiteral("no file");
    // Percent encoding keeps line breaks and other control bytes visible and the message on one
    // line; spaces and quotes stay as they are.
    return QStringLiteral("%1 bytes starting \"%2\"")
        .arg(content->size())
        .arg(QString::fromLatin1(content->left(24).toPercentEncoding(" \"")));
}

// Follows one event; false (with a problem) when it names something the checker never saw.
bool apply(Disk& disk, const FileEvent& e, QStringList& problems)
{
    // Finds the file behind a handle, or notes a problem and gives null. The pointer is good only
    // until the next make.
    auto inodeOf = [&](int handle) -> Inode* {
        const auto it = disk.handles.find(handle);
        if (it == disk.handles.end()) {
            problems << QStringLiteral("%1: no such open file").arg(describe(e));
            return nullptr;
        }
        return &disk.inodes[size_t(it->second)];
    };
    switch (e.kind) {
    case FileEvent::Kind::Open:
    case FileEvent::Kind::Create: {
        const auto it = disk.names.find(e.path);
        // An open that made nothing must find a known name, since the checker would otherwise have
        // no starting content for it.
        if (e.kind == FileEvent::Kind::Open && !e.created) {
            if (it == disk.names.end()) {
                problems << QStringLiteral("%1: not a file the checker was shown").arg(describe(e));
                return false;
            }
            disk.handles[e.handle] = it->second;
            return true;
        }
        // The new file is empty in both views, so only its name is in doubt: until its folder is
        // flushed, a crash may leave no such name or the file that had it before.
        const int inode = disk.make({}, true);
        disk.names[e.path] = inode;
        disk.pendingNames.push_back({NameChange::Kind::Make, e.path, {}, inode});
        disk.handles[e.handle] = inode;
        return true;
    }
    case FileEvent::Kind::Write:
    case FileEvent::Kind::Truncate: {
        Inode* inode = inodeOf(e.handle);
        if (!inode)
            return false;
        const DataChange change{e.kind == FileEvent::Kind::Truncate, e.offset, e.data, e.length};
        change.applyTo(inode->current);
        // The change is kept as well as applied, because contentsAfterCrash needs to replay it
        // alone, in another order or in part.
        inode->pending.push_back(change);
        return true;
    }
    case FileEvent::Kind::Sync: {
        Inode* inode = inodeOf(e.handle);
        if (!inode)
            return false;
        // Flushing a file settles its bytes but not its name: a fresh file that is flushed while
        // its folder is not may still be absent after a crash.
        inode->onDisk = inode->current;
        inode->pending.clear();
        return true;
    }
    case FileEvent::Kind::Rename:
    case FileEvent::Kind::Unlink: {
        const auto it = disk.names.find(e.path);
        if (it == disk.names.end()) {
            problems << QStringLiteral("%1: no such name").arg(describe(e));
            return false;
        }
        const int inode = it->second;
        disk.names.erase(it);
        if (e.kind == FileEvent::Kind::Rename) {
            // Takes the name from any file that had it. That file stays in inodes, and namesOnDisk
            // may lead to it until the folder flush, which is how the old content remains a
            // possible outcome.
            disk.names[e.to] = inode;
            disk.pendingNames.push_back({NameChange::Kind::Rename, e.path, e.to, inode});
        } else {
            disk.pendingNames.push_back({NameChange::Kind::Remove, e.path, {}, inode});
        }
        return true;
    }
    case FileEvent::Kind::SyncFolder: {
        // Changes in other folders stay pending, in their order; those of the flushed folder are
        // carried out on namesOnDisk, oldest first.
        std::vector<NameChange> rest;
        for (const NameChange& c : disk.pendingNames) {
            if (c.folder() != e.path) {
                rest.push_back(c);
                continue;
            }
            if (c.kind == NameChange::Kind::Make) {
                disk.namesOnDisk[c.name] = c.inode;
            } else if (c.kind == NameChange::Kind::Remove) {
                disk.namesOnDisk.erase(c.name);
            } else {
                disk.namesOnDisk.erase(c.name);
                disk.namesOnDisk[c.to] = c.inode;
            }
        }
        disk.pendingNames = std::move(rest);
        return true;
    }
    }
    return false;
}

// Every content an inode may hold after a crash: any of its unflushed changes, in any order,
// each whole; and one of them landed only in part, as a disk may tear it. One part-landed
// change per state keeps the count near linear in the tears; every tear of every change is
// still met, after any whole subset of the others in any order.
std::set<QByteArray> contentsAfterCrash(const Inode& inode)
{
    std::set<QByteArray> found;
    // The same bytes can be reached by several orders of the same changes. Remembering the set
    // taken, the torn flag and the bytes stops the search from walking on from such a point twice.
    std::set<std::tuple<quint32, bool, QByteArray>> seen;
    const size_t n = inode.pending.size();
    // Walks depth first, with one bit of taken for each change already landed, so there must be
    // fewer than 32 changes; statesOf refuses more than 20. With two changes A and B it meets the
    // flushed content, A, B, A then B and B then A, besides the torn variants. The lambda receives
    // itself as self in order to recurse.
    const auto visit = [&](auto&& self, quint32 taken, bool torn, const QByteArray& bytes) -> void {
        if (!seen.insert({taken, torn, bytes}).second)
            return;
        found.insert(bytes);
        for (size_t i = 0; i < n; ++i) {
            if (taken & (1u << i))
                continue;
            const DataChange& change = inode.pending[i];
            QByteArray next = bytes;
            change.applyTo(next);
            self(self, taken | (1u << i), torn, next);
            if (torn)
                continue;
            // The torn change counts as taken, and the flag stays set from here on, so the changes
            // that follow can land only whole.
            for (const QByteArray& part : change.partialLandings(bytes))
                self(self, taken | (1u << i), true, part);
        }
    };
    visit(visit, 0, false, inode.onDisk);
    return found;
}

} // namespace

// Reads the starting contents, so it must run before the operations to be checked. Subfolders are
// not entered, and a file that cannot be opened is left out; a later plain open of it is then
// reported as a problem.
CrashStates::CrashStates(const QString& folder)
{
    const QFileInfoList files =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& info : files) {
        QFile f(info.absoluteFilePath());
        if (f.open(QIODevice::ReadOnly))
            m_before[recordedPath(info.absoluteFilePath())] = f.readAll();
    }
}

namespace {

// Every content a crash now could leave under target: its name changes that may not have
// reached the disk, each kept or undone, and for each file it may then name, every content
// of its unflushed writes. False (with a problem) when there are too many to follow.
bool statesOf(const Disk& disk, const QString& target, const QString& when, std::vector<FileContent>& states,
              QStringList& problems)
{
    // Caps the subsets of name changes at 2^20, about a million, and keeps the bit shifts within
    // 32 bits.
    constexpr size_t MaxPending = 20;
    const QString folder = QFileInfo(target).path();
    std::vector<const NameChange*> changes;
    for (const NameChange& c : disk.pendingNames) {
        if (c.folder() == folder && (c.name == target || c.to == target))
            changes.push_back(&c);
    }
    if (changes.size() > MaxPending) {
        problems << QStringLiteral("%1: too many name changes to follow").arg(when);
        return false;
    }
    std::set<int> inodesSeen;
    bool absentSeen = false;
    // Each bit of kept says whether one change reached the disk. With a temporary file renamed
    // over the target as the one pending change, 0 leaves the inode the disk already had there and
    // 1 leaves the temporary's.
    for (quint32 kept = 0; kept < (1u << changes.size()); ++kept) {
        const auto onDisk = disk.namesOnDisk.find(target);
        int inode = onDisk == disk.namesOnDisk.end() ? -1 : onDisk->second;
        // Going oldest to newest lets the last kept change decide. For a make followed by a
        // remove, keeping the first gives the new file, and keeping the second or both gives no
        // file.
        for (size_t i = 0; i < changes.size(); ++i) {
            if (!(kept & (1u << i)))
                continue;
            const NameChange& c = *changes[i];
            if (c.kind == NameChange::Kind::Make || (c.kind == NameChange::Kind::Rename && c.to == target))
                inode = c.inode;
            else
                inode = -1; // removed, or renamed away
        }
        // Different subsets often end at the same file, whose contents need listing once. exchange
        // returns the old flag while setting it, so "no file" is also added a single time.
        const bool unseen = inode < 0 ? !std::exchange(absentSeen, true) : inodesSeen.insert(inode).second;
        if (!unseen)
            continue;
        if (inode < 0) {
            states.push_back(std::nullopt);
            continue;
        }
        const Inode& node = disk.inodes[size_t(inode)];
        if (node.pending.size() > MaxPending) {
            problems << QStringLiteral("%1: too many unflushed writes to follow").arg(when);
            return false;
        }
        for (const QByteArray& bytes : contentsAfterCrash(node))
            states.push_back(bytes);
    }
    return true;
}

} // namespace

CrashStates::Verdict CrashStates::check(const std::vector<FileEvent>& events, const QString& file,
                                        const std::vector<FileContent>& allowed, const FileContent& done) const
{
    return checkWith(events, file, QString(), nullptr, judgeOf(allowed), done);
}

CrashStates::Verdict CrashStates::check(const std::vector<FileEvent>& events, const QString& file, const Judge& whole,
                                        const FileContent& done) const
{
    return checkWith(events, file, QString(), nullptr, whole, done);
}

CrashStates::Verdict CrashStates::check(const std::vector<FileEvent>& events, const QString& file, const QString& note,
                                        const Recovery& recover, const std::vector<FileContent>& allowed,
                                        const FileContent& done) const
{
    return checkWith(events, file, note, recover, judgeOf(allowed), done);
}

CrashStates::Judge CrashStates::judgeOf(const std::vector<FileContent>& allowed)
{
    // The list is captured by copy, so the judge stays usable after the caller's vector is gone.
    return [allowed](const FileContent& state) {
        return std::find(allowed.cbegin(), allowed.cend(), state) != allowed.cend();
    };
}

// Shared by the check overloads. The judge must accept done itself, or the finished state would be
// counted as torn. When an event cannot be followed, the verdict returned covers the points before
// it.
CrashStates::Verdict CrashStates::checkWith(const std::vector<FileEvent>& events, const QString& file,
                                            const QString& note, const Recovery& recover, const Judge& whole,
                                            const FileContent& done) const
{
    Verdict verdict;
    const QString target = recordedPath(file);
    const QString noteTarget = note.isEmpty() ? QString() : recordedPath(note);

    Disk disk;
    // The starting files count as fully flushed, names and bytes alike.
    for (const auto& [path, bytes] : m_before) {
        const int inode = disk.make(bytes, true);
        disk.names[path] = inode;
        disk.namesOnDisk[path] = inode;
    }

    // Runs one step more than there are events: point 0 is a crash before the first, and the last
    // point a crash after everything was reported done.
    for (size_t point = 0; point <= events.size(); ++point) {
        if (point > 0 && !apply(disk, events[point - 1], verdict.problems))
            return verdict;
        const QString when = point == 0 ? QStringLiteral("before anything was done")
                                        : QStringLiteral("after %1").arg(describe(events[point - 1]));
        const bool finished = point == events.size();

        std::vector<FileContent> files;
        if (!statesOf(disk, target, when, files, verdict.problems))
            return verdict;
        // Without a note, the single "no file" entry lets the loop below run once for each file
        // state.
        std::vector<FileContent> notes{std::nullopt};
        if (!noteTarget.isEmpty()) {
            notes.clear();
            if (!statesOf(disk, noteTarget, when, notes, verdict.problems))
                return verdict;
        }
        // Pairs every note state with every file state, since either may reach the disk without
        // the other: 3 file states and 2 note states give 6 outcomes to judge.
        for (const FileContent& noteState : notes) {
            for (const FileContent& fileState : files) {
                const FileContent state = recover ? recover(fileState, noteState) : fileState;
                ++verdict.states;
                const QString seen = noteState ? QStringLiteral("%1 (a note of %2 bytes beside it)")
                                                     .arg(describe(state))
                                                     .arg(noteState->size())
                                               : describe(state);
                // A state is counted once, torn before lost. Old content is fine while the save is
                // under way, but after the last event it means the save was lost.
                if (!whole(state))
                    verdict.torn << QStringLiteral("%1: %2").arg(when, seen);
                else if (finished && state != done)
                    verdict.lost << QStringLiteral("%1: %2").arg(when, seen);
            }
        }
    }
    return verdict;
}

QString CrashStates::Verdict::summary() const
{
    // The counts are complete, while at most five torn and five lost states are spelled out;
    // problems are all listed, as they mean the check stopped early.
    QStringList lines{QStringLiteral("%1 crash states, %2 torn, %3 lost after the save")
                          .arg(states)
                          .arg(torn.size())
                          .arg(lost.size())};
    lines << problems << torn.mid(0, 5) << lost.mid(0, 5);
    return lines.join(u'\n');
}

// Gives no content when the file cannot be opened, which differs from the empty content of an
// empty file.
FileContent contentOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}
