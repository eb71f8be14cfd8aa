// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mounts.h"

#include <QByteArrayView>
#include <QString>

#include <filesystem>
#include <memory>
#include <optional>

class QFile;

// The file system as the programs use it: files read and written at offsets and flushed to
// the disk; names made, renamed, removed and looked up. Every call answers with the
// system's error code (an errno value; 0 is success), or with one of the few refusals of
// this interface's own (FileSystem::LinkRefused, FileSystem::NotRegularFile: negative, so
// never a system's code), so that one table in each program turns them into the messages a
// user reads.
//
// An implementation gives what one system call gives: a read or a write may move fewer
// bytes than asked, and any call may be interrupted (EINTR). The public calls hide both,
// here and nowhere else: they go on and try again, so a caller sees a whole range done or
// a real error.

enum class FileKind { Regular, Folder, Link, Other };

// Whether a symbolic link at the end of a name is followed to what it points at.
enum class Links { Follow, Refuse };

// What a lookup or an open file tells about a file.
struct FileStatus
{
    FileKind kind = FileKind::Regular; // Link only from a lookup that does not follow links
    qint64 size = 0;
    quint32 mode = 0;      // the permission bits (setgid included), as the system keeps them
    qint64 owner = -1;     // -1 where the system has no owners
    qint64 group = -1;     //
    bool writable = false; // whether this program may write it; told by a lookup only
    // Which file it is (another file under the same name has another identity) and when its
    // content or access last changed, in nanoseconds; 0 where the system does not tell.
    quint64 device = 0;
    quint64 inode = 0;
    qint64 changeTimeNs = 0;
};

// Who may use a file that is made new.
enum class NewFileAccess {
    OwnerOnly,     // nobody else, until its content is complete and its permissions are set
    Everyone,      // like any new file, less what the user's file-creation mask takes away
    EveryoneReads, // the owner writes, everyone reads (0644), whatever the mask
    GroupWrites,   // the owner and the file's group write, everyone reads (0664), whatever the mask
    GroupReads,    // the owner writes, the file's group reads, nobody else (0640), whatever the mask
};

// Which access rule a replaced file keeps to.
enum class ReplaceRule {
    // A file of the programs' own state folder. Its name is never followed: a link, a folder
    // or anything else that is not a regular file under it is refused, and the new file is
    // made in that folder and renamed onto the name. It is made readable by everyone, and
    // writable by the group too in a folder that hands its group on (setgid), whatever the
    // user's mask and the old file's access: whoever may write the folder may replace it.
    StateFile,
    // A file the user named. A link at the name is followed, and the file it points at is
    // replaced; an existing file keeps its access (the owner too, where the program may),
    // a new one is made under the user's mask; a file kept read-only is not replaced (EACCES).
    UserFile,
    // A file the user named that holds what others may not read (a class's results). A link at
    // the name is followed, as for UserFile; an existing file keeps its access only where it
    // gives others no read. Otherwise, and when new, its maker alone may read it.
    PrivateFile,
    // The same, except that a new file is readable by the folder's group too (0640) where the
    // folder hands its group on (setgid): the group the folder is shared with.
    GroupPrivateFile,
};

// A lock on a whole file: many readers hold it shared, one writer exclusively. It is advisory:
// it keeps out only those who ask for it too, which is every load and every write of ours.
enum class LockKind { Shared, Exclusive };
// The two parts a lock is made of. A writer that waits holds the turn, so that readers coming
// after it wait behind it instead of keeping the content locked for ever between them; a
// reader passes the turn only on its way to the content.
enum class LockPart { Content, Turn };

class FileHandle
{
public:
    virtual ~FileHandle() = default;

    // Reads length bytes at offset; done is less than length only when the file ended first.
    int readAt(qint64 offset, char* data, qint64 length, qint64& done);
    // Writes all length bytes at offset. A write that takes none and names no error means
    // the disk has no room (ENOSPC).
    int writeAt(qint64 offset, const char* data, qint64 length);
    int status(FileStatus& status);
    int size(qint64& bytes);
    int truncate(qint64 length);
    // The file's data and length reach the disk, through the system's own flush.
    int sync();
    // Gives this file the permissions of another one, and its owner where the program may.
    // File systems without them (FAT on a memory stick) refuse, and that is no failure.
    void copyAccess(const FileStatus& from) { doCopyAccess(from); }
    // Takes the lock on the whole file, waiting at most timeoutMs (0: not at all) while somebody
    // else holds one that excludes it; FileSystem::LockHeld when the time ran out. A lock of
    // this open file is changed in place (shared to exclusive and back). It goes with unlock,
    // and with this handle.
    int lock(LockKind kind, int timeoutMs);
    int unlock();
    // One attempt at one part, without waiting (what lock is made of, for a file system that
    // stands in front of another).
    int tryLock(LockKind kind, LockPart part) { return doTryLock(kind, part); }
    int unlockPart(LockPart part) { return doUnlock(part); }

protected:
    virtual int readSome(qint64 offset, char* data, qint64 length, qint64& done) = 0;
    virtual int writeSome(qint64 offset, const char* data, qint64 length, qint64& done) = 0;
    virtual int doStatus(FileStatus& status) = 0;
    virtual int doTruncate(qint64 length) = 0;
    virtual int doSync() = 0;
    virtual void doCopyAccess(const FileStatus& from) = 0;
    // One attempt, without waiting: FileSystem::LockHeld when another holds what excludes it.
    virtual int doTryLock(LockKind kind, LockPart part) = 0;
    virtual int doUnlock(LockPart part) = 0;
};

class FileSystem
{
public:
    // A link stands under a name whose links are refused.
    static constexpr int LinkRefused = -2;
    // A FIFO, device or socket stands where a regular file is wanted (a folder: EISDIR).
    static constexpr int NotRegularFile = -3;
    // Another program holds a lock on the file that excludes the one asked for.
    static constexpr int LockHeld = -4;

    virtual ~FileSystem() = default;

    // Opens for reading and writing; a missing file is created empty. Null and err on failure.
    std::unique_ptr<FileHandle> open(const QString& path, int& err);
    // Opens a regular file for reading into file. The name is opened without waiting (a FIFO
    // or a device with nobody at its other end never holds the program) and what was opened
    // is looked at afterwards, so that what is checked is what is read: anything but a
    // regular file is refused (EISDIR, NotRegularFile), and so is a link at the name where
    // links are refused (LinkRefused). ENOENT: nothing stands there, or a link to nothing.
    int openForReading(QFile& file, const QString& path, Links links);
    // What the file opened by openForReading is: its owner, size and identity are those of the
    // file that is read, whatever stands under its name by now.
    int statusOfOpen(QFile& file, FileStatus& status);
    // The lock of FileHandle::lock on a file opened by openForReading (shared, for reading).
    int lockForReading(QFile& file, int timeoutMs);
    int tryLockForReading(QFile& file, LockPart part) { return doTryLockForReading(file, part); }
    int unlockForReading(QFile& file, LockPart part) { return doUnlockForReading(file, part); }
    // A new file of its own under path, made only where nothing at all stands (EEXIST
    // otherwise, a link included): what is written to it cannot land in another file.
    std::unique_ptr<FileHandle> createExclusive(const QString& path, NewFileAccess access, int& err);
    // Opens a regular file to add to its end (and to read it), making it with access, whatever
    // the mask, where nothing stands; created says whether it was made. A link at the name is
    // refused (LinkRefused), and so is anything but a regular file (EISDIR, NotRegularFile);
    // the open never waits. Every write lands at the file's end, wherever it is aimed.
    std::unique_ptr<FileHandle> openForAppend(const QString& path, NewFileAccess access, bool& created, int& err);
    // Puts from in to's place at once, replacing what was there (a link there itself).
    int rename(const QString& from, const QString& to);
    // The folder's entries (names made, renamed, removed) reach the disk.
    int syncFolder(const QString& folder);
    // Removes the name: a file, or a link itself; never a folder (EISDIR).
    int unlink(const QString& path);
    enum class Parents { Make, MustExist };
    // Makes the folder and, unless they must exist, those of its parents that are missing
    // (ENOENT then), as any program makes them (under the user's mask). A folder already
    // there, through a link too, is no failure; anything else in the way is: EEXIST under the
    // name itself, ENOTDIR above it.
    int makeFolder(const QString& path, Parents parents = Parents::Make);
    // What stands at path; ENOENT when nothing does. With Links::Refuse a link at the end of
    // the name is told as a link (FileKind::Link), not followed.
    int lookUp(const QString& path, FileStatus& status, Links links = Links::Follow);
    // The absolute path with every link resolved; empty when nothing stands there.
    virtual QString resolved(const QString& path) = 0;
    // Where the link at path points, one step, as an absolute name; empty where path is no link.
    virtual QString linkTarget(const QString& path) = 0;
    // A link on the way to path (the name itself, or a folder on it) that another account may
    // have put there to lead opener elsewhere: one standing in a folder that its group or
    // everyone may write, owned neither by opener, nor by the folder's owner, nor by root
    // (the rule Linux keeps for sticky folders, for group-writable ones too).
    struct StrangeLink
    {
        QString link;
        qint64 owner = -1;
    };
    std::optional<StrangeLink> strangeLink(const QString& path, qint64 opener);
    // Where a file written under path lands: the file a link there points at, else path itself.
    QString placeOf(const QString& path);
    // Whether two names lead to one file, links followed; never when either leads nowhere.
    bool sameFile(const QString& a, const QString& b);

    // Replaces the whole content of a small file so that a crash at any moment leaves
    // either the old file or the new one, and the new one once this has returned: a new
    // file beside it gets the bytes and its access, reaches the disk, takes its place in
    // one rename, and the folder is flushed. Whose file it is, and so which access the new
    // one gets and whether a link is followed, the rule says. A folder flush that fails
    // fails the save (the new file stands, but might not survive a power cut), unless the
    // file system cannot flush folders at all.
    int replaceSmallFile(const QString& path, QByteArrayView bytes, ReplaceRule rule);

    // Where a file lives, and what its file system promises when other computers use it too
    // (mounts.h): the mount of the file's device, links followed; of the file opened by
    // openForReading, whatever stands under its name by now.
    Mounts::Mount mountOf(const QString& path);
    Mounts::Mount mountOfOpen(QFile& file);

protected:
    virtual std::unique_ptr<FileHandle> doOpen(const QString& path, int& err) = 0;
    virtual int doOpenForReading(QFile& file, const QString& path, Links links) = 0;
    virtual int doStatusOfOpen(QFile& file, FileStatus& status) = 0;
    // One attempt at the shared lock of an open file, without waiting.
    virtual int doTryLockForReading(QFile& file, LockPart part) = 0;
    virtual int doUnlockForReading(QFile& file, LockPart part) = 0;
    virtual std::unique_ptr<FileHandle> doCreateExclusive(const QString& path, NewFileAccess access, int& err) = 0;
    virtual std::unique_ptr<FileHandle> doOpenForAppend(const QString& path, NewFileAccess access, bool& created,
                                                        int& err) = 0;
    virtual int doRename(const QString& from, const QString& to) = 0;
    virtual int doSyncFolder(const QString& folder) = 0;
    virtual int doUnlink(const QString& path) = 0;
    // Makes the one folder whose parent stands; a folder there already is no failure.
    virtual int doMakeFolder(const QString& path) = 0;
    virtual int doLookUp(const QString& path, FileStatus& status, Links links) = 0;
    // The mount of a file of device (0: not known) at path (absolute, links resolved); the
    // system's mount table unless told otherwise.
    virtual Mounts::Mount doMountOf(const QString& path, quint64 device);
};

// The file system of the computer the program runs on. It keeps no state of its own, so
// one serves the whole program.
FileSystem& systemFileSystem();

// The words for an error code, for messages: the system's, or this interface's own.
QString fileErrorText(int err);

// Whether a folder flush failed only because the file system cannot flush a folder at all
// (the names stand all the same); any other failure means the save may not last.
bool folderFlushUnsupported(int err);

// Whether a lock failed only because the file system cannot lock files (some network and
// FUSE file systems, NFS without its lock service): the file is then used unlocked, as it
// always was there, rather than not at all.
bool lockUnsupported(int err);

// A name as the standard library's file functions take it: in the file system's own encoding.
std::filesystem::path nativePath(const QString& path);
