#include "testfile.h"

#include "numbers.h"

#include <QFile>
#include <QFileInfo>

namespace TestFile {

namespace {

constexpr std::array<const char*, TestRecord::FieldCount> HeaderNames = {
    "Title",      "Font Size",    "Introduction #1", "Sound File", "Introduction #2", "Sound File",
    "Help #1 Text", "Sound File", "Help #2 Text",    "Sound File", "Record Mark",
};
constexpr std::array<const char*, TestRecord::FieldCount> QuestionNames = {
    "Question",    "Sound File", "Correct Ans.", "Sound File", "Wrong Ans1.",    "Sound File",
    "Wrong Ans2.", "Sound File", "Wrong Ans3.",  "Sound File", "Question Number",
};

// Records are read in blocks of this many, not one system call per record.
constexpr qint64 BlockRecords = 1024;

} // namespace

QString fieldName(qint64 record, int field)
{
    const auto& names = record == 1 ? HeaderNames : QuestionNames;
    return QString::fromLatin1(names.at(field - 1));
}

std::optional<std::int16_t> fontSizeOf(QStringView field2)
{
    auto size = Numbers::toInt16(field2);
    if (size && (*size < MinFontSize || *size > MaxFontSize))
        size = DefaultFontSize;
    return size;
}

LoadResult load(const QString& path, bool stopAtFirst)
{
    LoadResult result;
    auto fail = [&](qint64 record, int field, QString message) {
        result.problems.push_back({record, field, std::move(message)});
        return stopAtFirst;
    };

    const QFileInfo info(path);
    // Only regular files: a folder cannot be read and a FIFO or device could block for ever.
    if (path.isEmpty() || !info.exists()) {
        fail(0, 0, QStringLiteral("the file does not exist"));
        return result;
    }
    if (!info.isFile()) {
        fail(0, 0, QStringLiteral("the file is not a regular file"));
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(0, 0, QStringLiteral("the file cannot be opened: %1").arg(file.errorString()));
        return result;
    }

    const qint64 length = file.size();
    const qint64 records = TestRecord::recordsIn(length);
    Content content;
    content.trailingBytes = length - records * TestRecord::RecordLength;

    if (records < 1) {
        fail(0, 0, QStringLiteral("the file is %1 bytes long, too short for the header record").arg(length));
        return result;
    }
    const qint64 n = records - 1;
    if (n < 1 && fail(0, 0, QStringLiteral("the file holds only the header record, no question records")))
        return result;
    if (n > MaxQuestions &&
        fail(0, 0, QStringLiteral("the file holds %1 question records; the runner loads at most %2").arg(n).arg(MaxQuestions)))
        return result;

    const qint64 toRead = std::min<qint64>(records, MaxQuestions + 1);
    content.questions.reserve(std::max<qint64>(0, toRead - 1));
    QByteArray block;
    TestRecord record;
    for (qint64 first = 1; first <= toRead; first += BlockRecords) {
        const qint64 count = std::min(BlockRecords, toRead - first + 1);
        block = file.read(count * TestRecord::RecordLength);
        if (block.size() != count * TestRecord::RecordLength) {
            fail(first, 0, QStringLiteral("the file could not be read from here on: %1").arg(file.errorString()));
            return result;
        }
        for (qint64 i = 0; i < count; ++i) {
            const qint64 k = first + i;
            record.setBytes(QByteArrayView(block).sliced(i * TestRecord::RecordLength, TestRecord::RecordLength));
            if (k == 1) {
                content.title = record.field(1);
                const QString size = record.field(2);
                if (const auto points = fontSizeOf(size)) {
                    content.fontSize = *points;
                } else if (fail(1, 2, size.isEmpty() ? QStringLiteral("blank, not a number")
                                                     : QStringLiteral("'%1' is not a whole number from -32768 to 32767")
                                                           .arg(size))) {
                    return result;
                }
                content.introText = record.field(3);
                content.helpText = record.field(7);
            } else {
                QuestionRow row;
                row.question = record.field(1);
                row.answers = {record.field(3), record.field(5), record.field(7), record.field(9)};
                row.sound = record.field(2);
                content.questions.push_back(std::move(row));
            }
            const QString mark = record.field(11);
            if (!Numbers::parseDecimal(mark) &&
                fail(k, 11, mark.isEmpty() ? QStringLiteral("blank, not a number")
                                           : QStringLiteral("'%1' is not a number").arg(mark)))
                return result;
        }
    }
    if (result.problems.empty())
        result.content = std::move(content);
    return result;
}

} // namespace TestFile
