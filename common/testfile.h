// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questiontable.h"
#include "recordreader.h"
#include "testrecord.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class FileSystem;
class QIODevice;

// Reading a whole test file the way the runner accepts it.
namespace TestFile {

inline constexpr int MaxQuestions = int(RecordReader::MaxRecords - 1); // the record counter is 16-bit
inline constexpr int DefaultFontSize = 20;
inline constexpr int MinFontSize = 10;
inline constexpr int MaxFontSize = 60;

struct Content
{
    QString title;
    std::int16_t fontSize = DefaultFontSize; // already brought into 10..60
    QString introText;
    QString helpText;
    QuestionTable questions;  // the question records' bytes, decoded row by row when asked
    qint64 trailingBytes = 0; // a partial record at the end, ignored
};

struct Problem
{
    qint64 record = 0; // from 1; 0 for the file as a whole
    int field = 0;     // from 1; 0 when no field is concerned
    QString message;
};

struct LoadResult
{
    std::optional<Content> content; // set only when the runner would accept the file
    std::vector<Problem> problems;  // why not; with Problems::FirstOnly, at most one
};

// How much a load reports: the runner needs only the first problem, the converter's check all.
enum class Problems { FirstOnly, All };

// The name of field f (1..11) of a header (record 1) or question record: the editor's captions and
// the converter's messages, one table.
QString fieldName(qint64 record, int field);

// The Font Size rule: the 16-bit conversion, then 20 for anything outside 10..60.
std::optional<std::int16_t> fontSizeOf(QStringView field2);

// The file's texts are in codePage.
// seen, when given, is handed the bytes read (the records loaded), so a digest of them costs
// no second reading.
using BytesSeen = std::function<void(QByteArrayView)>;
// The file is read through files, as RecordReader opens it.
LoadResult load(FileSystem& files, const QString& path, const CodePage& codePage,
                Problems problems = Problems::FirstOnly, const BytesSeen& seen = {});
// The same for a file already open for reading: its length is the one it gives before the reading,
// and a file that then gives fewer bytes is refused at the first record it did not give whole.
LoadResult load(QIODevice& file, const CodePage& codePage, Problems problems = Problems::FirstOnly,
                const BytesSeen& seen = {});
// The same over a reader already open, which reads no more than the records the runner takes.
LoadResult load(RecordReader& reader, const CodePage& codePage, Problems problems = Problems::FirstOnly,
                const BytesSeen& seen = {});

} // namespace TestFile
