// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datachange.h"

#include <algorithm>

namespace {

void writeInto(QByteArray& bytes, qint64 offset, QByteArrayView data)
{
    if (bytes.size() < offset + data.size())
        bytes.resize(offset + data.size(), '\0');
    std::copy(data.cbegin(), data.cend(), bytes.begin() + offset);
}

} // namespace

void DataChange::applyTo(QByteArray& bytes) const
{
    if (truncate)
        bytes.resize(length, '\0');
    else
        writeInto(bytes, offset, data);
}

std::vector<QByteArray> DataChange::partialLandings(const QByteArray& bytes) const
{
    std::vector<QByteArray> found;
    if (truncate || data.isEmpty())
        return found;
    const qint64 end = offset + data.size();
    // One boundary at a time, not every subset of the sectors: against "the old bytes or the
    // new", any two sectors that make a mixture have a boundary between them, and one tear
    // there already shows it; every subset would be 2^n states for a write of n sectors.
    std::vector<qint64> cuts;
    for (qint64 cut = (offset / SectorSize + 1) * SectorSize; cut < end; cut += SectorSize)
        cuts.push_back(cut);
    for (const qint64 cut : cuts) {
        QByteArray before = bytes;
        writeInto(before, offset, QByteArrayView(data).first(cut - offset));
        found.push_back(before);
        QByteArray after = bytes;
        writeInto(after, cut, QByteArrayView(data).sliced(cut - offset));
        found.push_back(after);
    }
    if (end > bytes.size()) {
        // The new length on the disk before the data: what was not yet there reads as zeros.
        cuts.insert(cuts.begin(), offset);
        for (const qint64 cut : cuts) {
            QByteArray extended = bytes;
            extended.resize(end, '\0');
            writeInto(extended, offset, QByteArrayView(data).first(cut - offset));
            found.push_back(extended);
        }
    }
    return found;
}
