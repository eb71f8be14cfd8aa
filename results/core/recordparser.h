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
    int damaged = 0;      // stretches that are no record: torn, edited, or not ours
    int laterVersion = 0; // records of a later format, left for a later reader
};

// Calls each(stretch) for every stretch that may hold a record, blanks at its ends removed.
void forEachStretch(QByteArrayView bytes, const std::function<void(QByteArrayView)>& each);

ParsedRecords parseRecords(QByteArrayView bytes);

} // namespace Results
