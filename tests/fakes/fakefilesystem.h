// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "filesystem.h"

#include <QString>

#include <cerrno>
#include <map>
#include <vector>

// The kinds of call the fake counts, fails and records.
enum class FileCall {
    Open,
    Create,
    Read,
    Write,
    Status,
    Truncate,
    Sync,
    Rename,
    SyncFolder,
    Unlink,
    MakeFolder, // one folder made; a call that makes parents makes one for each
    LookUp,
    OpenToRead,
    OpenToAppend,
    Lock // taking a lock, shared or exclusive, on an open file
};

// One change a call made to the file system, in the order made, as the crash checker replays it.
struct FileEvent
{
    enum class Kind { Open, Create, Write, Truncate, Sync, Rename, SyncFolder, Unlink };
    Kind kind = Kind::Open;
    int handle = -1;      // the open file it concerns: Open, Create, Write, Truncate, Sync
    QString path;         // absolute; the folder of SyncFolder, the old name of Rename
    QString to;           // the new name of Rename
    qint64 offset = 0;    // Write
    QByteArray data;      // Write: the bytes that reached the file
    qint64 length = 0;    // Truncate
    bool created = false; // Open: nothing stood under the name before
    quint32 mode = 0;     // Create: the permission bits the file had the moment it was made
};

// The real file system with faults on demand, recording every change that reaches it.
// Without faults it behaves exactly like the file system it stands in front of.
class FakeFileSystem final : public FileSystem
{
public:
    explicit FakeFileSystem(FileSystem& real = systemFileSystem()) : m_real(real) {}

    // The next `times` calls of a kind fail with err (EINTR included); with a name, only
    // calls on a path that ends with it count.
    FakeFileSystem& failNext(FileCall call, int err, int times = 1, const QString& name = {});
    // Writes stop after `bytes` more bytes: the write that reaches the mark is cut short
    // there, and every later one fails with err (0: takes nothing and names no error).
    FakeFileSystem& failAfterBytes(qint64 bytes, int err = ENOSPC);
    // No single write, or read, moves more than `bytes` bytes.
    FakeFileSystem& shortWrites(qint64 bytes);
    FakeFileSystem& shortReads(qint64 bytes);
    // Another program holds a lock on the files whose path ends with name: a shared one keeps
    // out exclusive locks, an exclusive one every lock. A lock asked for then waits its time
    // and is refused (LockHeld), for the next `times` attempts (-1: until released).
    FakeFileSystem& holdLock(const QString& name, LockKind kind = LockKind::Shared, int times = -1);
    void releaseLock() { m_held.clear(); }
    void clearFaults();

    // How many calls of a kind were made, the failed ones included.
    int calls(FileCall call) const { return m_calls[int(call)]; }
    const std::vector<FileEvent>& events() const { return m_events; }
    void clearEvents() { m_events.clear(); }

    QString resolved(const QString& path) override { return m_real.resolved(path); }
    QString linkTarget(const QString& path) override { return m_real.linkTarget(path); }

    // The files under folder are told as living on a mount of this type, with these options,
    // as though the folder were a share other computers mount too: what the type promises
    // (mounts.h) follows, its record locks and owners included.
    FakeFileSystem& playShare(const QString& folder, const QString& type, const QString& options = {});

    // What a lookup or an open file tells of the files whose path ends with name stays what it
    // told the first time: the inode numbers a share's client invents per path, its whole-second
    // times and the attributes it caches, none of which change when another computer writes.
    FakeFileSystem& freezeAttributes(const QString& name);

protected:
    std::unique_ptr<FileHandle> doOpen(const QString& path, int& err) override;
    int doOpenForReading(QFile& file, const QString& path, Links links) override;
    int doStatusOfOpen(QFile& file, FileStatus& status) override;
    int doTryLockForReading(QFile& file, LockPart part) override;
    int doUnlockForReading(QFile& file, LockPart part) override { return m_real.unlockForReading(file, part); }
    std::unique_ptr<FileHandle> doCreateExclusive(const QString& path, NewFileAccess access, int& err) override;
    std::unique_ptr<FileHandle> doOpenForAppend(const QString& path, NewFileAccess access, bool& created,
                                                int& err) override;
    int doRename(const QString& from, const QString& to) override;
    int doSyncFolder(const QString& folder) override;
    int doUnlink(const QString& path) override;
    // Counted and failed, not recorded: the crash states are those of files in folders that stand.
    int doMakeFolder(const QString& path) override;
    int doLookUp(const QString& path, FileStatus& status, Links links) override;
    Mounts::Mount doMountOf(const QString& path, quint64 device) override;

private:
    friend class FakeFile;

    struct Rule
    {
        FileCall call;
        int err;
        int times;
        QString name;
    };

    struct HeldLock
    {
        QString name;
        LockKind kind;
        int times;
    };

    // Counts the call; the error a fault gives it, or 0.
    int enter(FileCall call, const QString& path);
    // LockHeld when another program's lock excludes this one, else 0.
    int heldByAnother(const QString& path, LockKind wanted);
    void record(FileEvent event) { m_events.push_back(std::move(event)); }
    std::unique_ptr<FileHandle> wrap(std::unique_ptr<FileHandle> real, const QString& path);

    FileSystem& m_real;
    std::vector<Rule> m_rules;
    std::vector<HeldLock> m_held;
    int m_calls[int(FileCall::Lock) + 1] = {};
    qint64 m_writeBudget = -1; // bytes still to be written before failAfterBytes strikes; -1: no limit
    int m_budgetError = ENOSPC;
    qint64 m_shortWrite = 0;
    qint64 m_shortRead = 0;
    int m_nextHandle = 0;
    std::vector<FileEvent> m_events;
    std::vector<Mounts::Entry> m_shares;
    QString m_frozenName;
    std::map<QString, FileStatus> m_frozen;
    // The status as a frozen path shows it: the first one seen, its kind and access kept current.
    void frozen(const QString& path, FileStatus& status);
    std::map<const QFile*, QString> m_openedToRead; // the name each file read was last opened by
};

// A path as the fake records it: absolute and clean.
QString recordedPath(const QString& path);
