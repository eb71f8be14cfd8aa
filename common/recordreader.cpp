// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordreader.h"

#include "localfile.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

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

RecordReader::RecordReader(const QString& path) : m_file(std::make_unique<QFile>())
{
    if (!LocalFile::openRegular(*m_file, path, &m_openProblem))
        return;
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

RecordBytes RecordReader::read(qint64 max)
{
    RecordBytes read;
    if (!m_device)
        return read;
    // Reading starts at the device's current position, so record 1 comes first only if the device
    // stands at its start.
    const qint64 wanted = max < 0 ? records() : std::min(records(), max);
    read.bytes = QByteArray(wanted * TestRecord::RecordLength, Qt::Uninitialized);
    // A read may give fewer bytes than asked; only one that gives none has come to the end.
    qint64 got = 0;
    qint64 last = 0;
    // last keeps why the loop ended early: negative for a read error, 0 for the end of the data.
    while (got < read.bytes.size() && (last = m_device->read(read.bytes.data() + got, read.bytes.size() - got)) > 0)
        got += last;
    if (got == read.bytes.size())
        return read;
    // The length was taken before the reading: a file that gives fewer bytes changed meanwhile.
    read.problem = last < 0 ? QCoreApplication::translate("RecordReader", "the file could not be read from here on: %1")
                                  .arg(m_device->errorString())
                            : QCoreApplication::translate(
                                  "RecordReader", "the file ended after %1 of its %2 bytes; it may have been changed "
                                                  "while it was read")
                                  .arg(got)
                                  .arg(m_length);
    // Drops the partial record together with the part of the buffer that was never filled: 3000
    // bytes got leave 2 records, 2764 bytes.
    read.bytes.truncate(got / TestRecord::RecordLength * TestRecord::RecordLength);
    return read;
}
