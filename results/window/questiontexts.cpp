// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questiontexts.h"

#include "digest.h"
#include "testfile.h"

#include <QCoreApplication>

namespace QuestionTexts {

Shown of(FileSystem& files, const QString& file, const QString& digest, int record, const CodePage& codePage)
{
    // The digest is taken over the bytes the load reads, as the runner takes it: one reading
    // gives both, so the texts shown are those of the version the digest names.
    Results::Digest read;
    const TestFile::LoadResult loaded = TestFile::load(files, file, codePage, TestFile::Problems::FirstOnly,
                                                       [&read](QByteArrayView bytes) { read.add(bytes); });
    if (!loaded.content)
        return {QCoreApplication::translate("QuestionTexts", "The test file %1 cannot be read: %2")
                    .arg(file, loaded.problems.empty() ? QString() : loaded.problems.front().message),
                false};
    const int row = record - 2;
    if (row < 0 || row >= loaded.content->questions.size())
        return {QCoreApplication::translate("QuestionTexts", "The test file %1 has no record %2 now.")
                    .arg(file)
                    .arg(record),
                false};
    const QuestionRow q = loaded.content->questions.row(row);
    QString text;
    if (read.hex() != digest)
        text +=
            QCoreApplication::translate(
                "QuestionTexts", "The test file has been changed since these runs: this is record %1 as it is now.\n\n")
                .arg(record);
    text += QCoreApplication::translate(
                "QuestionTexts",
                "Question: %1\nRight answer: %2\nWrong answer 1: %3\nWrong answer 2: %4\nWrong answer 3: %5")
                .arg(q.question, q.answers[0], q.answers[1], q.answers[2], q.answers[3]);
    return {text, true};
}

} // namespace QuestionTexts
