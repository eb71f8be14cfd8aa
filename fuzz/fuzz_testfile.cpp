// Test files as the runner loads them: any bytes must give either the file's content or
// problems, never both, never a crash, and never a content the runner could not use.
#include "require.h"
#include "testfile.h"
#include "testsystem.h"

#include <QString>

#include <cstdint>

namespace {

bool hasOuterSpace(const QString& text)
{
    return !text.isEmpty() && (text.front() == u' ' || text.back() == u' ');
}

// The loader reads a path; a file in memory gives it one without touching the disk.
TestSystem::MemoryFile& memoryFile()
{
    static TestSystem::MemoryFile file;
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TestSystem::MemoryFile& file = memoryFile();
    require(file.isValid(), "a file in memory can be made");
    require(file.setContent(QByteArrayView(data, static_cast<qsizetype>(size))), "the memory file takes the bytes");
    const QString path = file.path();

    const qint64 records = static_cast<qint64>(size) / TestRecord::RecordLength;
    for (const auto problems : {TestFile::Problems::FirstOnly, TestFile::Problems::All}) {
        const TestFile::LoadResult result = TestFile::load(path, CodePage(), problems);
        require(result.content.has_value() == result.problems.empty(), "content exactly when no problems");
        if (problems == TestFile::Problems::FirstOnly)
            require(result.problems.size() <= 1, "at most one problem when stopping at the first");
        for (const auto& problem : result.problems) {
            require(problem.record >= 0 && problem.record <= records, "a problem names a record of the file");
            require(problem.field >= 0 && problem.field <= TestRecord::FieldCount, "a problem names a field");
            require(!problem.message.isEmpty(), "a problem says what is wrong");
        }
        if (!result.content)
            continue;
        const TestFile::Content& c = *result.content;
        require(records >= 2 && records - 1 <= TestFile::MaxQuestions, "accepted only with 1 to 32766 questions");
        require(static_cast<qint64>(c.questions.size()) == records - 1, "one row per question record");
        require(c.trailingBytes == static_cast<qint64>(size) - records * TestRecord::RecordLength,
                "the partial record is counted, not read");
        require(c.fontSize >= TestFile::MinFontSize && c.fontSize <= TestFile::MaxFontSize, "font size in 10..60");
        require(!hasOuterSpace(c.title) && !hasOuterSpace(c.introText) && !hasOuterSpace(c.helpText),
                "header texts without outer spaces");
        require(c.title.size() <= 256 && c.introText.size() <= 256 && c.helpText.size() <= 256,
                "a text is no wider than its field");
        for (int r = 0; r < c.questions.size(); ++r) {
            const QuestionRow row = c.questions.row(r);
            require(c.questions.sound(r) == row.sound, "the sound alone reads as in the row");
            require(!hasOuterSpace(row.question) && !hasOuterSpace(row.sound), "question texts without outer spaces");
            require(row.question.size() <= 256 && row.sound.size() <= 20, "question fields within their widths");
            for (const auto& answer : row.answers)
                require(!hasOuterSpace(answer) && answer.size() <= 256, "answers without outer spaces");
        }
    }
    return 0;
}
