// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "recordparser.h"

#include <QString>

#include <vector>

class FileSystem;

namespace Results {

class AccountDirectory;

// What the reader found out about one results file.
struct FileReport
{
    QString path;
    QString name; // the file's name in the folder
    bool readable = false;
    QString problem; // why it is unreadable
    // The records belong to the account that owns the file, whatever its name or the
    // records say: a learner can write only their own files.
    qint64 ownerId = -1;          // -1 where the file system has no owners
    QString owner;                // the owner's account name; "#<number>" when the system has no such account
    QString ownerFullName;        //
    bool nameMatchesOwner = true; // one of its owner's names (filenames.h)
    quint32 mode = 0;
    bool modeAsWritten = true; // the runner makes its files 0640; another mode was set by somebody else
    bool cutAtCap = false;     // larger than FileSizeCap: what lies beyond was not read
    // The same file as the one of this name (another link to it): its records are read once, there.
    QString sameAs;
    // The folder's reading budget was spent: only the whole records of its first bytesRead bytes
    // are read (none at all where bytesRead is 0).
    bool overBudget = false;
    qint64 bytesRead = 0;
    int damaged = 0;
    int laterVersion = 0;
};

struct FolderContents
{
    QString folder;
    QString problem; // the folder itself cannot be read: nothing else is known
    std::vector<FileReport> files;
    std::vector<ParsedRecords> records; // one for each file, in the same order
    qint64 budget = FolderReadBudget;   // what this reading could read at most
    int overBudget = 0;                 // files not read, or read in part, once it was spent
    // The folder's file system does not keep who wrote each file (a share that shows every
    // file as the account that mounted it): the files are credited by their names instead,
    // and the readers say so.
    bool ownersUnknown = false;
    QString fileSystem; // the folder's file system, as the mount table names it; empty: not known
};

// Every *.jsonl entry of the folder, in name order; an entry that cannot be read is listed
// with the reason, never left out. A file is read a piece at a time, once whatever the names
// it has, and credited to the owner of the file opened. At most budget bytes are read, shared
// out evenly among the owners (what one needs less of goes to the others), each owner's files
// in name order. The owners' files are read and parsed on several threads. Where the file
// system keeps no owners, or shows owners it cannot vouch for, a file is its name's account's.
FolderContents readFolder(const QString& folder, FileSystem& files, AccountDirectory& accounts,
                          qint64 budget = FolderReadBudget);

} // namespace Results
