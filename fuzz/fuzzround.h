// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "convert.h"
#include "records.h"
#include "require.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Reads any bytes as the given format, builds the test records, writes the questions back as text and reads
// that again: the second reading must give the same questions. CSV cells end at delimiter.
inline int fuzzRoundTrip(const uint8_t* data, size_t size, Convert::Format format, QChar delimiter = u',')
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    Notes notes;
    Quiz quiz;
    quiz.title = QStringLiteral("Fuzz");
    quiz.questions = Convert::readText(text, format, notes, delimiter);
    (void)Records::fromQuiz(quiz, CodePage(), notes);

    const QString written = Convert::writeText(quiz, format, notes, delimiter);
    Notes again;
    const auto reread = Convert::readText(written, format, again, delimiter);
    std::size_t kept = 0;
    for (const Question& q : quiz.questions) {
        // A format that cannot hold a question without text leaves it out of the writing.
        if (Convert::entryOf(format).dropsQuestionWithout && q.text.trimmed().isEmpty())
            continue;
        if (kept >= reread.size()) {
            std::fprintf(stderr, "question from line %lld lost on the way back\n", q.origin);
            std::abort();
        }
        const Question& r = reread[kept++];
        // Aiken has one line a text: the writer puts a blank for each line break.
        auto asWritten = [&](const QString& text) {
            return format == Convert::Format::Aiken ? QString(text)
                                                          .replace(QStringLiteral("\r\n"), QStringLiteral(" "))
                                                          .replace(u'\n', u' ')
                                                          .replace(u'\r', u' ')
                                                    : text;
        };
        const std::array<QString, 3> wrong = {asWritten(q.wrong[0]), asWritten(q.wrong[1]), asWritten(q.wrong[2])};
        if (r.text != asWritten(q.text) || r.correct != asWritten(q.correct) || r.wrong != wrong ||
            r.sound != q.sound) {
            std::fprintf(stderr, "question from line %lld changed:\n%s\n", q.origin, qPrintable(written));
            std::abort();
        }
    }
    if (kept != reread.size()) {
        std::fprintf(stderr, "questions added on the way back\n");
        std::abort();
    }
    return 0;
}
