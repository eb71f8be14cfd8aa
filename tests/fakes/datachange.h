// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <vector>

// One change to a file's bytes that has not been flushed, and the ways a power cut may leave
// it: not at all, whole, or in part.
struct DataChange
{
    // What a disk writes at once, whole or not at all.
    static constexpr qint64 SectorSize = 512;

    bool truncate = false;
    qint64 offset = 0;
    QByteArray data;
    qint64 length = 0; // of a truncate

    void applyTo(QByteArray& bytes) const;

    // What bytes may hold when only part of this change reached the disk. A write is torn at each sector boundary
    // inside it, the part before or the part after on the disk; and a write that makes the file longer may have made it
    // longer before its data landed, so that the new length reads as zeros from the start of the write or from a
    // boundary on. A cut of the length is always whole.
    std::vector<QByteArray> partialLandings(const QByteArray& bytes) const;
};
