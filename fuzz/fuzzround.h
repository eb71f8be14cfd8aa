#pragma once

#include "convert.h"
#include "records.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Reads any bytes as the given format, builds the test records, writes the questions back as text and reads
// that again: the second reading must give the same questions.
inline int fuzzRoundTrip(const uint8_t* data, size_t size, Convert::Format format)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    Notes notes;
    Quiz quiz;
    quiz.title = QStringLiteral("Fuzz");
    quiz.questions = Convert::readText(text, format, notes);
    (void)Records::fromQuiz(quiz, notes);

    const QString written = Convert::writeText(quiz, format, notes);
    Notes again;
    const auto reread = Convert::readText(written, format, again);
    std::size_t kept = 0;
    for (const Question& q : quiz.questions) {
        // Aiken cannot hold a question without text; such a question is left out of the writing.
        if (format == Convert::Format::Aiken && q.text.trimmed().isEmpty())
            continue;
        if (kept >= reread.size()) {
            std::fprintf(stderr, "question from line %lld lost on the way back\n", q.origin);
            std::abort();
        }
        const Question& r = reread[kept++];
        if (r.text != q.text || r.correct != q.correct || r.wrong != q.wrong || r.sound != q.sound) {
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
