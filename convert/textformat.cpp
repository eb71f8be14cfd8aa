// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "textformat.h"

#include "htmltext.h"

#include <array>
#include <vector>

#include <QCoreApplication>

namespace TextFormat {

// The comparison is exact, so "HTML" in capitals is not recognised. An unknown name gives nullopt
// and never Kind::Auto, which leaves the choice of a fallback to the caller.
std::optional<Kind> ofGiftMarker(QStringView name)
{
    if (name == u"html")
        return Kind::Html;
    if (name == u"moodle")
        return Kind::Moodle;
    if (name == u"plain")
        return Kind::Plain;
    if (name == u"markdown")
        return Kind::Markdown;
    return std::nullopt;
}

// The same four kinds under the names of Moodle's XML: only "html" and "markdown" are spelled as
// in GIFT, so the two functions cannot stand in for each other.
std::optional<Kind> ofMoodleXml(QStringView name)
{
    if (name == u"html")
        return Kind::Html;
    if (name == u"moodle_auto_format")
        return Kind::Moodle;
    if (name == u"plain_text")
        return Kind::Plain;
    if (name == u"markdown")
        return Kind::Markdown;
    return std::nullopt;
}

namespace {

// One character of the text on its way through the emphasis passes. An escaped character is never
// taken for a delimiter, but it is still written out at the end.
struct Mark
{
    QChar c;
    bool escaped = false;
};

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber();
}

// True when the run of delimiter characters at i is exactly `length` long.
bool runAt(const std::vector<Mark>& m, qsizetype i, QChar d, qsizetype length)
{
    const auto n = qsizetype(m.size());
    // The bounds are checked first, since strip tries positions near the end where a double mark
    // no longer fits.
    if (i < 0 || i + length > n)
        return false;
    for (qsizetype k = i; k < i + length; ++k) {
        if (m[k].escaped || m[k].c != d)
            return false;
    }
    // For single marks the run is exact, so that ** is never taken for two *.
    if (length == 1)
        return !(i > 0 && !m[i - 1].escaped && m[i - 1].c == d) && !(i + 1 < n && !m[i + 1].escaped && m[i + 1].c == d);
    // A double mark is accepted whatever stands next to it: in "***" a pair is found at index 0
    // and again at index 1.
    return true;
}

// Removes one kind of mark (** __ * _) where it opens before a non-blank and closes after one.
void strip(std::vector<Mark>& m, QChar d, qsizetype length)
{
    // Works in one pass from left to right: finds an opening mark at i, looks for the nearest
    // valid closing mark at j, removes both and goes on behind them. Characters are erased in
    // place, so later passes see the text without the marks already taken.
    for (qsizetype i = 0; i < qsizetype(m.size()); ++i) {
        if (!runAt(m, i, d, length))
            continue;
        // The first character inside the mark. It must exist and not be blank, which keeps the
        // star in "2 * 3".
        const qsizetype inner = i + length;
        if (inner >= qsizetype(m.size()) || m[inner].c.isSpace())
            continue;
        // An underscore inside a word (snake_case) is no emphasis.
        if (d == u'_' && i > 0 && isWordChar(m[i - 1].c))
            continue;
        // Starting one past inner guarantees at least one character between the marks.
        qsizetype j = inner + 1;
        for (; j + length <= qsizetype(m.size()); ++j) {
            if (!runAt(m, j, d, length) || m[j - 1].c.isSpace())
                continue;
            // A closing underscore must not run into a word either. In "_a_b_" the one at index 2
            // is passed over because b follows, the one at index 4 closes, and "a_b" is left.
            if (d == u'_' && j + length < qsizetype(m.size()) && isWordChar(m[j + length].c))
                continue;
            break;
        }
        // A mark that closes a later opening would close this one too: without one, none is left.
        if (j + length > qsizetype(m.size()))
            return;
        // The closing mark goes first, since erasing the opening one would shift j. For "**ab**
        // c", i is 0 and j is 4; "ab c" remains, i becomes 1, and the loop's increment moves it to
        // 2, the blank after b.
        m.erase(m.begin() + j, m.begin() + j + length);
        m.erase(m.begin() + i, m.begin() + i + length);
        i = j - length - 1; // go on after the closing mark
    }
}

// One whole text for each field a message names, so that each language can decline the
// field's name and agree with it.
enum class Said { Deep, Cut, CutEmpty, MarkupOnly, MediaOnly, MediaLeft, LinkLeft };

// The rows follow the order of Said and the columns the order of the sources given to
// Reader::fill: question, correct answer, three wrong answers. Both are used as bare indexes, so a
// new Said value needs its row at the same position. The macro only marks the texts for
// translation; said() looks them up.
const std::array<std::array<const char*, 5>, 7> Texts = {{
    // Deep
    {{QT_TRANSLATE_NOOP("TextFormat", "the question is HTML nested too deeply to be read"),
      QT_TRANSLATE_NOOP("TextFormat", "the correct answer is HTML nested too deeply to be read"),
      QT_TRANSLATE_NOOP("TextFormat", "wrong answer 1 is HTML nested too deeply to be read"),
      QT_TRANSLATE_NOOP("TextFormat", "wrong answer 2 is HTML nested too deeply to be read"),
      QT_TRANSLATE_NOOP("TextFormat", "wrong answer 3 is HTML nested too deeply to be read")}},
    // Cut
    {{QT_TRANSLATE_NOOP("TextFormat", "the question is %1 bytes of HTML; only its first %2 are read"),
      QT_TRANSLATE_NOOP("TextFormat", "the correct answer is %1 bytes of HTML; only its first %2 are read"),
      QT_TRANSLATE_NOOP("TextFormat", "wrong answer 1 is %1 bytes of HTML; only its first %2 are read"),
      QT_TRANSLATE_NOOP("TextFormat", "wrong answer 2 is %1 bytes of HTML; only its first %2 are read"),
      QT_TRANSLATE_NOOP("TextFormat", "wrong answer 3 is %1 bytes of HTML; only its first %2 are read")}},
    // CutEmpty
    {{QT_TRANSLATE_NOOP("TextFormat",
                        "the question is %1 bytes of HTML; only its first %2 are read, and they hold no text"),
      QT_TRANSLATE_NOOP("TextFormat",
                        "the correct answer is %1 bytes of HTML; only its first %2 are read, and they hold no text"),
      QT_TRANSLATE_NOOP("TextFormat",
                        "wrong answer 1 is %1 bytes of HTML; only its first %2 are read, and they hold no text"),
      QT_TRANSLATE_NOOP("TextFormat",
                        "wrong answer 2 is %1 bytes of HTML; only its first %2 are read, and they hold no text"),
      QT_TRANSLATE_NOOP("TextFormat",
                        "wrong answer 3 is %1 bytes of HTML; only its first %2 are read, and they hold no text")}},
    // MarkupOnly
    {{QT_TRANSLATE_NOOP("TextFormat", "the question is only HTML markup, without text"),
      QT_TRANSLATE_NOOP("TextFormat", "the correct answer is only HTML markup, without text"),
      QT_TRANSLATE_NOOP("TextFormat", "wrong answer 1 is only HTML markup, without text"),
      QT_TRANSLATE_NOOP("TextFormat", "wrong answer 2 is only HTML markup, without text"),
      QT_TRANSLATE_NOOP("TextFormat", "wrong answer 3 is only HTML markup, without text")}},
    // MediaOnly
    {{QT_TRANSLATE_NOOP("TextFormat", "the question holds nothing but %1; a test shows only text"),
      QT_TRANSLATE_NOOP("TextFormat", "the correct answer holds nothing but %1; a test shows only text"),
      QT_TRANSLATE_NOOP("TextFormat", "wrong answer 1 holds nothing but %1; a test shows only text"),
      QT_TRANSLATE_NOOP("TextFormat", "wrong answer 2 holds nothing but %1; a test shows only text"),
      QT_TRANSLATE_NOOP("TextFormat", "wrong answer 3 holds nothing but %1; a test shows only text")}},
    // MediaLeft
    {{QT_TRANSLATE_NOOP("TextFormat", "%1 in the question is left out"),
      QT_TRANSLATE_NOOP("TextFormat", "%1 in the correct answer is left out"),
      QT_TRANSLATE_NOOP("TextFormat", "%1 in wrong answer 1 is left out"),
      QT_TRANSLATE_NOOP("TextFormat", "%1 in wrong answer 2 is left out"),
      QT_TRANSLATE_NOOP("TextFormat", "%1 in wrong answer 3 is left out")}},
    // LinkLeft
    {{QT_TRANSLATE_NOOP("TextFormat", "the link to '%1' in the question is left out; its text is kept"),
      QT_TRANSLATE_NOOP("TextFormat", "the link to '%1' in the correct answer is left out; its text is kept"),
      QT_TRANSLATE_NOOP("TextFormat", "the link to '%1' in wrong answer 1 is left out; its text is kept"),
      QT_TRANSLATE_NOOP("TextFormat", "the link to '%1' in wrong answer 2 is left out; its text is kept"),
      QT_TRANSLATE_NOOP("TextFormat", "the link to '%1' in wrong answer 3 is left out; its text is kept")}},
}};

// Returns the sentence with %1 and %2 still in it; the caller fills them with arg. The field must
// be 0 to 4, as the table is not checked for bounds.
QString said(Said what, std::size_t field)
{
    return QCoreApplication::translate("TextFormat", Texts[std::size_t(what)][field]);
}

// A list of things left out, in each language's own form.
QString listed(const QStringList& items)
{
    // value(0) gives an empty string for an empty list, where items[0] would be out of range. Each
    // round wraps the list so far: "a, b" and c become "a, b, c". Passing both to one arg call
    // keeps a "%2" inside an item from being replaced.
    QString out = items.value(0);
    for (qsizetype i = 1; i < items.size(); ++i)
        //: A list so far, then one more item of it.
        out = QCoreApplication::translate("TextFormat", "%1, %2").arg(out, items[i]);
    return out;
}

} // namespace

// Takes away only paired asterisks and underscores and the backslashes of escapes; other Markdown,
// such as headings or links, stays as typed.
QString withoutEmphasis(QStringView markdown)
{
    std::vector<Mark> marks;
    marks.reserve(markdown.size());
    for (qsizetype i = 0; i < markdown.size(); ++i) {
        const QChar c = markdown[i];
        // A backslash before ASCII punctuation makes it a plain character.
        if (c == u'\\' && i + 1 < markdown.size() && markdown[i + 1].unicode() < 128 &&
            (markdown[i + 1].isPunct() || markdown[i + 1].isSymbol())) {
            // The index moves on to the escaped character, so the backslash is dropped: "\*a*"
            // comes out as "*a*", its last star having no partner. A backslash before a letter, as
            // in "C:\dir", is kept.
            marks.push_back({markdown[++i], true});
            continue;
        }
        marks.push_back({c, false});
    }
    // Double marks go before single ones. "***a***" becomes "*a*" here and "a" in the single pass;
    // the other way round, the single pass would skip the stars for having neighbours, and "*a*"
    // would be left.
    strip(marks, u'*', 2);
    strip(marks, u'_', 2);
    strip(marks, u'*', 1);
    strip(marks, u'_', 1);
    QString out;
    out.reserve(qsizetype(marks.size()));
    for (const Mark& m : marks)
        out += m.c;
    return out;
}

// Turns the five sources, in the order question, correct answer, three wrong answers, into plain
// text. Returns an empty string when q was filled, otherwise the reason why the question cannot be
// used, with the texts of q untouched. q.origin must be set beforehand, because the notes carry
// it.
QString Reader::fill(Question& q, const std::array<Source, 5>& sources)
{
    std::array<QString, 5> texts;
    // Notes about lost parts wait here until all five texts are through, so a refused question
    // leaves only its reason and no remarks on details.
    Notes left;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const Source& s = sources[i];
        HtmlText::Plain p;
        switch (s.kind) {
        case Kind::Plain:
            p.text = s.text;
            break;
        case Kind::Markdown:
            p.text = withoutEmphasis(s.text);
            break;
        case Kind::Html:
            p = HtmlText::toPlain(s.text, HtmlText::Breaks::Html);
            break;
        case Kind::Moodle:
            p = HtmlText::toPlain(s.text, HtmlText::Breaks::Written);
            break;
        case Kind::Auto:
            // Each text is judged by itself, so a question can be read as HTML while its answers
            // stay plain.
            if (HtmlText::looksLikeHtml(s.text)) {
                p = HtmlText::toPlain(s.text, HtmlText::Breaks::Written);
                // Entities lose nothing; tags taken away may have meant something.
                if (!m_autoNoted && p.tags)
                    m_notes.push_back(
                        {Note::Warning, q.origin,
                         QCoreApplication::translate("TextFormat",
                                                     "read as HTML, since it holds HTML tags, as is every such text "
                                                     "after it; write &lt; for a < and &amp; for a & that belong to "
                                                     "the text")});
                // The flag outlives this call, so the note is given once per Reader. It goes
                // straight to m_notes and not to left: if this question were refused, the note
                // would be lost and the flag would keep it from being given again.
                m_autoNoted = m_autoNoted || p.tags;
            } else {
                p.text = s.text;
            }
            break;
        }
        // Nesting is checked before anything else about the result, since such a text was not read
        // properly and its other fields say little.
        if (p.tooDeep)
            return said(Said::Deep, i);
        if (p.cutFrom)
            left.push_back({Note::Warning, q.origin, said(Said::Cut, i).arg(p.cutFrom).arg(HtmlText::MaxSourceBytes)});
        // What held something and now holds nothing gives the learner nothing to read.
        if (!s.text.trimmed().isEmpty() && p.text.trimmed().isEmpty()) {
            // A cut is named first, as the part that was not read may have held the text. Only a
            // text read whole can be called mere markup or mere media. A source that was blank
            // from the start does not come here and passes as an empty text.
            if (p.cutFrom)
                return said(Said::CutEmpty, i).arg(p.cutFrom).arg(HtmlText::MaxSourceBytes);
            if (p.media.isEmpty())
                return said(Said::MarkupOnly, i);
            return said(Said::MediaOnly, i).arg(listed(p.media));
        }
        for (const QString& m : p.media)
            left.push_back({Note::Warning, q.origin, said(Said::MediaLeft, i).arg(m)});
        for (const QString& l : p.links)
            left.push_back({Note::Warning, q.origin, said(Said::LinkLeft, i).arg(l)});
        texts[i] = p.text;
    }
    // Reached only when no source was refused, so q never ends up with some texts new and others
    // old.
    q.text = texts[0];
    q.correct = texts[1];
    for (int w = 0; w < 3; ++w)
        q.wrong[w] = texts[2 + w];
    m_notes.insert(m_notes.end(), left.begin(), left.end());
    return {};
}

} // namespace TextFormat
