// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordjournal.h"

#include "accounts.h"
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

// Builds, checks and applies the note that lets an interrupted write of one record be undone.
// encode() turns an Entry into bytes closed by a checksum, and decode() accepts only bytes that
// pass that checksum and its range checks. read() finds the note beside a test file, judges its
// owner and mode before its content, then holds its numbers against the file's present length with
// fits(). restore() runs fits() again on the bytes it is given before it changes them.
constexpr char Magic[] = "QRLJRNL2"; // with the writer's boot and start time
constexpr char FirstMagic[] = "QRLJRNL1";
constexpr int MagicSize = 8;
constexpr int MaxIdSize = 256;
constexpr qint64 L = TestRecord::RecordLength;
constexpr int ChecksumSize = 32; // SHA-256
// More than the largest note decode() accepts: 52 bytes of magic and numbers, two ids of 256, a
// record of 1382 and the checksum of 32 make 1978.
constexpr qint64 MaxNote = 4096;

QByteArray checksum(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QString tr(const char* text)
{
    return QCoreApplication::translate("RecordJournal", text);
}

// Why what stands under the note's name cannot be the note of an editor that wrote test:
// empty when it can. Its owner could have written the test file, and it lets nobody write
// whom the test file does not.
QString strangerReason(const FileStatus& note, const FileStatus& test)
{
    if (note.kind != FileKind::Regular)
        return tr("it is not a regular file");
    // An owner of -1 is unknown and is not held against the note, and account 0 passes for every
    // file. Another account passes only if the test file is group-writable and the account belongs
    // to that group.
    if (note.owner >= 0 && test.owner >= 0 && note.owner != test.owner && note.owner != 0 &&
        !((test.mode & 0020) && Accounts::isMember(note.owner, test.group)))
        return tr("its owner could not have written the test file");
    if (note.mode & 0002)
        return tr("everyone may write it");
    if ((note.mode & 0020) && !((test.mode & 0020) && note.group == test.group))
        return tr("a group that may not write the test file may write it");
    return {};
}

// Whether the note can have been made for the file as long as it is now: one record at a
// record's place, written over the file or added to its end.
bool fits(const Entry& entry, qint64 lengthNow)
{
    // A file of 2764 bytes that gains a record of 1382 may now have any length from 2764 to 4146,
    // since the write can stop partway; both ends pass against an oldLength of 2764. A file now
    // shorter than oldLength fails.
    return entry.offset >= 0 && entry.offset % L == 0 && entry.oldBytes.size() <= L &&
           entry.offset + entry.oldBytes.size() <= entry.oldLength && lengthNow - L <= entry.oldLength &&
           entry.oldLength <= lengthNow;
}

QString nameOf(qint64 owner)
{
    if (owner < 0)
        return {};
    const auto account = Accounts::byId(owner);
    return account ? account->name : QString::number(owner);
}

} // namespace

QString pathFor(const QString& testFile)
{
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
    // The three sizes stand before the variable parts, and decode() reads in this same order; the
    // two must change together.
    out << entry.offset << entry.oldLength << entry.processId << entry.startTime << qint32(entry.machineId.size())
        << qint32(entry.bootId.size()) << qint32(entry.oldBytes.size());
    out.writeRawData(entry.machineId.constData(), int(entry.machineId.size()));
    out.writeRawData(entry.bootId.constData(), int(entry.bootId.size()));
    out.writeRawData(entry.oldBytes.constData(), int(entry.oldBytes.size()));
    bytes += checksum(bytes);
    return bytes;
}

std::optional<Entry> decode(const QByteArray& bytes)
{
    if (bytes.size() < MagicSize + ChecksumSize)
        return std::nullopt;
    const bool first = bytes.startsWith(QByteArrayView(FirstMagic, MagicSize));
    if (!first && !bytes.startsWith(QByteArrayView(Magic, MagicSize)))
        return std::nullopt;
    const QByteArrayView body(bytes.constData(), bytes.size() - ChecksumSize);
    if (checksum(body) != bytes.right(ChecksumSize))
        return std::nullopt;
    QDataStream in(body.toByteArray());
    in.setByteOrder(QDataStream::LittleEndian);
    in.skipRawData(MagicSize);
    Entry entry;
    qint32 idSize = 0;
    qint32 bootSize = 0;
    qint32 oldSize = 0;
    in >> entry.offset >> entry.oldLength >> entry.processId;
    // A note of the first format holds neither the start time nor the boot id's size; both stay 0,
    // so the boot id comes out empty.
    if (!first)
        in >> entry.startTime;
    in >> idSize;
    if (!first)
        in >> bootSize;
    in >> oldSize;
    // Checked before the resizes below, so that no negative or oversized length reaches them.
    if (in.status() != QDataStream::Ok || idSize < 0 || idSize > MaxIdSize || bootSize < 0 || bootSize > MaxIdSize ||
        oldSize < 0 || oldSize > L || entry.offset < 0 || entry.oldLength < entry.offset + oldSize)
        return std::nullopt;
    entry.machineId.resize(idSize);
    entry.bootId.resize(bootSize);
    entry.oldBytes.resize(oldSize);
    if (in.readRawData(entry.machineId.data(), idSize) != idSize ||
        in.readRawData(entry.bootId.data(), bootSize) != bootSize ||
        in.readRawData(entry.oldBytes.data(), oldSize) != oldSize || !in.atEnd())
        return std::nullopt;
    return entry;
}

Found read(FileSystem& files, const QString& testFile)
{
    Found found;
    const QString path = placeFor(files, testFile);
    QFile file;
    // Opened without waiting and without following a link, so that a FIFO or a link under the
    // name holds nobody; what is judged is what was opened.
    const int err = files.openForReading(file, path, Links::Refuse);
    if (err == ENOENT)
        return found;
    FileStatus note;
    // When opening failed for a reason other than absence, the status is taken by name, so that
    // owner and mode can still be judged.
    const int looked = err ? files.lookUp(path, note, Links::Refuse) : files.statusOfOpen(file, note);
    if (err && looked == ENOENT)
        return found;
    FileStatus test;
    const int testLooked = files.lookUp(testFile, test);
    auto unreadable = [&](const QString& reason) {
        found.state = State::Unreadable;
        found.reason = reason;
        return found;
    };
    if (looked || testLooked)
        return unreadable(fileErrorText(looked ? looked : testLooked));
    found.owner = note.owner;
    found.ownerName = nameOf(note.owner);
    auto stranger = [&](const QString& reason) {
        found.state = State::Stranger;
        found.reason = reason;
        return found;
    };
    // Judged before the open error is reported: a link that was refused is then a stranger, which
    // lets a load go on, and not an unreadable note, which stops it.
    if (const QString why = strangerReason(note, test); !why.isEmpty())
        return stranger(why);
    if (err)
        return unreadable(fileErrorText(err));
    const QByteArray bytes = file.read(MaxNote);
    if (file.error() != QFileDevice::NoError)
        return unreadable(file.errorString());
    const auto entry = decode(bytes);
    if (!entry) {
        found.state = State::Incomplete;
        return found;
    }
    if (!fits(*entry, test.size))
        return stranger(tr("its numbers do not fit the test file as it is now"));
    found.state = State::Complete;
    found.entry = *entry;
    return found;
}

QByteArray restore(QByteArray fileBytes, const Entry& entry)
{
    if (!fits(entry, fileBytes.size()))
        return fileBytes;
    // The old bytes replace as many new ones, so nothing after them shifts. For an added record
    // they are empty and only the cut has an effect: with offset and oldLength 2764, a file of
    // 4146 bytes goes back to 2764.
    fileBytes.replace(entry.offset, entry.oldBytes.size(), entry.oldBytes);
    fileBytes.truncate(entry.oldLength);
    return fileBytes;
}

qint64 recordOf(const Entry& entry)
{
    return entry.offset / TestRecord::RecordLength + 1;
}

} // namespace RecordJournal
