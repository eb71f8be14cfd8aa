// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "accountdirectory.h"
#include "filesystem.h"

#include <QFileInfo>

#include <functional>
#include <map>

// The machine's file system, except that the files named here are owned by whom the test
// says (looked up or opened), or can be neither looked up nor opened.
class OwnedFiles final : public FileSystem
{
public:
    std::map<QString, qint64> owners; // file name -> owner
    std::map<QString, int> failures;  // file name -> error of the lookup and the opening
    // Called with the file name after each lookup: what another account does meanwhile.
    std::function<void(const QString& name)> afterLookUp;
    // The file system every file lives on, as the mount table would name it; empty: the machine's own.
    QString shareType;
    QString resolved(const QString& path) override { return systemFileSystem().resolved(path); }
    QString linkTarget(const QString& path) override { return systemFileSystem().linkTarget(path); }

protected:
    Mounts::Mount doMountOf(const QString& path, quint64 device) override
    {
        if (shareType.isEmpty())
            return FileSystem::doMountOf(path, device);
        Mounts::Entry share;
        share.type = shareType;
        share.mountPoint = QStringLiteral("/");
        return Mounts::describe(share);
    }
    std::unique_ptr<FileHandle> doOpen(const QString& path, int& err) override
    {
        return systemFileSystem().open(path, err);
    }
    std::unique_ptr<FileHandle> doCreateExclusive(const QString& path, NewFileAccess access, int& err) override
    {
        return systemFileSystem().createExclusive(path, access, err);
    }
    std::unique_ptr<FileHandle> doOpenForAppend(const QString& path, NewFileAccess access, bool& created,
                                                int& err) override
    {
        return systemFileSystem().openForAppend(path, access, created, err);
    }
    int doRename(const QString& from, const QString& to) override { return systemFileSystem().rename(from, to); }
    int doSyncFolder(const QString& folder) override { return systemFileSystem().syncFolder(folder); }
    int doUnlink(const QString& path) override { return systemFileSystem().unlink(path); }
    int doMakeFolder(const QString& path) override { return systemFileSystem().makeFolder(path); }
    int doTryLockForReading(QFile& file, LockPart part) override
    {
        return systemFileSystem().tryLockForReading(file, part);
    }
    int doUnlockForReading(QFile& file, LockPart part) override
    {
        return systemFileSystem().unlockForReading(file, part);
    }
    int doOpenForReading(QFile& file, const QString& path, Links links) override
    {
        if (const auto f = failures.find(QFileInfo(path).fileName()); f != failures.end())
            return f->second;
        m_opened[&file] = QFileInfo(path).fileName();
        return systemFileSystem().openForReading(file, path, links);
    }
    int doStatusOfOpen(QFile& file, FileStatus& status) override
    {
        const int err = systemFileSystem().statusOfOpen(file, status);
        if (const auto o = owners.find(m_opened[&file]); o != owners.end())
            status.owner = o->second;
        return err;
    }
    int doLookUp(const QString& path, FileStatus& status, Links links) override
    {
        const QString name = QFileInfo(path).fileName();
        if (const auto f = failures.find(name); f != failures.end())
            return f->second;
        const int err = systemFileSystem().lookUp(path, status, links);
        if (const auto o = owners.find(name); o != owners.end())
            status.owner = o->second;
        if (afterLookUp)
            afterLookUp(name);
        return err;
    }

private:
    std::map<const QFile*, QString> m_opened; // the name each open file was opened under
};

class FakeAccounts final : public Results::AccountDirectory
{
public:
    std::map<qint64, Results::Account> known;
    // An id that is not in `known` gives an empty optional, as for an owner without an account.
    // The found account is wrapped explicitly so that both branches have the same type.
    std::optional<Results::Account> byId(qint64 id) override
    {
        const auto it = known.find(id);
        return it == known.end() ? std::nullopt : std::optional<Results::Account>(it->second);
    }
};
