// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runrecord.h"

#include <QByteArrayView>

#include <functional>
#include <vector>

// The records of one results file's bytes. A record is a stretch between line breaks; runs of
// NUL bytes (what a power cut can leave of a block) count as breaks too, so a torn record
// loses only itself and the next one is found again.
namespace Results {

struct ParsedRecords
{
    std::vector<StartRecord> starts;
    std::vector<EndRecord> ends;
    std::vector<CertificateRecord> certificates;
    // The line each record stands on (the first is 1), in the same order as ends and certificates.
    std::vector<int> endLines;
    std::vector<int> certificateLines;
    int damaged = 0;      // stretches that are no record: torn, edited, or not ours
    int laterVersion = 0; // records of a later format, left for a later reader
};

// Calls each(stretch) for every stretch that may hold a record, blanks at its ends removed.
void forEachStretch(QByteArrayView bytes, const std::function<void(QByteArrayView)>& each);

ParsedRecords parseRecords(QByteArrayView bytes);

// The same for a file read a piece at a time: only the stretch not yet ended is kept, and a
// stretch longer than any record can be is counted as damaged without being held.
class RecordStream
{
public:
    // The longest stretch that is parsed: an end record of the most questions a test holds, with room.
    static constexpr qsizetype MaxStretch = 8 * 1024 * 1024;

    explicit RecordStream(ParsedRecords& into) : m_into(into) {}
    // The next bytes of the file.
    void add(QByteArrayView bytes);
    // The end of what is read: the stretch still open is parsed, unless the reading was cut
    // short within it (it is then neither a record nor damaged: its rest was not read).
    void finish(bool cutShort);

private:
    void extend(QByteArrayView bytes);
    void endStretch();

    ParsedRecords& m_into;
    QByteArray m_pending;
    bool m_overlong = false;
    int m_line = 1; // of the file, where the bytes not yet seen begin
};

} // namespace Results
