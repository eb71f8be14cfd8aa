// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The yardstick for reading a file: one read into a buffer of the file's size, as fast as
// a program can have the bytes in memory.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <benchmark/benchmark.h>

// The bytes read, or -1. The buffer is new each time, as a loader's would be.
inline long long readWholeFile(const QString& path)
{
    // Through Qt's file, as the loader reads, so that only the work differs; unbuffered, so
    // that the one read goes straight into the buffer.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return -1;
    // A QByteArray, as a loader keeps its bytes; it also takes the pages faster than new char[].
    QByteArray bytes(file.size(), Qt::Uninitialized);
    const long long done = file.read(bytes.data(), bytes.size());
    benchmark::DoNotOptimize(bytes.data());
    return done;
}
