// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "csv.h"

#include "htmltext.h"
#include "textformat.h"

#include <algorithm>

#include <QCoreApplication>

namespace Csv {

namespace {

// Turns CSV text into questions and questions back into CSV. Reading takes two steps: parse splits
// the text into rows of untrimmed cells, each with its starting line and any error of syntax, and
// read then decides which rows are questions and has TextFormat::Reader fill them. A bad row costs
// a note and not the whole file. Writing puts each cell through quoted, so that parse splits the
// result at the same places.
bool isLineEnd(QChar c)
{
    return c == u'\n' || c == u'\r';
}

// Returns the cell as it is unless a reader could split or change it. Otherwise the inner quotes
// are doubled and the whole is wrapped: say "hi" becomes "say ""hi""".
QString quoted(const QString& cell, QChar delimiter)
{
    bool needs = cell.contains(delimiter) || cell.contains(u'"') || cell.contains(u'\n') || cell.contains(u'\r');
    // Spaces at either end would be lost to a reader that trims unquoted cells.
    needs = needs || (!cell.isEmpty() && (cell.front().isSpace() || cell.back().isSpace()));
    if (!needs)
        return cell;
    return u'"' + QString(cell).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

} // namespace

// One pass with a single index. The outer loop starts a row only where text is left, so a line end
// at the very end adds no empty row and an empty text gives none. A blank line gives a row with
// one empty cell; no row is without cells.
std::vector<Row> parse(QStringView text, QChar delimiter)
{
    std::vector<Row> rows;
    qint64 line = 1;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        Row row;
        row.line = line;
        bool endOfRow = false;
        // A delimiter leads to another cell even when the text ends there: "a," gives two cells,
        // the second one empty.
        while (!endOfRow) {
            QString cell;
            if (i < n && text[i] == u'"') {
                // Line breaks inside the quotes move line on, so the opening line is kept for the
                // message.
                const qint64 openedOn = line;
                ++i;
                bool closed = false;
                while (i < n) {
                    if (text[i] == u'"') {
                        // A doubled quote stands for one quote and does not close the cell.
                        if (i + 1 < n && text[i + 1] == u'"') {
                            cell += u'"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    // Count CR LF, LF and CR alike, as one line each.
                    if (text[i] == u'\n' || (text[i] == u'\r' && !(i + 1 < n && text[i + 1] == u'\n')))
                        ++line;
                    cell += text[i++];
                }
                // The open quote has swallowed the rest of the text, so no row can follow. The
                // rows before it stay usable, and this one goes out with its partial cell and the
                // error.
                if (!closed) {
                    row.error =
                        QCoreApplication::translate("Csv", "the quote opened on line %1 is never closed").arg(openedOn);
                    row.cells.append(cell);
                    rows.push_back(std::move(row));
                    return rows;
                }
                // The stray text is kept in the cell, so "a"b,c gives ab and c, but the row is
                // marked. Going on to the next delimiter or line end keeps the later rows in step.
                if (i < n && text[i] != delimiter && !isLineEnd(text[i])) {
                    if (row.error.isEmpty())
                        row.error =
                            QCoreApplication::translate("Csv", "text after a closing quote on line %1").arg(line);
                    while (i < n && text[i] != delimiter && !isLineEnd(text[i]))
                        cell += text[i++];
                }
            } else {
                while (i < n && text[i] != delimiter && !isLineEnd(text[i]))
                    cell += text[i++];
            }
            row.cells.append(cell);
            if (i < n && text[i] == delimiter) {
                ++i;
                continue;
            }
            endOfRow = true;
            // The two tests in this order take CR LF, a lone CR or a lone LF as one line end.
            if (i < n && text[i] == u'\r')
                ++i;
            if (i < n && text[i] == u'\n')
                ++i;
            ++line;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<Question> read(QStringView text, Notes& notes, QChar delimiter)
{
    std::vector<Question> questions;
    TextFormat::Reader texts(notes);
    bool header = true;
    for (const Row& row : parse(text, delimiter)) {
        // Spreadsheets often end in rows of empty cells.
        auto empty = [](const QString& c) { return c.trimmed().isEmpty(); };
        // The end of the six columns that have a meaning. A shorter row puts it at the row's own
        // end, and the check of the further columns then has nothing to look at.
        const auto used = row.cells.begin() + std::min<qsizetype>(row.cells.size(), 6);
        // A row with an error is not passed over as empty: a lone opening quote must still be
        // reported.
        if (std::all_of(row.cells.begin(), used, empty) && row.error.isEmpty()) {
            if (!std::all_of(used, row.cells.end(), empty))
                notes.push_back({Note::Skipped, row.line,
                                 QCoreApplication::translate("Csv", "only the columns after the sixth hold text")});
            continue;
        }
        // The first row that holds text or an error is taken as the header, whatever it says;
        // empty rows above it do not count. The warning below matters for a file without column
        // names, whose first question is lost here.
        if (header) {
            header = false;
            if (!row.error.isEmpty())
                notes.push_back({Note::Skipped, row.line, row.error});
            if (!row.cells.front().trimmed().startsWith(QStringLiteral("question"), Qt::CaseInsensitive))
                notes.push_back(
                    {Note::Warning, row.line,
                     QCoreApplication::translate("Csv", "taken as the row of column names, not as a question: '%1'")
                         .arg(row.cells.front().trimmed())});
            continue;
        }
        // With broken quoting the borders between cells are in doubt, so the row is skipped even
        // if it has enough of them.
        if (!row.error.isEmpty()) {
            notes.push_back({Note::Skipped, row.line, row.error});
            continue;
        }
        if (row.cells.size() < 5) {
            QString text = row.cells.size() == 1
                               ? QCoreApplication::translate("Csv", "1 column")
                               : QCoreApplication::translate("Csv", "%1 columns").arg(row.cells.size());
            text += QCoreApplication::translate(
                "Csv", "; a question needs five: question, correct answer and three wrong answers (a "
                       "sound file may follow)");
            // A spreadsheet set to another language may well have used another separator.
            for (QChar other : {QChar(u';'), QChar(u'\t')}) {
                // Five columns need four separators. With a comma as delimiter, "Q;a;b;c;d" is a
                // single cell with four semicolons. The cells are joined again first because a
                // comma in the question would have split such a row.
                if (other != delimiter && row.cells.join(delimiter).count(other) >= 4)
                    text +=
                        QCoreApplication::translate("Csv",
                                                    "; are the columns separated by %1? Then give --delimiter %2")
                            .arg(other == u'\t' ? QCoreApplication::translate("Csv", "tabs") : QStringLiteral("';'"),
                                 other == u'\t' ? QStringLiteral("tab") : QStringLiteral("';'"));
            }
            notes.push_back({Note::Skipped, row.line, text});
            continue;
        }
        // Index 6 is the seventh column. One warning is enough for a row, however many columns
        // follow.
        for (qsizetype c = 6; c < row.cells.size(); ++c) {
            if (!row.cells[c].trimmed().isEmpty()) {
                notes.push_back(
                    {Note::Warning, row.line,
                     QCoreApplication::translate("Csv", "the columns after the sixth (sound file) are left out")});
                break;
            }
        }
        Question q;
        q.origin = row.line;
        // The columns have the order that fill takes: question, right answer, three wrong ones.
        std::array<TextFormat::Source, 5> sources;
        for (int c = 0; c < 5; ++c)
            sources[c].text = row.cells[c].trimmed();
        if (const QString why = texts.fill(q, sources); !why.isEmpty()) {
            notes.push_back({Note::Skipped, row.line, why});
            continue;
        }
        // The sound file is optional: a row of five cells leaves the field as it was.
        if (row.cells.size() > 5)
            q.sound = row.cells[5].trimmed();
        questions.push_back(std::move(q));
    }
    return questions;
}

QString write(const Quiz& quiz, Notes& notes, QChar delimiter)
{
    if (!quiz.intro.isEmpty() || !quiz.help.isEmpty())
        notes.push_back({Note::Warning, 1,
                         QCoreApplication::translate("Csv", "the introduction and help texts have no place in CSV")});
    // The first name has to begin with "Question", or read would warn about a file written here.
    const QStringList names = {QStringLiteral("Question"),       QStringLiteral("Correct answer"),
                               QStringLiteral("Wrong answer 1"), QStringLiteral("Wrong answer 2"),
                               QStringLiteral("Wrong answer 3"), QStringLiteral("Sound file")};
    QString out;
    // Cells are quoted before they are joined, so a delimiter inside one cannot start a new
    // column.
    auto addRow = [&](const QStringList& cells) {
        QStringList q;
        for (const QString& c : cells)
            q.append(quoted(c, delimiter));
        out += q.join(delimiter) + QStringLiteral("\r\n");
    };
    addRow(names);
    // Text that would be read as HTML is written as HTML that reads back as the text.
    auto text = [](const QString& t) { return HtmlText::looksLikeHtml(t) ? HtmlText::escape(t) : t; };
    for (const Question& q : quiz.questions)
        addRow({text(q.text), text(q.correct), text(q.wrong[0]), text(q.wrong[1]), text(q.wrong[2]), q.sound});
    return out;
}

} // namespace Csv
