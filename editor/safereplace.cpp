// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "safereplace.h"

#include "fileerror.h"
#include "filesystem.h"
#include "recordfile.h"
#include "testrecord.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>

#include <algorithm>
#include <vector>

namespace SafeReplace {

namespace {

constexpr qint64 BlockSize = 1 << 20;

} // namespace

void copyBytes(const RecordFile& from, qint64 fromOffset, RecordFile& to, qint64 toOffset, qint64 length)
{
    std::vector<char> buffer(size_t(std::min(length, BlockSize)));
    while (length > 0) {
        const qint64 n = std::min(length, BlockSize);
        from.readAt(fromOffset, buffer.data(), n);
        to.writeAt(toOffset, buffer.data(), n);
        fromOffset += n;
        toOffset += n;
        length -= n;
    }
}

void replace(FileSystem& files, RecordFile& source, RecordFile& temporary, const QString& target, qint64 records,
             qint64 skip, Put put)
{
    constexpr qint64 L = TestRecord::RecordLength;
    const bool skipping = skip >= 1 && skip <= records;
    const bool putting = !skipping && put.record >= 1 && put.record <= records + 1 && put.bytes.size() == L;
    const qint64 newLength = (skipping ? records - 1 : putting ? std::max(records, put.record) : records) * L;
    try {
        temporary.resize(0); // a file left over from before brings nothing back
        if (skipping) {
            copyBytes(source, 0, temporary, 0, (skip - 1) * L);
            copyBytes(source, skip * L, temporary, (skip - 1) * L, (records - skip) * L);
        } else {
            copyBytes(source, 0, temporary, 0, records * L);
        }
        if (putting)
            temporary.writeAt((put.record - 1) * L, put.bytes.data(), L);
        temporary.copyAccessOf(source);
        temporary.sync();
    } catch (const FileFailure&) {
        files.unlink(temporary.name()); // half a copy only takes disk space
        throw;
    }

    const QString place = files.placeOf(target); // a link keeps pointing at the test file
    const int renamed = files.rename(temporary.name(), place);
    if (renamed == EBUSY || renamed == ETXTBSY) {
        // A server's share modes: the test file is open elsewhere, and stays as it is until
        // it is let go; writing over it would only be refused too, or tear it.
        files.unlink(temporary.name());
        throw FileFailure::fromErrno(renamed);
    }
    if (renamed == 0) {
        // The folder entry of a rename reaches the disk only when the folder itself is
        // flushed; some file systems cannot flush a folder, and the rename stands all the same.
        const int err = files.syncFolder(QFileInfo(place).absolutePath());
        if (err && !folderFlushUnsupported(err)) {
            const FileFailure failure = FileFailure::fromErrno(err);
            throw FileFailure{failure.number,
                              failure.text + QCoreApplication::translate("SafeReplace",
                                                                         " The test file was rewritten, but its "
                                                                         "folder could not be saved to the disk, "
                                                                         "so a power cut may yet undo it.")};
        }
        return;
    }

    // No rename here (another file system, a folder that refuses it): the complete copy is
    // on the disk beside us, so writing it over the test file can no longer lose anything.
    try {
        copyBytes(temporary, 0, source, 0, newLength);
        source.resize(newLength);
        source.sync();
    } catch (const FileFailure& failure) {
        throw FileFailure{failure.number,
                          //: Why the test file could not be written, then where its whole copy is.
                          QCoreApplication::translate("SafeReplace", "%1 The complete test file is kept in %2.")
                              .arg(failure.text, QFileInfo(temporary.name()).absoluteFilePath())};
    }
}

} // namespace SafeReplace
