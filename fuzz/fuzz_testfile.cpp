// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Test files as the runner loads them, in 1252 and in the double-byte code pages: any bytes
// must give either the file's content or problems, never both, never a crash, and never a
// content the runner could not use. Every text is its own field's bytes decoded alone: a lead
// byte at the end of a field never pairs with the next field's first byte.
#include "filesystem.h"
#include "require.h"
#include "testfile.h"
#include "testsystem.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

bool hasOuterSpace(const QString& text)
{
    return !text.isEmpty() && (text.front() == u' ' || text.back() == u' ');
}

// The field's bytes without their outer spaces, copied to a buffer of exactly their size, so
// that a decoder reading past them is caught, decoded.
QString alone(const std::uint8_t* data, qint64 record, int field, const CodePage& codePage)
{
    const char* bytes = reinterpret_cast<const char*>(data) + TestRecord::offsetOf(record);
    const QByteArrayView stored = stripSpaces(TestRecord::rawFieldOf(bytes, field));
    const auto copy = std::make_unique<char[]>(std::size_t(stored.size()));
    std::copy(stored.begin(), stored.end(), copy.get());
    const QString text = codePage.decode(QByteArrayView(copy.get(), stored.size()));
    require(text.size() <= stored.size(), "a text has no more characters than its bytes");
    return text;
}

// The loader reads a path; a file in memory gives it one without touching the disk.
TestSystem::MemoryFile& memoryFile()
{
    static TestSystem::MemoryFile file;
    return file;
}

void checkLoad(const QString& path, const std::uint8_t* data, std::size_t size, const CodePage& codePage,
               TestFile::Problems problems)
{
    const qint64 records = static_cast<qint64>(size) / TestRecord::RecordLength;
    const TestFile::LoadResult result = TestFile::load(systemFileSystem(), path, codePage, problems);
    require(result.content.has_value() == result.problems.empty(), "content exactly when no problems");
    if (problems == TestFile::Problems::FirstOnly)
        require(result.problems.size() <= 1, "at most one problem when stopping at the first");
    for (const auto& problem : result.problems) {
        require(problem.record >= 0 && problem.record <= records, "a problem names a record of the file");
        require(problem.field >= 0 && problem.field <= TestRecord::FieldCount, "a problem names a field");
        require(!problem.message.isEmpty(), "a problem says what is wrong");
    }
    if (!result.content)
        return;
    const TestFile::Content& c = *result.content;
    require(records >= 2 && records - 1 <= TestFile::MaxQuestions, "accepted only with 1 to 32766 questions");
    require(static_cast<qint64>(c.questions.size()) == records - 1, "one row per question record");
    require(c.trailingBytes == static_cast<qint64>(size) - records * TestRecord::RecordLength,
            "the partial record is counted, not read");
    require(c.fontSize >= TestFile::MinFontSize && c.fontSize <= TestFile::MaxFontSize, "font size in 10..60");
    require(!hasOuterSpace(c.title) && !hasOuterSpace(c.introText) && !hasOuterSpace(c.helpText),
            "header texts without outer spaces");
    require(c.title == alone(data, 1, 1, codePage) && c.introText == alone(data, 1, 3, codePage) &&
                c.helpText == alone(data, 1, 7, codePage),
            "a header text is its field's bytes alone");
    require(c.questions.codePage() == codePage, "the questions are read in the file's code page");
    for (int r = 0; r < c.questions.size(); ++r) {
        const qint64 k = r + 2;
        const QuestionRow row = c.questions.row(r);
        require(c.questions.sound(r) == row.sound, "the sound alone reads as in the row");
        require(!hasOuterSpace(row.question) && !hasOuterSpace(row.sound), "question texts without outer spaces");
        require(row.question == alone(data, k, 1, codePage) && row.sound == alone(data, k, 2, codePage),
                "a question's text and sound are their fields' bytes alone");
        for (int a = 0; a < 4; ++a) {
            require(!hasOuterSpace(row.answers[a]), "answers without outer spaces");
            require(row.answers[a] == alone(data, k, 3 + 2 * a, codePage), "an answer is its field's bytes alone");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TestSystem::MemoryFile& file = memoryFile();
    require(file.isValid(), "a file in memory can be made");
    require(file.setContent(QByteArrayView(data, static_cast<qsizetype>(size))), "the memory file takes the bytes");
    const QString path = file.path();

    for (const int number : {1252, 932, 936, 949, 950}) {
        const CodePage codePage = *CodePage::fromNumber(number);
        for (const auto problems : {TestFile::Problems::FirstOnly, TestFile::Problems::All})
            checkLoad(path, data, size, codePage, problems);
    }
    return 0;
}
