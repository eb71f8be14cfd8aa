// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>

#include <vector>

// Where a file lives: on this computer's own disk or on a share that other computers mount too,
// and what its file system then promises the programs that use one file from several computers.
// Told by the file's device, matched against the system's mount table (FileSystem::mountOf).
namespace Mounts {

enum class Kind {
    Local,        // a disk of this computer's own (or one whose kind nothing here says otherwise)
    Nfs,          // nfs, nfs4: the system's own NFS client
    Smb,          // cifs, smb3, smbfs: the system's own SMB client
    Fuse,         // fuse, fuse.*: a program in front of the files (sshfs, smbnetfs, an NFS client...)
    OtherNetwork, // another file system of files kept elsewhere (9p, ceph, afs...)
};

// What the file system keeps to when several computers use one file.
struct Promises
{
    // A record lock taken here holds off programs on other computers too.
    bool locksAcrossMachines = true;
    // A file's owner is the account that made it, not the one that mounted the share.
    bool owners = true;
    // Two computers may add to the end of one file at once without tearing each other's lines.
    bool appendsFromMachines = true;
};

struct Mount
{
    Kind kind = Kind::Local;
    QString type;       // as the mount table names it ("ext4", "nfs4", "fuse.sshfs"); empty: not known
    QString mountPoint; // empty: not known
    QString source;     // what is mounted ("server:/export", "//server/share")
    Promises promises;
    // How long the system may keep showing a file's old attributes (and so its old content) to
    // this computer after another one changed it; 0 on a disk of this computer's own.
    int attributeCacheMs = 0;
    // Whether other computers may use the same files: anything but a disk of this one's own.
    bool share() const { return kind != Kind::Local; }
};

// One line of the mount table.
struct Entry
{
    quint32 major = 0;
    quint32 minor = 0;
    QString root; // the part of the file system mounted there ("/" unless bound from inside it)
    QString mountPoint;
    QString type;
    QString source;
    QString options; // the mount's and the file system's options, one comma-separated list
};

// The lines of a mount table in the form of /proc/self/mountinfo; a line not of that form is
// passed over. Names keep their blanks (written there as \040 and the like).
std::vector<Entry> parseMountInfo(QByteArrayView text);

// What a mount of this type with these options is and promises.
Mount describe(const Entry& entry);

// The mount that a file of device major:minor under path (absolute, links resolved) lives on.
// Several lines may have the device (the same file system bound in several places): the one
// whose mount point holds path, the deepest one, is taken. A device no line has (a file of an
// overlay's lower layer) falls back to the deepest mount point that holds path. Nothing found:
// a local disk whose type is not known.
Mount find(const std::vector<Entry>& table, quint32 major, quint32 minor, const QString& path);

// The same, for a device as a file's status gives it, from this system's mount table. Where
// the system has none to read, a local disk whose type is not known: the programs behave as
// they always did.
Mount ofDevice(quint64 device, const QString& path);

} // namespace Mounts
