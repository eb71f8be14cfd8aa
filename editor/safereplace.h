// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>

class FileSystem;
class RecordFile;

// Rewriting a test file so that it is never lost: the new content is written in full to
// the temporary file and flushed to the disk, then takes the test file's place in one
// rename. Where no rename is possible, the complete copy already on the disk is
// written over the test file, which is cut to its new length only afterwards.
namespace SafeReplace {

// A record put in as the file is rewritten: record number `record` (past the end: added), or
// none (0).
struct Put
{
    qint64 record = 0;
    QByteArrayView bytes;
};

// The records 1..records of source, without record skip (0: none) or with put in, replace
// the file target through temporary. Throws FileFailure; the test file is then as it was, except
// after a failed write-over, when the temporary file keeps the complete new content, and
// after a failed flush of the folder, when the new content stands but may not survive a crash.
// On success temporary is used up (it may no longer exist) and source is stale.
void replace(FileSystem& files, RecordFile& source, RecordFile& temporary, const QString& target, qint64 records,
             qint64 skip = 0, Put put = {});

// Copies length bytes from one file to another in large blocks.
void copyBytes(const RecordFile& from, qint64 fromOffset, RecordFile& to, qint64 toOffset, qint64 length);

} // namespace SafeReplace
