// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "filesystem.h"

// The file system through Qt and the standard library, for systems without the POSIX calls;
// a file reaches the disk through the system's own flush (FlushFileBuffers on Windows). It
// cannot flush a folder, and it looks at a name before it opens it for reading rather than
// after; everything else it does as the POSIX one does.
class QtFileSystem final : public FileSystem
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
