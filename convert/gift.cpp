// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gift.h"

#include "textformat.h"
#include "textinput.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace Gift {

namespace {

// Index of the first c at or after from that is not escaped by a backslash; -1 if none.
qsizetype findUnescaped(QStringView text, QChar c, qsizetype from = 0)
{
    // A backslash hides whatever character follows it, special or not. In \\{ the first backslash
    // uses up the second, so the brace counts as unescaped.
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == u'\\') {
            ++i;
            continue;
        }
        if (text[i] == c)
            return i;
    }
    return -1;
}

// The same search for a string of several characters. In a\:::b the escaped colon is stepped over
// and :: is found at index 3. The loop stops while what still fits, so a longer what gives -1.
qsizetype findUnescaped(QStringView text, QStringView what, qsizetype from = 0)
{
    for (qsizetype i = from; i + what.size() <= text.size(); ++i) {
        if (text[i] == u'\\') {
            ++i;
            continue;
        }
        if (text.sliced(i).startsWith(what))
            return i;
    }
    return -1;
}

// One stretch of the text between blank lines, which read takes as one question.
struct Block
{
    // Counted from 1; the notes and Question::origin carry it.
    qint64 line = 0;
    QString text; // lines joined with spaces, comment lines left out
};

std::vector<Block> blocksOf(QStringView text)
{
    std::vector<Block> blocks;
    Block current;
    qint64 number = 0;
    for (const QString& line : TextInput::splitLines(text)) {
        // Comment and blank lines count too, so that the number matches the file.
        ++number;
        const QString trimmed = line.trimmed();
        // Skipped before the blank-line test, so a comment in the middle of a question does not
        // split it.
        if (trimmed.startsWith(QStringLiteral("//")))
            continue;
        if (trimmed.isEmpty()) {
            if (!current.text.isEmpty())
                blocks.push_back(std::move(current));
            // Starts afresh after the move, which leaves the old text in no defined state. Further
            // blank lines find it empty and add no block.
            current = {};
            continue;
        }
        if (current.text.isEmpty())
            current.line = number;
        else
            current.text += u' ';
        current.text += trimmed;
    }
    // The last block may end with the text, without a blank line after it.
    if (!current.text.isEmpty())
        blocks.push_back(std::move(current));
    return blocks;
}

// One answer as splitAnswers finds it. Sign and weight are kept apart, because read needs the
// signs to tell a short-answer question and the weights to tell which answer is right.
struct Answer
{
    bool right = false; // written with =
    QString text;       // still escaped
    bool feedback = false;
    std::optional<double> weight; // %n% before the text
    // Empty when the answer has no marker of its own; read then uses the question's.
    std::optional<TextFormat::Kind> kind;
};

// A format marker such as [html] at the start of a text, and its length.
std::optional<std::pair<TextFormat::Kind, qsizetype>> markerAt(QStringView text)
{
    if (!text.startsWith(u'['))
        return std::nullopt;
    // A closing bracket at index 9 leaves room for a name of eight letters, such as markdown. A
    // bracket further on belongs to ordinary text. The length returned includes both brackets, so
    // [html] gives 6.
    const qsizetype close = text.indexOf(u']');
    if (close < 0 || close > 9)
        return std::nullopt;
    if (const auto kind = TextFormat::ofGiftMarker(text.sliced(1, close - 1)))
        return std::make_pair(*kind, close + 1);
    return std::nullopt;
}

// Splits the inside of { } at unescaped = and ~; false when text stands before the first answer.
bool splitAnswers(QStringView inside, std::vector<Answer>& answers)
{
    qsizetype i = 0;
    while (i < inside.size() && inside[i].isSpace())
        ++i;
    while (i < inside.size()) {
        if (inside[i] != u'=' && inside[i] != u'~')
            return false;
        Answer a;
        a.right = inside[i] == u'=';
        qsizetype end = i + 1;
        // An escaped = or ~ does not end the answer, because the character after a backslash is
        // stepped over.
        while (end < inside.size() && inside[end] != u'=' && inside[end] != u'~') {
            if (inside[end] == u'\\')
                ++end;
            ++end;
        }
        // A backslash as the last character moves end one past the size; this brings it back
        // before the slice.
        end = std::min(end, inside.size());
        QStringView body = inside.sliced(i + 1, end - i - 1).trimmed();
        static const QRegularExpression weight(QStringLiteral("^%(-?[0-9]+(\\.[0-9]*)?)%"));
        // The weight is read before the marker and only at the very start. An answer written as
        // [plain]%50% off therefore keeps its percent signs as text, which the writer relies on.
        if (const auto m = weight.match(body); m.hasMatch()) {
            a.weight = m.captured(1).toDouble();
            body = body.sliced(m.capturedLength()).trimmed();
        }
        if (const auto marker = markerAt(body)) {
            a.kind = marker->first;
            body = body.sliced(marker->second);
        }
        // Everything from the first unescaped # on is feedback and is dropped; \# stays in the
        // text because the body is still escaped here.
        const qsizetype hash = findUnescaped(body, u'#');
        if (hash >= 0) {
            a.feedback = true;
            body = body.first(hash);
        }
        a.text = body.trimmed().toString();
        answers.push_back(std::move(a));
        i = end;
    }
    return true;
}

// Gives the reason why the braces hold another type of question, or an empty string when
// splitAnswers should go on. It expects text that is trimmed and has its general feedback cut off.
QString notFitting(QStringView inside)
{
    static const QRegularExpression trueFalse(QStringLiteral("^(T|F|TRUE|FALSE)\\s*(#.*)?$"),
                                              QRegularExpression::CaseInsensitiveOption);
    if (inside.isEmpty())
        return QCoreApplication::translate("Gift", "an essay question does not fit a test");
    if (inside.startsWith(u'#'))
        return QCoreApplication::translate("Gift", "a numeric question does not fit a test");
    if (trueFalse.match(inside).hasMatch())
        return QCoreApplication::translate("Gift", "a true/false question does not fit a test");
    // Matching pairs are all = answers; a ~ answer may well hold an arrow.
    if (findUnescaped(inside, QStringView(u"->")) >= 0 && findUnescaped(inside, u'~') < 0)
        return QCoreApplication::translate("Gift", "a matching question does not fit a test");
    return {};
}

} // namespace

// Both escape and unescape go by this list, so a character added here is handled alike in writing
// and reading.
bool isSpecial(QChar c)
{
    return c == u'~' || c == u'=' || c == u'#' || c == u'{' || c == u'}' || c == u':' || c == u'\\';
}

QString unescape(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // One pass from left to right: \\n gives a backslash and the letter n, not a line break. A
        // backslash before another character, or at the very end, is kept as it stands.
        if (text[i] == u'\\' && i + 1 < text.size()) {
            const QChar next = text[i + 1];
            if (isSpecial(next)) {
                out += next;
                ++i;
                continue;
            }
            if (next == u'n') {
                out += u'\n';
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// Each block ends as one question or leaves a note that says why not. The steps peel the block
// from the outside in: title, marker, braces, general feedback, then answers. They work on views
// into the block's still escaped text, and unescaping comes last, since after it an escaped sign
// could not be told from a real one.
std::vector<Question> read(QStringView text, Notes& notes)
{
    std::vector<Question> questions;
    TextFormat::Reader texts(notes);
    for (const Block& block : blocksOf(text)) {
        auto skip = [&](const QString& why) { notes.push_back({Note::Skipped, block.line, why}); };
        QStringView rest = block.text;
        if (rest.startsWith(QStringLiteral("$CATEGORY:"))) {
            notes.push_back(
                {Note::Warning, block.line, QCoreApplication::translate("Gift", "a category line is ignored")});
            continue;
        }
        if (rest.startsWith(QStringLiteral("::"))) {
            // The search starts at 2 to pass the opening colons. In ::Q1:: What? the closing pair
            // is at 4, and What? is left.
            const qsizetype close = findUnescaped(rest, QStringView(u"::"), 2);
            if (close < 0) {
                skip(QCoreApplication::translate("Gift", "the question title is not closed with ::"));
                continue;
            }
            rest = rest.sliced(close + 2).trimmed();
        }
        // The question's marker holds for its answers too, unless an answer has its own.
        TextFormat::Kind kind = TextFormat::Kind::Auto;
        if (const auto marker = markerAt(rest)) {
            kind = marker->first;
            rest = rest.sliced(marker->second);
        }
        const qsizetype open = findUnescaped(rest, u'{');
        if (open < 0) {
            skip(QCoreApplication::translate("Gift", "no answers in { }: a description, not a question"));
            continue;
        }
        const qsizetype close = findUnescaped(rest, u'}', open + 1);
        if (close < 0) {
            skip(QCoreApplication::translate("Gift", "the answers' { is not closed with }"));
            continue;
        }
        // Text behind the braces makes a fill-in question; another open brace in it would mean a
        // second gap.
        const QStringView after = rest.sliced(close + 1).trimmed();
        if (findUnescaped(after, u'{') >= 0) {
            skip(QCoreApplication::translate("Gift", "more than one set of answers in { }"));
            continue;
        }
        QStringView inside = rest.sliced(open + 1, close - open - 1).trimmed();
        // The question's general feedback comes after ####, behind the answers.
        bool general = false;
        // Cut off before notFitting looks: braces with only general feedback would otherwise start
        // with # and pass for a numeric question, where they are an essay question.
        if (const qsizetype hashes = findUnescaped(inside, QStringView(u"####")); hashes >= 0) {
            general = !inside.sliced(hashes + 4).trimmed().isEmpty();
            inside = inside.first(hashes).trimmed();
        }
        if (const QString why = notFitting(inside); !why.isEmpty()) {
            skip(why);
            continue;
        }
        std::vector<Answer> answers;
        if (!splitAnswers(inside, answers)) {
            skip(QCoreApplication::translate("Gift", "text before the first answer in { }; answers start with = or ~"));
            continue;
        }
        int signs = 0;
        int rights = 0;
        bool partial = false;
        bool feedback = false;
        // For ~%100%A ~B ~C ~D this counts no signs but one right answer, so the question fits.
        // For =A =%50%B both answers have the sign, which makes it a short-answer question before
        // the weight is looked at.
        for (const Answer& a : answers) {
            signs += a.right;
            // = is full marks and ~ none, unless a weight says otherwise.
            const double weight = a.weight.value_or(a.right ? 100.0 : 0.0);
            rights += weight == 100.0;
            partial |= weight != 100.0 && weight != 0.0;
            feedback |= a.feedback;
        }
        const int wrongs = int(answers.size()) - rights;
        // Weights in a short-answer question rate the answers a learner may type.
        if (signs == int(answers.size())) {
            skip(QCoreApplication::translate("Gift", "a short-answer question (only = answers) does not fit a test"));
            continue;
        }
        if (partial) {
            skip(QCoreApplication::translate("Gift", "answers with weights (%n%) do not fit a test"));
            continue;
        }
        // With partial weights ruled out, each answer is worth 100 or 0, so wrongs counts only
        // answers without marks. Passing this means exactly four answers, which the filling of
        // sources below depends on.
        if (rights != 1 || wrongs != 3) {
            skip(QCoreApplication::translate(
                     "Gift", "%1 right and %2 wrong answers; a test question has one right (=) and three wrong (~)")
                     .arg(rights)
                     .arg(wrongs));
            continue;
        }
        // Noted only now, so that a question turned down by the checks above gets just its Skipped
        // note.
        if (feedback)
            notes.push_back(
                {Note::Warning, block.line, QCoreApplication::translate("Gift", "answer feedback (#) is left out")});
        if (general)
            notes.push_back({Note::Warning, block.line,
                             QCoreApplication::translate("Gift", "general feedback (####) is left out")});

        Question q;
        q.origin = block.line;
        QString question = unescape(rest.first(open).trimmed());
        // The gap shows where the braces stood: Paris is in {...} today becomes Paris is in _____
        // today.
        if (!after.isEmpty())
            question += (question.isEmpty() ? QStringLiteral("_____ ") : QStringLiteral(" _____ ")) + unescape(after);
        // The order is fixed: the question, the right answer, then the three wrong ones as they
        // come in the text.
        std::array<TextFormat::Source, 5> sources;
        sources[0] = {question, kind};
        int w = 0;
        for (const Answer& a : answers) {
            // This must be the same rule as in the count above. It gives one right answer, so w
            // stays within 0 to 2 and the index within 2 to 4.
            const bool right = a.weight.value_or(a.right ? 100.0 : 0.0) == 100.0;
            sources[right ? 1 : 2 + w++] = {unescape(a.text), a.kind.value_or(kind)};
        }
        // A reason returned here drops the question, even though its braces were in order.
        if (const QString why = texts.fill(q, sources); !why.isEmpty()) {
            skip(why);
            continue;
        }
        questions.push_back(std::move(q));
    }
    return questions;
}

} // namespace Gift
