// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordreader.h"

#include "filesystem.h"
#include "localfile.h"
#include "recordjournal.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

namespace {

enum class Ready { Yes, Locked, NoteStands };

// What a load needs before it reads a test file opened in file: the shared lock, so that no
// record is read while an editor writes it, and no note of an interrupted write beside it (the
// file may hold a torn record until an editor puts the old one back).
Ready readyToLoad(FileSystem& files, QFile& file, const QString& testFile, QString* reason)
{
    using namespace RecordJournal;
    auto refuse = [&](Ready why, const QString& text) {
        if (reason)
            *reason = text;
        return why;
    };
    const int err = files.lockForReading(file, LockWaitMs);
    if (err == FileSystem::LockHeld)
        return refuse(Ready::Locked,
                      QCoreApplication::translate("RecordJournal",
                                                  "the editor is saving this file right now; try again in a moment"));
    if (err)
        return refuse(Ready::Locked,
                      QCoreApplication::translate("RecordJournal", "the file cannot be locked for reading: %1")
                          .arg(fileErrorText(err)));
    // Under the shared lock no editor is writing, so a note that stands is one left by a
    // write that never finished.
    const Found found = read(files, testFile);
    switch (found.state) {
    case State::Absent:
    case State::Incomplete:
    case State::Stranger:
        return Ready::Yes;
    case State::Complete:
        return refuse(Ready::NoteStands,
                      QCoreApplication::translate(
                          "RecordJournal",
                          "the editor stopped while it saved record %1 of this file; open the file in the "
                          "editor once to put that record back")
                          .arg(recordOf(found.entry)));
    case State::Unreadable:
        return refuse(Ready::NoteStands,
                      QCoreApplication::translate(
                          "RecordJournal", "the note %1 of an unfinished save stands beside it and cannot be read: %2")
                          .arg(placeFor(files, testFile), found.reason));
    }
    return Ready::Yes;
}

} // namespace

// Reads the whole records of a test file in one block and hands them out by number. The length is
// taken once, when the reader is made, and the record count, the two messages and the size of the
// read all follow from it. The path constructor owns its file; the device constructor borrows one,
// which must outlive the reader. After a failed open there is no device, and read gives no records
// and no problem text.
TestRecord RecordBytes::record(qint64 k) const
{
    TestRecord r;
    r.setBytes(QByteArrayView(bytes).sliced(TestRecord::offsetOf(k), TestRecord::RecordLength));
    return r;
}

RecordReader::RecordReader(FileSystem& files, const QString& path, Note note) : m_file(std::make_unique<QFile>())
{
    if (!LocalFile::openRegular(files, *m_file, path, &m_openProblem))
        return;
    QString refusal;
    switch (readyToLoad(files, *m_file, path, &refusal)) {
    case Ready::Yes:
        break;
    case Ready::NoteStands:
        if (note == Note::Show) {
            m_noteStanding = refusal;
            break;
        }
        [[fallthrough]];
    case Ready::Locked:
        m_openProblem = refusal;
        m_file->close();
        return;
    }
    m_device = m_file.get();
    m_length = m_device->size();
}

RecordReader::RecordReader(QIODevice& device) : m_device(&device), m_length(device.size()) {}

// Defined here because the header only declares QFile, and unique_ptr needs the complete type to
// delete it.
RecordReader::~RecordReader() = default;

QString RecordReader::tooShort() const
{
    return QCoreApplication::translate("RecordReader", "the file is %1 bytes long, too short for the header record")
        .arg(m_length);
}

QString RecordReader::notWhole() const
{
    return QCoreApplication::translate(
               "RecordReader",
               "the file is %1 bytes long, not a whole number of %2-byte records; the last %3 bytes are "
               "ignored")
        .arg(m_length)
        .arg(TestRecord::RecordLength)
        .arg(trailingBytes());
}

QString RecordReader::tooMany() const
{
    return QCoreApplication::translate("TestFile", "the file holds %1 question records; the runner loads at most %2")
        .arg(records() - 1)
        .arg(MaxRecords - 1);
}

QString RecordReader::shortRead(qint64 got, bool failed) const
{
    // The length was taken before the reading: a file that gives fewer bytes changed meanwhile.
    return failed ? QCoreApplication::translate("RecordReader", "the file could not be read from here on: %1")
                        .arg(m_device->errorString())
                  : QCoreApplication::translate("RecordReader", "the file ended after %1 of its %2 bytes; it may have "
                                                                "been changed while it was read")
                        .arg(got)
                        .arg(m_length);
}

RecordBytes RecordReader::read(qint64 max)
{
    RecordBytes read;
    if (!m_device)
        return read;
    const qint64 left = std::max<qint64>(0, std::min(records(), MaxRecords) - (m_next - 1));
    const qint64 wanted = std::clamp<qint64>(max, 0, left);
    read.bytes = QByteArray(wanted * TestRecord::RecordLength, Qt::Uninitialized);
    // A read may give fewer bytes than asked; only one that gives none has come to the end.
    qint64 got = 0;
    qint64 last = 0;
    while (got < read.bytes.size() && (last = m_device->read(read.bytes.data() + got, read.bytes.size() - got)) > 0)
        got += last;
    const qint64 before = (m_next - 1) * TestRecord::RecordLength;
    m_next += got / TestRecord::RecordLength;
    if (got == read.bytes.size())
        return read;
    read.problem = shortRead(before + got, last < 0);
    m_problem = read.problem;
    read.bytes.truncate(got / TestRecord::RecordLength * TestRecord::RecordLength);
    return read;
}

bool RecordReader::next(TestRecord& record)
{
    if (!m_device || !m_problem.isEmpty() || m_next > std::min(records(), MaxRecords))
        return false;
    char bytes[TestRecord::RecordLength];
    qint64 got = 0;
    qint64 last = 0;
    while (got < TestRecord::RecordLength && (last = m_device->read(bytes + got, TestRecord::RecordLength - got)) > 0)
        got += last;
    if (got < TestRecord::RecordLength) {
        m_problem = shortRead((m_next - 1) * TestRecord::RecordLength + got, last < 0);
        return false;
    }
    record.setBytes(QByteArrayView(bytes, TestRecord::RecordLength));
    ++m_next;
    return true;
}
