// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aiken.h"

#include "textformat.h"
#include "textinput.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace Aiken {

namespace {

// Translates between Aiken text and quiz questions in both directions and leaves notes about what
// does not fit. read() gathers one question at a time in a Pending, line by line; an ANSWER: line
// hands it to finish(), which checks it and fills a Question, while a blank line or the end of the
// text abandons it. write() builds the text from a Quiz and derives the place of the right answer
// from the question's index. The regular expressions are static, so each is built once and shared
// by later calls.
const QRegularExpression& optionLine()
{
    // Platforms write "A. text", "A) text" and "A)text" alike.
    static const QRegularExpression re(QStringLiteral("^([A-Z])[.)]\\s*(.*)$"));
    return re;
}

// The lazy group leaves trailing blanks to the end of the pattern, so "answer: b " captures "b".
// The capture may be empty, which finish() reports.
const QRegularExpression& answerLine()
{
    // Whatever follows ANSWER: is the answer, right or not: such a line is never a question.
    static const QRegularExpression re(QStringLiteral("^ANSWER:\\s*(.*?)\\s*$"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

// The question being gathered. A line of 0 means that none has begun; otherwise it is the number
// of the question's first line, counted from 1. Letters and options grow together, so one index
// serves both lists.
struct Pending
{
    qint64 line = 0;
    QString text;
    QStringList letters;
    QStringList options;
    bool broken = false; // skipped already; the rest up to ANSWER or a blank line is passed over
};

} // namespace

std::vector<Question> read(QStringView text, Notes& notes)
{
    std::vector<Question> questions;
    TextFormat::Reader texts(notes);
    Pending p;
    // Notes the question at its first line and marks it broken. The mark keeps later lines from
    // adding a second note for the same question.
    auto skip = [&](const QString& why) {
        notes.push_back({Note::Skipped, p.line, why});
        p.broken = true;
    };
    // Closes the gathered question at its ANSWER: line and leaves p empty on each path, ready for
    // the next one. The checks run from the number of options to the letter, and the first that
    // fails gives the note.
    auto finish = [&](const QString& letter) {
        if (p.broken) {
            p = {};
            return;
        }
        // Checked before the letters are compared, so a question with three options is reported
        // for its count and not for its lettering.
        if (p.options.size() != 4) {
            skip(QCoreApplication::translate("Aiken", "%1; a test question has four, A to D")
                     .arg(p.options.size() == 1
                              ? QCoreApplication::translate("Aiken", "1 option")
                              : QCoreApplication::translate("Aiken", "%1 options").arg(p.options.size())));
        } else if (letter.isEmpty()) {
            skip(QCoreApplication::translate("Aiken", "the ANSWER: line names no option"));
        } else if (p.letters !=
                   QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}) {
            skip(QCoreApplication::translate("Aiken", "the options are lettered %1, not A, B, C, D")
                     .arg(p.letters.join(u", ")));
        } else if (!p.letters.contains(letter.toUpper())) {
            skip(QCoreApplication::translate("Aiken", "the answer '%1' is not one of A, B, C, D").arg(letter));
        } else {
            Question q;
            q.origin = p.line;
            const qsizetype right = p.letters.indexOf(letter.toUpper());
            // The platform reads Aiken as plain text, and so it is read here.
            std::array<TextFormat::Source, 5> sources;
            sources[0] = {p.text, TextFormat::Kind::Plain};
            sources[1] = {p.options[right], TextFormat::Kind::Plain};
            int w = 0;
            // The wrong answers keep their order behind the right one: for ANSWER: C, sources 1 to
            // 4 hold the options C, A, B, D.
            for (qsizetype i = 0; i < p.options.size(); ++i) {
                if (i != right)
                    sources[2 + w++] = {p.options[i], TextFormat::Kind::Plain};
            }
            // A reason that is not empty means the texts could not be filled in; the question is
            // then noted and not added.
            if (const QString why = texts.fill(q, sources); !why.isEmpty())
                skip(why);
            else
                questions.push_back(std::move(q));
        }
        p = {};
    };

    qint64 number = 0;
    for (const QString& raw : TextInput::splitLines(text)) {
        ++number;
        const QString line = raw.trimmed();
        if (line.isEmpty()) {
            if (p.line != 0 && !p.broken)
                skip(QCoreApplication::translate("Aiken", "no ANSWER: line after the options"));
            p = {};
            continue;
        }
        // Tested before the broken mark and before the first line of a question, so that ANSWER:
        // ends a broken question too and is not taken for question text.
        if (const auto m = answerLine().match(line); m.hasMatch()) {
            if (p.line == 0)
                notes.push_back({Note::Skipped, number,
                                 QCoreApplication::translate("Aiken", "an ANSWER: line without a question")});
            else
                finish(m.captured(1));
            continue;
        }
        if (p.broken)
            continue;
        // The first line of a block is the question text even when it looks like an option, such
        // as "A. Smith wrote what?".
        if (p.line == 0) {
            p.line = number;
            p.text = line;
            continue;
        }
        const auto m = optionLine().match(line);
        if (!m.hasMatch() && p.options.size() == 4) {
            // Four options and then text: the next question has begun.
            const QString letters = p.letters.join(u", ");
            skip(letters == u"A, B, C, D"
                     ? QCoreApplication::translate("Aiken", "no ANSWER: line before the next question")
                     : QCoreApplication::translate(
                           "Aiken", "the options are lettered %1, not A, B, C, D; no ANSWER: line before the next "
                                    "question")
                           .arg(letters));
            // skip() has just marked p as broken, so it must be emptied before this line can open
            // the next question.
            p = {};
            p.line = number;
            p.text = line;
            continue;
        }
        if (m.hasMatch()) {
            p.letters.append(m.captured(1));
            p.options.append(m.captured(2).trimmed());
        } else if (p.options.isEmpty()) {
            // This happens only before the first option. Between options a stray line breaks the
            // question, as it could belong to either side.
            p.text += u' ' + line; // a question written over several lines
        } else {
            skip(QCoreApplication::translate("Aiken", "line %1 is neither an option (\"B. ...\") nor an ANSWER: line")
                     .arg(number));
        }
    }
    // The end of the text counts like a blank line: a question still open here has had no ANSWER:
    // line.
    if (p.line != 0 && !p.broken)
        skip(QCoreApplication::translate("Aiken", "no ANSWER: line after the options"));
    return questions;
}

QString write(const Quiz& quiz, Notes& notes)
{
    QString out;
    if (!quiz.intro.isEmpty() || !quiz.help.isEmpty())
        notes.push_back(
            {Note::Warning, 1,
             QCoreApplication::translate("Aiken", "the introduction and help texts have no place in Aiken")});
    qint64 noted = -1; // one note a question
    auto oneLine = [&](const QString& text, qint64 origin) {
        QString line = text;
        // The pair is replaced first, so that "\r\n" becomes one space and not two.
        line.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ').replace(u'\r', u' ');
        if (line != text && noted != origin) {
            notes.push_back(
                {Note::Warning, origin, QCoreApplication::translate("Aiken", "line breaks become spaces in Aiken")});
            noted = origin;
        }
        // Plain text, as the platform reads it: an entity written here would be shown as one.
        return line;
    };
    for (std::size_t i = 0; i < quiz.questions.size(); ++i) {
        const Question& q = quiz.questions[i];
        if (!q.sound.isEmpty())
            notes.push_back(
                {Note::Warning, q.origin,
                 QCoreApplication::translate("Aiken", "the sound file '%1' has no place in Aiken").arg(q.sound)});
        if (q.text.trimmed().isEmpty()) {
            notes.push_back({Note::Skipped, q.origin,
                             QCoreApplication::translate("Aiken", "an Aiken question cannot be without text")});
            continue;
        }
        // Aiken has no escapes: such a line is always read as the answer of a question before it.
        if (q.text.trimmed().startsWith(QStringLiteral("ANSWER:"), Qt::CaseInsensitive)) {
            notes.push_back({Note::Skipped, q.origin,
                             QCoreApplication::translate("Aiken", "an Aiken question cannot start with ANSWER:")});
            continue;
        }
        // The index counts skipped questions too. Question index 5 gives 1, so its right answer is
        // B.
        const int right = int(i % 4);
        out += oneLine(q.text, q.origin) + u'\n';
        int w = 0;
        for (int k = 0; k < 4; ++k) {
            // w moves on only when a wrong answer is used: with right at 1, the lines are
            // wrong[0], correct, wrong[1], wrong[2].
            const QString& answer = k == right ? q.correct : q.wrong[w++];
            out += QChar(u'A' + k) + QStringLiteral(". ") + oneLine(answer, q.origin) + u'\n';
        }
        // The empty line separates the questions; read() takes it as the end of a block.
        out += QStringLiteral("ANSWER: ") + QChar(u'A' + right) + QStringLiteral("\n\n");
    }
    return out;
}

} // namespace Aiken
