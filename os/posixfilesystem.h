// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "filesystem.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX

// The file system through the POSIX calls: the one implementation of the programs on
// Linux and the other Unix systems.
class PosixFileSystem final : public FileSystem
{
public:
    QString resolved(const QString& path) override;
    QString linkTarget(const QString& path) override;

protected:
    std::unique_ptr<FileHandle> doOpen(const QString& path, int& err) override;
    int doOpenForReading(QFile& file, const QString& path, Links links) override;
    int doStatusOfOpen(QFile& file, FileStatus& status) override;
    int doTryLockForReading(QFile& file, LockPart part) override;
    int doUnlockForReading(QFile& file, LockPart part) override;
    std::unique_ptr<FileHandle> doCreateExclusive(const QString& path, NewFileAccess access, int& err) override;
    std::unique_ptr<FileHandle> doOpenForAppend(const QString& path, NewFileAccess access, bool& created,
                                                int& err) override;
    int doRename(const QString& from, const QString& to) override;
    int doSyncFolder(const QString& folder) override;
    int doUnlink(const QString& path) override;
    int doMakeFolder(const QString& path) override;
    int doLookUp(const QString& path, FileStatus& status, Links links) override;
};

#endif
