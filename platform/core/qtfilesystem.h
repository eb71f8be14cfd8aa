#pragma once

#include "filesystem.h"

// The file system through Qt and the standard library alone, for systems without the
// POSIX calls. It cannot flush a folder, and it flushes a file only as far as Qt can
// (to the system, not to the disk); everything else it does as the POSIX one does.
class QtFileSystem final : public FileSystem
{
public:
    QString resolved(const QString& path) override;

protected:
    std::unique_ptr<FileHandle> doOpen(const QString& path, int& err) override;
    std::unique_ptr<FileHandle> doCreateExclusive(const QString& path, NewFileAccess access, int& err) override;
    int doRename(const QString& from, const QString& to) override;
    int doSyncFolder(const QString& folder) override;
    int doUnlink(const QString& path) override;
    int doLookUp(const QString& path, FileStatus& status) override;
};
