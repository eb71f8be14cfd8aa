// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// The system calls that only tests need. Where a system lacks one, the call says so
// (false, an invalid file, ENOSYS) rather than pretending it worked.
namespace TestSystem {

// Whether this process runs with the super-user's rights, which pass every file permission.
bool isSuperUser();

// File access as another account for the calling thread alone (Linux's file-system
// identity), so that a test run as root still meets file permissions. True once the
// identity is changed; false where the system cannot do it or refused.
bool accessFilesAs(quint32 user, quint32 group);
// Back to the thread's own identity.
void accessFilesAsSelf();

// Sets the process's file-creation mask (umask), for a test of files made whatever it is:
// the mask it replaces. Where the system has none, nothing changes and 0 comes back.
quint32 setFileCreationMask(quint32 mask);

// Sets all the permission bits of path, the sticky and setgid ones too (a folder as a school
// shares it). 0, or the system's error code.
int setMode(const QString& path, quint32 mode);

// Makes a FIFO at path, for the files that are there but are no regular file.
// 0, or the system's error code.
int makeFifo(const QString& path);

// Another name for the file at from (a hard link); 0, or the system's error code.
int makeHardLink(const QString& from, const QString& to);
// Gives the file or link at path to another account (the super-user only); 0, or the error code.
int changeOwner(const QString& path, quint32 user, quint32 group);

// Lets this process's address space grow by at most bytes from what it is now (whatever the
// sanitizers reserved at the start): beyond it, memory cannot be had. False where the system
// cannot limit it.
bool limitAddressSpaceGrowth(qint64 bytes);

// Starts the program file at path in folder, without arguments and without waiting for
// anything, for a benchmark that times its start: its process id, or -1.
qint64 startProgram(const QString& path, const QString& folder);
// Ends the process started so: asked to end, then killed after two seconds; always reaped.
void stopProgram(qint64 pid);

// The names of this process's threads as the system lists them (a Qt thread's is its object
// name), for a test of which threads are still running; none where the system cannot tell.
std::optional<QStringList> threadNames();

// Waits until the file descriptor has something to read or the time is up: whether it has.
bool waitReadable(int descriptor, int milliseconds);

// A file that lives in memory only, under a path that any open by name reaches.
class MemoryFile
{
public:
    MemoryFile();
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    bool isValid() const { return m_handle >= 0; }
    // The whole content replaced by bytes.
    bool setContent(QByteArrayView bytes);
    QString path() const;

private:
    int m_handle = -1;
};

} // namespace TestSystem
