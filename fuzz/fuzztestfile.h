// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "codepage.h"
#include "require.h"
#include "testrecord.h"
#include "testsystem.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <optional>

// A test file as the converter's commands meet it: the first byte of the input picks the code
// page, the rest is the file, which lives in memory under a path.
struct FuzzTestFile
{
    CodePage codePage;
    QString path;
    QByteArrayView bytes;
    qint64 records = 0; // whole ones
};

inline std::optional<FuzzTestFile> fuzzTestFile(const std::uint8_t* data, std::size_t size)
{
    static TestSystem::MemoryFile file;
    if (size < 1)
        return std::nullopt;
    const QList<int> pages = CodePage::supportedNumbers();
    FuzzTestFile f;
    f.codePage = *CodePage::fromNumber(pages[data[0] % pages.size()]);
    f.bytes = QByteArrayView(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    f.records = TestRecord::recordsIn(f.bytes.size());
    require(file.isValid(), "a file in memory can be made");
    require(file.setContent(f.bytes), "the memory file takes the bytes");
    f.path = file.path();
    return f;
}

// A folder of the process's own for what a command writes, removed at the end.
inline const QString& fuzzScratchFolder()
{
    static const QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/fuzz-scratch-XXXXXX"));
    require(dir.isValid(), "a scratch folder");
    static const QString path = dir.path();
    return path;
}
