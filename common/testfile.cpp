#include "testfile.h"

#include "localfile.h"
#include "numbers.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

namespace TestFile {

namespace {

constexpr std::array<const char*, TestRecord::FieldCount> HeaderNames = {
    "Title",        "Font Size",  "Introduction #1", "Sound File", "Introduction #2", "Sound File",
    "Help #1 Text", "Sound File", "Help #2 Text",    "Sound File", "Record Mark",
};
constexpr std::array<const char*, TestRecord::FieldCount> QuestionNames = {
    "Question",    "Sound File", "Correct Ans.", "Sound File", "Wrong Ans1.",     "Sound File",
    "Wrong Ans2.", "Sound File", "Wrong Ans3.",  "Sound File", "Question Number",
};

bool isNumber(const char* data, int f, const CodePage& codePage)
{
    const QByteArrayView text = stripSpaces(TestRecord::rawFieldOf(data, f));
    // Plain digits, what every well-formed file holds, need no number parsing.
    if (!text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return true;
    return Numbers::parseDecimal(codePage.decode(text)).has_value();
}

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

LoadResult load(const QString& path, const CodePage& codePage, Problems problems)
{
    QFile file;
    QString reason;
    if (!LocalFile::openRegular(file, path, &reason)) {
        LoadResult result;
        result.problems.push_back({0, 0, reason});
        return result;
    }
    return load(file, codePage, problems);
}

LoadResult load(QIODevice& file, const CodePage& codePage, Problems problems)
{
    const bool stopAtFirst = problems == Problems::FirstOnly;
    LoadResult result;
    auto fail = [&](qint64 record, int field, QString message) {
        result.problems.push_back({record, field, std::move(message)});
        return stopAtFirst;
    };

    const qint64 length = file.size();
    const qint64 records = TestRecord::recordsIn(length);
    Content content;
    content.trailingBytes = length - records * TestRecord::RecordLength;

    if (records < 1) {
        fail(0, 0,
             QCoreApplication::translate("TestFile", "the file is %1 bytes long, too short for the header record")
                 .arg(length));
        return result;
    }
    const qint64 n = records - 1;
    if (n < 1 &&
        fail(0, 0,
             QCoreApplication::translate("TestFile", "the file holds only the header record, no question records")))
        return result;
    if (n > MaxQuestions &&
        fail(0, 0,
             QCoreApplication::translate("TestFile", "the file holds %1 question records; the runner loads at most %2")
                 .arg(n)
                 .arg(MaxQuestions)))
        return result;

    const qint64 toRead = std::min<qint64>(records, MaxQuestions + 1);
    // The records are read at once into the buffer the question table keeps, as fast as the bytes
    // can be had; the checks then run over them in place.
    QByteArray bytes(toRead * TestRecord::RecordLength, Qt::Uninitialized);
    // A read may give fewer bytes than asked; only one that gives none has come to the end.
    qint64 got = 0;
    qint64 last = 0;
    while (got < bytes.size() && (last = file.read(bytes.data() + got, bytes.size() - got)) > 0)
        got += last;
    const qint64 whole = got / TestRecord::RecordLength;
    for (qint64 k = 1; k <= whole; ++k) {
        const char* record = bytes.constData() + TestRecord::offsetOf(k);
        if (k == 1) {
            content.title = TestRecord::fieldOf(record, 1, codePage);
            const QString size = TestRecord::fieldOf(record, 2, codePage);
            if (const auto points = fontSizeOf(size)) {
                content.fontSize = *points;
            } else if (fail(1, 2,
                            size.isEmpty() ? QCoreApplication::translate("TestFile", "blank, not a number")
                                           : QCoreApplication::translate(
                                                 "TestFile", "'%1' is not a whole number from -32768 to 32767")
                                                 .arg(size))) {
                return result;
            }
            content.introText = TestRecord::fieldOf(record, 3, codePage);
            content.helpText = TestRecord::fieldOf(record, 7, codePage);
        }
        if (!isNumber(record, 11, codePage)) {
            const QString mark = TestRecord::fieldOf(record, 11, codePage);
            if (fail(k, 11,
                     mark.isEmpty() ? QCoreApplication::translate("TestFile", "blank, not a number")
                                    : QCoreApplication::translate("TestFile", "'%1' is not a number").arg(mark)))
                return result;
        }
    }
    if (whole < toRead) {
        // The length was taken before the reading: a file that gives fewer bytes changed meanwhile.
        fail(whole + 1, 0,
             last < 0 ? QCoreApplication::translate("TestFile", "the file could not be read from here on: %1")
                            .arg(file.errorString())
                      : QCoreApplication::translate(
                            "TestFile", "the file ended after %1 of its %2 bytes; it may have been changed while it "
                                        "was read")
                            .arg(got)
                            .arg(length));
        return result;
    }
    content.questions = QuestionTable(std::move(bytes), TestRecord::RecordLength, codePage);
    if (result.problems.empty())
        result.content = std::move(content);
    return result;
}

} // namespace TestFile
