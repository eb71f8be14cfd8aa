// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordjournal.h"

#include "filesystem.h"
#include "localfile.h"
#include "testrecord.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace RecordJournal {

namespace {

// Writes, finds and checks the note that lets one in-place record write be undone. encode lays the
// entry out as magic, fixed-width numbers, the two byte strings and a checksum over all of that;
// decode takes the same layout apart and gives nothing at the first mismatch. read looks for the
// note beside a test file and turns what it meets into one of the four states. readyToLoad takes
// the shared lock first, then lets that state decide, while restore and recordOf work on an entry
// already decoded.
constexpr char Magic[] = "QRLJRNL1";
// The array holds 9 chars with its terminating zero, which is not part of the note.
constexpr int MagicSize = 8;
constexpr int ChecksumSize = 32; // SHA-256
// The longest note decode accepts is 8 + 32 + 256 + 1382 + 32 = 1710 bytes, so a whole one always
// fits. A longer file is cut here and comes out as Incomplete.
constexpr qint64 MaxNote = 4096;

QByteArray checksum(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

} // namespace

QString pathFor(const QString& testFile)
{
    // The full file name is kept, so "/t/a.txt" gives "/t/.a.txt.journal" and tests that differ
    // only in their extension have separate notes.
    const QFileInfo info(testFile);
    return info.dir().filePath(u'.' + info.fileName() + QStringLiteral(".journal"));
}

QString placeFor(FileSystem& files, const QString& testFile)
{
    return pathFor(files.placeOf(testFile));
}

QByteArray encode(const Entry& entry)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData(Magic, MagicSize);
    // writeRawData adds no length of its own, so both lengths go ahead of the strings, as qint32
    // whatever the width of qsizetype. decode must read these fields in the same order and widths.
    out << entry.offset << entry.oldLength << entry.processId << qint32(entry.machineId.size())
        << qint32(entry.oldBytes.size());
    out.writeRawData(entry.machineId.constData(), int(entry.machineId.size()));
    out.writeRawData(entry.oldBytes.constData(), int(entry.oldBytes.size()));
    bytes += checksum(bytes);
    return bytes;
}

std::optional<Entry> decode(const QByteArray& bytes)
{
    // The size is checked first because the body's length below would otherwise be negative.
    if (bytes.size() < MagicSize + ChecksumSize || !bytes.startsWith(QByteArrayView(Magic, MagicSize)))
        return std::nullopt;
    const QByteArrayView body(bytes.constData(), bytes.size() - ChecksumSize);
    if (checksum(body) != bytes.right(ChecksumSize))
        return std::nullopt;
    QDataStream in(body.toByteArray());
    in.setByteOrder(QDataStream::LittleEndian);
    in.skipRawData(MagicSize);
    Entry entry;
    qint32 idSize = 0;
    qint32 oldSize = 0;
    in >> entry.offset >> entry.oldLength >> entry.processId >> idSize >> oldSize;
    // The sizes are bounded before anything is resized to them. The old bytes must lie inside the
    // old file: offset 2764 with 1382 old bytes needs an oldLength of at least 4146. A record
    // added at the end has no old bytes, so oldLength equal to offset passes.
    if (in.status() != QDataStream::Ok || idSize < 0 || idSize > 256 || oldSize < 0 ||
        oldSize > TestRecord::RecordLength || entry.offset < 0 || entry.oldLength < entry.offset + oldSize)
        return std::nullopt;
    entry.machineId.resize(idSize);
    entry.oldBytes.resize(oldSize);
    // atEnd refuses a note with bytes left over between the old bytes and the checksum.
    if (in.readRawData(entry.machineId.data(), idSize) != idSize ||
        in.readRawData(entry.oldBytes.data(), oldSize) != oldSize || !in.atEnd())
        return std::nullopt;
    return entry;
}

Found read(FileSystem& files, const QString& testFile)
{
    Found found;
    const QString path = placeFor(files, testFile);
    QFile file;
    const int err = files.openForReading(file, path, Links::Refuse);
    if (err == ENOENT)
        return found;
    if (err) {
        found.state = State::Unreadable;
        found.reason = fileErrorText(err);
        return found;
    }
    const QByteArray bytes = file.read(MaxNote);
    // A failed read and an empty file both give an empty array; only error() tells them apart.
    // Without this test a failing disk would count as Incomplete, and readyToLoad would let the
    // load go on.
    if (file.error() != QFileDevice::NoError) {
        found.state = State::Unreadable;
        found.reason = file.errorString();
        return found;
    }
    const auto entry = decode(bytes);
    found.state = entry ? State::Complete : State::Incomplete;
    if (entry)
        found.entry = *entry;
    return found;
}

QByteArray restore(QByteArray fileBytes, const Entry& entry)
{
    // A file shorter than the record's end is filled with zeros first, so the replacement swaps
    // equal lengths. For an added record with offset and oldLength 2764, the replacement changes
    // nothing and the last resize cuts 4146 bytes back to 2764.
    const qint64 end = entry.offset + entry.oldBytes.size();
    if (fileBytes.size() < end)
        fileBytes.resize(end, '\0');
    fileBytes.replace(entry.offset, entry.oldBytes.size(), entry.oldBytes);
    fileBytes.resize(entry.oldLength, '\0');
    return fileBytes;
}

qint64 recordOf(const Entry& entry)
{
    // Offset 0 is record 1, the header; offset 2764 is record 3.
    return entry.offset / TestRecord::RecordLength + 1;
}

bool readyToLoad(QFile& file, const QString& testFile, QString* reason)
{
    FileSystem& files = systemFileSystem();
    auto refuse = [&](const QString& why) {
        if (reason)
            *reason = why;
        return false;
    };
    const int err = files.lockForReading(file, LockWaitMs);
    // A lock held by another is told apart from a lock that failed, since only the first is worth
    // trying again.
    if (err == FileSystem::LockHeld)
        return refuse(QCoreApplication::translate("RecordJournal",
                                                  "the editor is saving this file right now; try again in a moment"));
    if (err)
        return refuse(QCoreApplication::translate("RecordJournal", "the file cannot be locked for reading: %1")
                          .arg(fileErrorText(err)));
    // Under the shared lock no editor is writing, so a note that stands is one left by a
    // write that never finished.
    const Found found = read(files, testFile);
    switch (found.state) {
    case State::Absent:
    case State::Incomplete:
        return true;
    case State::Complete:
        return refuse(QCoreApplication::translate(
                          "RecordJournal",
                          "the editor stopped while it saved record %1 of this file; open the file in the "
                          "editor once to put that record back")
                          .arg(recordOf(found.entry)));
    case State::Unreadable:
        return refuse(QCoreApplication::translate(
                          "RecordJournal", "the note %1 of an unfinished save stands beside it and cannot be read: %2")
                          .arg(placeFor(files, testFile), found.reason));
    }
    // Each state returns inside the switch, so only a value outside the enum gets here.
    return true;
}

} // namespace RecordJournal
