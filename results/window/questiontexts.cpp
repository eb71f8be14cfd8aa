// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questiontexts.h"

#include "digest.h"
#include "localfile.h"
#include "testfile.h"

#include <QCoreApplication>

namespace QuestionTexts {

// Looks up one question of a test file and returns its texts ready to show. The file's bytes are
// read first, for the digest; then TestFile::load parses the file and the record number picks a
// row. A failed read, a failed load or a record out of range returns early, with a message in
// place of the texts and found false.
Shown of(const QString& file, const QString& digest, int record, const CodePage& codePage)
{
    // The cast comes first so that the size limit is worked out in 64 bits.
    const qint64 largest = qint64(TestFile::MaxQuestions + 2) * TestRecord::RecordLength;
    const LocalFile::Contents bytes = LocalFile::readRegular(file, largest);
    if (bytes.outcome != LocalFile::Contents::Outcome::Read)
        return {QCoreApplication::translate("QuestionTexts", "The test file %1 cannot be read: %2")
                    .arg(file, bytes.outcome == LocalFile::Contents::Outcome::Absent
                                   ? QCoreApplication::translate("QuestionTexts", "it does not exist")
                                   : bytes.reason),
                false};
    const TestFile::LoadResult loaded = TestFile::load(file, codePage);
    if (!loaded.content)
        return {QCoreApplication::translate("QuestionTexts", "The test file %1 cannot be read: %2")
                    .arg(file, loaded.problems.empty() ? QString() : loaded.problems.front().message),
                false};
    // Questions start at record 2: record 2 gives row 0, while record 1 gives -1 and is refused
    // below.
    const int row = record - 2;
    if (row < 0 || row >= loaded.content->questions.size())
        return {QCoreApplication::translate("QuestionTexts", "The test file %1 has no record %2 now.")
                    .arg(file)
                    .arg(record),
                false};
    const QuestionRow q = loaded.content->questions.row(row);
    // A changed digest does not stop the lookup: the notice goes in front of the texts and found
    // stays true.
    QString text;
    if (Results::Digest::of(bytes.bytes) != digest)
        text +=
            QCoreApplication::translate(
                "QuestionTexts", "The test file has been changed since these runs: this is record %1 as it is now.\n\n")
                .arg(record);
    // One arg call fills all five places at once, so a "%2" inside a question's own text stays as
    // it is.
    text += QCoreApplication::translate(
                "QuestionTexts",
                "Question: %1\nRight answer: %2\nWrong answer 1: %3\nWrong answer 2: %4\nWrong answer 3: %5")
                .arg(q.question, q.answers[0], q.answers[1], q.answers[2], q.answers[3]);
    return {text, true};
}

} // namespace QuestionTexts
