// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Export of any test file in any code page, to each text format (CSV at the delimiter the first
// byte picks too): a file with a header record
// is exported, as UTF-8, and reading the export back gives no question more than the file
// holds, and every question whose texts each format holds as they are (words of letters and
// digits) comes back with the same texts, in order.
#include "convert.h"
#include "filesystem.h"
#include "fuzztestfile.h"
#include "records.h"

#include <QString>

#include <array>
#include <cstdint>

namespace {

// Words of letters and digits between single spaces: nothing any format marks, escapes or trims.
bool plain(const QString& text)
{
    if (text.isEmpty() || text.front() == u' ' || text.back() == u' ' || text.contains(QStringLiteral("  ")))
        return false;
    for (const QChar c : text) {
        if (c != u' ' && (!c.isLetterOrNumber() || c.isSurrogate() || c.isMark()))
            return false;
    }
    return true;
}

bool plain(const Question& q)
{
    return plain(q.text) && plain(q.correct) && plain(q.wrong[0]) && plain(q.wrong[1]) && plain(q.wrong[2]);
}

bool sameTexts(const Question& a, const Question& b, Convert::Format format)
{
    // Only CSV has a column for the sound, and its reader takes the blanks from around a cell.
    return a.text == b.text && a.correct == b.correct && a.wrong == b.wrong &&
           (format != Convert::Format::Csv || a.sound == b.sound || a.sound.trimmed() != a.sound);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<FuzzTestFile> file = fuzzTestFile(data, size);
    if (!file)
        return 0;
    Convert::Options options;
    options.codePage = file->codePage;
    // The first byte's high part picks the CSV delimiter, among those spreadsheets use.
    const std::array<QChar, 4> delimiters = {u',', u';', u'\t', u'|'};
    options.delimiter = delimiters[(data[0] / CodePage::supportedNumbers().size()) % delimiters.size()];
    Notes notes;
    QString error;
    const std::optional<Quiz> quiz = Records::toQuiz(systemFileSystem(), file->path, file->codePage, notes, &error);
    require(quiz.has_value() == (file->records >= 1), "a file with a header record is read");
    for (const Note& n : notes)
        require(n.origin >= 0 && n.origin <= file->records, "a note names a record of the file");

    for (const Convert::FormatEntry& entry : Convert::formats()) {
        const Convert::Format format = entry.format;
        const Convert::Outcome outcome =
            Convert::exportFile(file->path, format, options, QString(), systemFileSystem());
        if (!quiz) {
            require(outcome.status == Convert::InputFailed && !outcome.error.isEmpty(),
                    "a file without a header record is refused, saying why");
            continue;
        }
        require(outcome.status == Convert::Done, "a file with a header record is exported");
        const QString text = QString::fromUtf8(outcome.text);
        require(text.toUtf8() == outcome.text, "the export is UTF-8");
        Notes again;
        const std::vector<Question> back = Convert::readText(text, format, again, options.delimiter);
        require(back.size() <= quiz->questions.size(), "no question is added on the way back");
        std::size_t at = 0;
        for (const Question& q : quiz->questions) {
            if (!plain(q))
                continue;
            while (at < back.size() && !sameTexts(q, back[at], format))
                ++at;
            if (at == back.size()) {
                std::fprintf(stderr, "record %lld did not come back from %s:\n%s\n", q.origin,
                             qPrintable(Convert::nameOf(format)), qPrintable(text));
                require(false, "a question of plain words comes back with the same texts");
            }
            ++at;
        }
    }
    return 0;
}
