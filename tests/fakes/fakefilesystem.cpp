// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakefilesystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// Fills the three fields that each event has; the caller adds those that belong to its kind, and
// the rest keep their defaults. Events about names rather than an open file pass -1 as handle.
FileEvent event(FileEvent::Kind kind, int handle, const QString& path)
{
    FileEvent e;
    e.kind = kind;
    e.handle = handle;
    e.path = path;
    return e;
}

} // namespace

// The cleaning works on the text alone and resolves no links: "a/../b" asked for in /tmp becomes
// "/tmp/b". Rules, locks and frozen names match against the end of this form. An empty path stays
// empty.
QString recordedPath(const QString& path)
{
    return path.isEmpty() ? path : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// An open file of the fake, owning the real handle it stands in front of. Its faultable calls pass
// through enter() first, then reach the real file, and a change is recorded after it succeeded, so
// a failed call leaves no event. It keeps a reference to the file system, which must outlive it.
class FakeFile final : public FileHandle
{
public:
    FakeFile(FakeFileSystem& files, std::unique_ptr<FileHandle> real, int id, QString path)
        : m_files(files), m_real(std::move(real)), m_id(id), m_path(std::move(path))
    {
    }

protected:
    int readSome(qint64 offset, char* data, qint64 length, qint64& done) override
    {
        if (const int err = m_files.enter(FileCall::Read, m_path))
            return err;
        // 0 means no cap. With a cap of 9, a read of 100 bytes gets 9 here and the caller has to
        // ask again for the rest.
        if (m_files.m_shortRead > 0)
            length = std::min(length, m_files.m_shortRead);
        return m_real->readAt(offset, data, length, done);
    }

    int writeSome(qint64 offset, const char* data, qint64 length, qint64& done) override
    {
        // Cleared before any fault can return, so a failed write reports no bytes taken.
        done = 0;
        if (const int err = m_files.enter(FileCall::Write, m_path))
            return err;
        if (m_files.m_shortWrite > 0)
            length = std::min(length, m_files.m_shortWrite);
        // A reference, because the budget belongs to the file system: writes through all its files
        // draw on the same count.
        qint64& budget = m_files.m_writeBudget;
        // With an error of 0 this returns success while done is still 0, which is the write that
        // takes nothing.
        if (budget == 0)
            return m_files.m_budgetError;
        // With 40 bytes left, a write of 100 is cut to 40 and succeeds; the budget is then 0 and
        // the next write stops above.
        if (budget > 0)
            length = std::min(length, budget);
        // The real call covers the whole range it is given, so success means that all of the
        // shortened length was written, and done can be set to it.
        if (const int err = m_real->writeAt(offset, data, length))
            return err;
        // Charged after the write succeeded. The test keeps -1, no limit, from being counted down.
        if (budget > 0)
            budget -= length;
        done = length;
        FileEvent e = event(FileEvent::Kind::Write, m_id, m_path);
        e.offset = offset;
        // Copies the bytes after shortening, so the event holds what was written and not what the
        // caller asked for.
        e.data = QByteArray(data, length);
        m_files.record(std::move(e));
        return 0;
    }

    int doStatus(FileStatus& status) override
    {
        if (const int err = m_files.enter(FileCall::Status, m_path))
            return err;
        return m_real->status(status);
    }

    int doTruncate(qint64 length) override
    {
        if (const int err = m_files.enter(FileCall::Truncate, m_path))
            return err;
        if (const int err = m_real->truncate(length))
            return err;
        FileEvent e = event(FileEvent::Kind::Truncate, m_id, m_path);
        e.length = length;
        m_files.record(std::move(e));
        return 0;
    }

    int doSync() override
    {
        if (const int err = m_files.enter(FileCall::Sync, m_path))
            return err;
        if (const int err = m_real->sync())
            return err;
        m_files.record(event(FileEvent::Kind::Sync, m_id, m_path));
        return 0;
    }

    // Neither counted nor recorded, so a change of access does not show among the events.
    void doCopyAccess(const FileStatus& from) override { m_real->copyAccess(from); }

    int doTryLock(LockKind kind, LockPart part) override
    {
        // Faults and the pretended holder concern the content lock; a lock on another part goes
        // straight to the real file.
        if (part == LockPart::Content) {
            if (const int err = m_files.enter(FileCall::Lock, m_path))
                return err;
            // Asked before the real lock is tried, so a refusal leaves no real lock behind.
            if (const int err = m_files.heldByAnother(m_path, kind))
                return err;
        }
        return m_real->tryLock(kind, part);
    }
    int doUnlock(LockPart part) override { return m_real->unlockPart(part); }

private:
    FakeFileSystem& m_files;
    std::unique_ptr<FileHandle> m_real;
    // The number in this file's Open or Create event, which ties its later writes, truncations and
    // flushes to that event.
    int m_id;
    QString m_path;
};

// Rules add up and are tried in the order given: two for the same call are used up one after the
// other.
FakeFileSystem& FakeFileSystem::failNext(FileCall call, int err, int times, const QString& name)
{
    m_rules.push_back({call, err, times, name});
    return *this;
}

FakeFileSystem& FakeFileSystem::failAfterBytes(qint64 bytes, int err)
{
    // A negative count becomes 0, since a negative budget would mean no limit at all.
    m_writeBudget = std::max<qint64>(bytes, 0);
    m_budgetError = err;
    return *this;
}

FakeFileSystem& FakeFileSystem::shortWrites(qint64 bytes)
{
    m_shortWrite = bytes;
    return *this;
}

FakeFileSystem& FakeFileSystem::shortReads(qint64 bytes)
{
    m_shortRead = bytes;
    return *this;
}

FakeFileSystem& FakeFileSystem::holdLock(const QString& name, LockKind kind, int times)
{
    m_held.push_back({name, kind, times});
    return *this;
}

// Entries are tried in the order they were added, and the first that conflicts refuses. An attempt
// is used up by a refusal alone, so locks that get through cost nothing.
int FakeFileSystem::heldByAnother(const QString& path, LockKind wanted)
{
    for (HeldLock& held : m_held) {
        if (held.times == 0 || !path.endsWith(held.name))
            continue;
        // Two shared locks go together; every other pairing conflicts.
        if (held.kind == LockKind::Shared && wanted == LockKind::Shared)
            continue;
        // A count of -1 is left as it is and goes on refusing until releaseLock().
        if (held.times > 0)
            --held.times;
        return LockHeld;
    }
    return 0;
}

// Lifts the rules, the write budget and the short transfers. Held locks, frozen attributes, played
// shares, call counts and events stay.
void FakeFileSystem::clearFaults()
{
    m_rules.clear();
    m_writeBudget = -1;
    m_shortWrite = 0;
    m_shortRead = 0;
}

int FakeFileSystem::enter(FileCall call, const QString& path)
{
    // Counted before the rules are looked at, so calls that fail are in the count too.
    ++m_calls[int(call)];
    for (Rule& rule : m_rules) {
        // A rule that is used up stays in the list and is passed over. Only the first match is
        // charged, so one call uses up one failure.
        if (rule.call == call && rule.times > 0 && (rule.name.isEmpty() || path.endsWith(rule.name))) {
            --rule.times;
            return rule.err;
        }
    }
    return 0;
}

std::unique_ptr<FileHandle> FakeFileSystem::wrap(std::unique_ptr<FileHandle> real, const QString& path)
{
    // Takes the current handle number, so the caller must have raised it for its event just
    // before, with no other open in between.
    return std::make_unique<FakeFile>(*this, std::move(real), m_nextHandle, path);
}

std::unique_ptr<FileHandle> FakeFileSystem::doOpen(const QString& path, int& err)
{
    const QString where = recordedPath(path);
    if ((err = enter(FileCall::Open, where)))
        return nullptr;
    FileStatus status;
    // Looked up before the open, which may make the file and so hide that it was missing. It asks
    // the real file system directly, so the lookup is neither counted nor failed.
    const bool created = m_real.lookUp(path, status) == ENOENT;
    auto file = m_real.open(path, err);
    if (!file)
        return nullptr;
    // The number is raised after the open succeeded, so failed opens use up none and the first
    // file gets 1.
    FileEvent e = event(FileEvent::Kind::Open, ++m_nextHandle, where);
    e.created = created;
    record(std::move(e));
    return wrap(std::move(file), where);
}

int FakeFileSystem::doOpenForReading(QFile& file, const QString& path, Links links)
{
    if (const int err = enter(FileCall::OpenToRead, recordedPath(path)))
        return err;
    const int err = m_real.openForReading(file, path, links);
    // Keyed by the address of the QFile; opening another file through the same object replaces the
    // name.
    if (!err)
        m_openedToRead[&file] = recordedPath(path);
    return err;
}

int FakeFileSystem::doTryLockForReading(QFile& file, LockPart part)
{
    // A file opened from its descriptor has no name of its own: the name it was opened by.
    const auto opened = m_openedToRead.find(&file);
    const QString where = opened != m_openedToRead.end() ? opened->second : recordedPath(file.fileName());
    if (part == LockPart::Content) {
        if (const int err = enter(FileCall::Lock, where))
            return err;
        // A reader asks for a shared lock, so a pretended shared holder lets it through and an
        // exclusive one refuses it.
        if (const int err = heldByAnother(where, LockKind::Shared))
            return err;
    }
    return m_real.tryLockForReading(file, part);
}

std::unique_ptr<FileHandle> FakeFileSystem::doCreateExclusive(const QString& path, NewFileAccess access, int& err)
{
    const QString where = recordedPath(path);
    if ((err = enter(FileCall::Create, where)))
        return nullptr;
    auto file = m_real.createExclusive(path, access, err);
    if (!file)
        return nullptr;
    FileEvent e = event(FileEvent::Kind::Create, ++m_nextHandle, where);
    FileStatus made;
    // Read through the real handle before it is wrapped, so it does not count as a Status call. If
    // it fails, the mode stays 0.
    if (file->status(made) == 0)
        e.mode = made.mode;
    record(std::move(e));
    return wrap(std::move(file), where);
}

// Recorded as an open; its writes carry the offset of the file's end, where they land.
std::unique_ptr<FileHandle> FakeFileSystem::doOpenForAppend(const QString& path, NewFileAccess access, bool& created,
                                                            int& err)
{
    const QString where = recordedPath(path);
    if ((err = enter(FileCall::OpenToAppend, where)))
        return nullptr;
    auto file = m_real.openForAppend(path, access, created, err);
    if (!file)
        return nullptr;
    FileEvent e = event(FileEvent::Kind::Open, ++m_nextHandle, where);
    e.created = created;
    if (FileStatus made; created && file->status(made) == 0)
        e.mode = made.mode;
    record(std::move(e));
    return wrap(std::move(file), where);
}

int FakeFileSystem::doRename(const QString& from, const QString& to)
{
    const QString where = recordedPath(from);
    if (const int err = enter(FileCall::Rename, where))
        return err;
    if (const int err = m_real.rename(from, to))
        return err;
    FileEvent e = event(FileEvent::Kind::Rename, -1, where);
    e.to = recordedPath(to);
    record(std::move(e));
    return 0;
}

int FakeFileSystem::doSyncFolder(const QString& folder)
{
    const QString where = recordedPath(folder);
    if (const int err = enter(FileCall::SyncFolder, where))
        return err;
    if (const int err = m_real.syncFolder(folder))
        return err;
    record(event(FileEvent::Kind::SyncFolder, -1, where));
    return 0;
}

int FakeFileSystem::doUnlink(const QString& path)
{
    const QString where = recordedPath(path);
    if (const int err = enter(FileCall::Unlink, where))
        return err;
    if (const int err = m_real.unlink(path))
        return err;
    record(event(FileEvent::Kind::Unlink, -1, where));
    return 0;
}

int FakeFileSystem::doMakeFolder(const QString& path)
{
    if (const int err = enter(FileCall::MakeFolder, recordedPath(path)))
        return err;
    return m_real.makeFolder(path);
}

int FakeFileSystem::doLookUp(const QString& path, FileStatus& status, Links links)
{
    if (const int err = enter(FileCall::LookUp, recordedPath(path)))
        return err;
    const int err = m_real.lookUp(path, status, links);
    if (!err)
        frozen(recordedPath(path), status);
    return err;
}

int FakeFileSystem::doStatusOfOpen(QFile& file, FileStatus& status)
{
    const int err = m_real.statusOfOpen(file, status);
    if (!err)
        frozen(recordedPath(file.fileName()), status);
    return err;
}

FakeFileSystem& FakeFileSystem::freezeAttributes(const QString& name)
{
    m_frozenName = name;
    // Forgets what was seen before, so the next status of each matching file becomes the one that
    // is kept.
    m_frozen.clear();
    return *this;
}

void FakeFileSystem::frozen(const QString& path, FileStatus& status)
{
    if (m_frozenName.isEmpty() || !path.endsWith(m_frozenName))
        return;
    // Stores the status if the path has none yet and otherwise leaves the stored one alone. The
    // key is the full path, so two files that match the name are frozen separately.
    const auto [at, first] = m_frozen.try_emplace(path, status);
    if (first)
        return;
    status.device = at->second.device;
    status.inode = at->second.inode;
    status.size = at->second.size;
    status.changeTimeNs = at->second.changeTimeNs;
}

FakeFileSystem& FakeFileSystem::playShare(const QString& folder, const QString& type, const QString& options)
{
    Mounts::Entry share;
    const QString place = m_real.resolved(folder);
    // A folder that cannot be resolved, such as one not made yet, is kept under its recorded path.
    share.mountPoint = place.isEmpty() ? recordedPath(folder) : place;
    share.type = type;
    share.source = QStringLiteral("server:/share");
    share.options = options;
    m_shares.push_back(std::move(share));
    return *this;
}

Mounts::Mount FakeFileSystem::doMountOf(const QString& path, quint64 device)
{
    const QString place = path;
    for (const Mounts::Entry& share : m_shares)
        if (place == share.mountPoint || place.startsWith(share.mountPoint + u'/'))
            return Mounts::describe(share);
    return Mounts::ofDevice(device, path);
}
