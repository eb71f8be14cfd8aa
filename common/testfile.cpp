// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testfile.h"

#include "numbers.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

namespace TestFile {

namespace {

// Loads a test file into a Content or a list of problems. The load() overloads meet in loadWith(),
// which has a RecordReader read the records in one go, takes the header's texts from record 1,
// checks the record mark of each record and hands the same buffer to the QuestionTable. Problems
// carry record and field counted from 1, with 0 where no single one is meant; fieldName() finds a
// field's words in the two tables here.
constexpr std::array<const char*, TestRecord::FieldCount> HeaderNames = {
    QT_TRANSLATE_NOOP("TestFile", "Title"),           QT_TRANSLATE_NOOP("TestFile", "Font Size"),
    QT_TRANSLATE_NOOP("TestFile", "Introduction #1"), QT_TRANSLATE_NOOP("TestFile", "Sound File"),
    QT_TRANSLATE_NOOP("TestFile", "Introduction #2"), QT_TRANSLATE_NOOP("TestFile", "Sound File"),
    QT_TRANSLATE_NOOP("TestFile", "Help #1 Text"),    QT_TRANSLATE_NOOP("TestFile", "Sound File"),
    QT_TRANSLATE_NOOP("TestFile", "Help #2 Text"),    QT_TRANSLATE_NOOP("TestFile", "Sound File"),
    QT_TRANSLATE_NOOP("TestFile", "Record Mark"),
};
constexpr std::array<const char*, TestRecord::FieldCount> QuestionNames = {
    QT_TRANSLATE_NOOP("TestFile", "Question"),        QT_TRANSLATE_NOOP("TestFile", "Sound File"),
    QT_TRANSLATE_NOOP("TestFile", "Correct Ans."),    QT_TRANSLATE_NOOP("TestFile", "Sound File"),
    QT_TRANSLATE_NOOP("TestFile", "Wrong Ans1."),     QT_TRANSLATE_NOOP("TestFile", "Sound File"),
    QT_TRANSLATE_NOOP("TestFile", "Wrong Ans2."),     QT_TRANSLATE_NOOP("TestFile", "Sound File"),
    QT_TRANSLATE_NOOP("TestFile", "Wrong Ans3."),     QT_TRANSLATE_NOOP("TestFile", "Sound File"),
    QT_TRANSLATE_NOOP("TestFile", "Question Number"),
};

bool isNumber(const char* data, int f, const CodePage& codePage)
{
    // Works on the raw bytes, so that the usual case costs no decoding; anything else, such as a
    // sign or a blank field, goes through the code page to parseDecimal().
    const QByteArrayView text = stripSpaces(TestRecord::rawFieldOf(data, f));
    // Plain digits, what every well-formed file holds, need no number parsing.
    if (!text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return true;
    return Numbers::parseDecimal(codePage.decode(text)).has_value();
}

} // namespace

QString fieldName(qint64 record, int field)
{
    // Field 2 is "Font Size" in record 1 and "Sound File" in a later one. at() throws for a field
    // outside 1 to FieldCount, so the 0 of a problem without a field must not come here.
    const auto& names = record == 1 ? HeaderNames : QuestionNames;
    return QCoreApplication::translate("TestFile", names.at(field - 1));
}

std::optional<std::int16_t> fontSizeOf(QStringView field2)
{
    auto size = Numbers::toInt16(field2);
    // A number outside the limits becomes the default and is no problem; only text that toInt16()
    // cannot take yields nothing.
    if (size && (*size < MinFontSize || *size > MaxFontSize))
        size = DefaultFontSize;
    return size;
}

namespace {

// The load over a reader, which reads no more than the records the runner takes.
LoadResult loadWith(RecordReader& reader, const CodePage& codePage, Problems problems, const BytesSeen& seen)
{
    using F = TestRecord::Field;
    const bool stopAtFirst = problems == Problems::FirstOnly;
    LoadResult result;
    // Returns true when the load is to end at this problem. Callers that can go on obey it; those
    // with nothing left to read return whatever it says.
    auto fail = [&](qint64 record, int field, QString message) {
        result.problems.push_back({record, field, std::move(message)});
        return stopAtFirst;
    };

    const qint64 records = reader.records();
    Content content;
    // Bytes after the last whole record do not fail the load: 2769 bytes give 2 records and 5
    // trailing bytes.
    content.trailingBytes = reader.trailingBytes();

    if (records < 1) {
        fail(0, 0, reader.tooShort());
        return result;
    }
    const qint64 n = records - 1;
    if (n < 1 &&
        fail(0, 0,
             QCoreApplication::translate("TestFile", "the file holds only the header record, no question records")))
        return result;
    // Whatever else a file of more records than any test holds might hold, it is not read.
    if (reader.tooLarge()) {
        fail(0, 0, reader.tooMany());
        return result;
    }

    const qint64 toRead = std::min<qint64>(records, MaxQuestions + 1);
    // The records are read at once into the buffer the question table keeps; the checks then run
    // over them in place.
    RecordBytes read = reader.read(toRead);
    // Called before the checks, so that the caller gets the bytes even if a check then fails, and
    // before the buffer moves into the table.
    if (seen)
        seen(QByteArrayView(read.bytes));
    const qint64 whole = std::min(read.count(), toRead);
    for (qint64 k = 1; k <= whole; ++k) {
        const char* record = read.recordData(k);
        if (k == 1) {
            content.title = TestRecord::fieldOf(record, F::Title, codePage);
            const QString size = TestRecord::fieldOf(record, F::FontSize, codePage);
            if (const auto points = fontSizeOf(size)) {
                content.fontSize = *points;
            } else if (fail(1, F::FontSize,
                            size.isEmpty() ? QCoreApplication::translate("TestFile", "blank, not a number")
                                           : QCoreApplication::translate(
                                                 "TestFile", "'%1' is not a whole number from -32768 to 32767")
                                                 .arg(size))) {
                return result;
            }
            content.introText = TestRecord::fieldOf(record, F::Intro, codePage);
            content.helpText = TestRecord::fieldOf(record, F::Help, codePage);
        }
        if (!isNumber(record, F::RecordMark, codePage)) {
            const QString mark = TestRecord::fieldOf(record, F::RecordMark, codePage);
            if (fail(k, F::RecordMark,
                     mark.isEmpty() ? QCoreApplication::translate("TestFile", "blank, not a number")
                                    : QCoreApplication::translate("TestFile", "'%1' is not a number").arg(mark)))
                return result;
        }
    }
    // The records that did arrive are checked by now, and the problem is laid to the first one
    // missing: with 10 wanted and 7 read whole, that is record 8.
    if (whole < toRead) {
        fail(whole + 1, 0, read.problem);
        return result;
    }
    // Starts one record length in to pass over the header, so row 0 is record 2.
    content.questions = QuestionTable(std::move(read.bytes), TestRecord::RecordLength, codePage);
    // One problem is enough to withhold the content, even when the checks went on past it.
    if (result.problems.empty())
        result.content = std::move(content);
    return result;
}

} // namespace

LoadResult load(FileSystem& files, const QString& path, const CodePage& codePage, Problems problems,
                const BytesSeen& seen)
{
    // The reader locks the file against a writer and looks for the note of an interrupted write
    // before a byte of it is read.
    RecordReader reader(files, path);
    if (!reader.isOpen()) {
        LoadResult result;
        result.problems.push_back({0, 0, reader.openProblem()});
        return result;
    }
    return load(reader, codePage, problems, seen);
}

LoadResult load(QIODevice& file, const CodePage& codePage, Problems problems, const BytesSeen& seen)
{
    // This way takes no lock and looks for no note; the lock is up to whoever opened the device.
    RecordReader reader(file);
    return load(reader, codePage, problems, seen);
}

LoadResult load(RecordReader& reader, const CodePage& codePage, Problems problems, const BytesSeen& seen)
{
    return loadWith(reader, codePage, problems, seen);
}

} // namespace TestFile
