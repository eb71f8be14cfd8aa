// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "moodlexml.h"

#include "textformat.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

#include <map>

namespace MoodleXml {

namespace {

// Deeper than any text a platform writes; what goes deeper is refused rather than read.
constexpr int MaxTextDepth = 256;

// Why a question of a kind no test has is skipped, in one text for each kind.
QString notFitting(const QString& type)
{
    // Built once, on the first call, and holds the untranslated texts: QT_TRANSLATE_NOOP only
    // marks them for the translation tools. They are translated after the lookup, so the
    // translators installed at that time count. A new entry needs its %1, or the type would not be
    // shown.
    static const std::map<QString, const char*> said = {
        {QStringLiteral("truefalse"),
         QT_TRANSLATE_NOOP("MoodleXml", "a true/false question (type \"%1\") does not fit a test")},
        {QStringLiteral("shortanswer"),
         QT_TRANSLATE_NOOP("MoodleXml", "a short-answer question (type \"%1\") does not fit a test")},
        {QStringLiteral("essay"),
         QT_TRANSLATE_NOOP("MoodleXml", "an essay question (type \"%1\") does not fit a test")},
        {QStringLiteral("matching"),
         QT_TRANSLATE_NOOP("MoodleXml", "a matching question (type \"%1\") does not fit a test")},
        {QStringLiteral("cloze"),
         QT_TRANSLATE_NOOP("MoodleXml", "an embedded-answers question (type \"%1\") does not fit a test")},
        {QStringLiteral("numerical"),
         QT_TRANSLATE_NOOP("MoodleXml", "a numerical question (type \"%1\") does not fit a test")},
        {QStringLiteral("description"),
         QT_TRANSLATE_NOOP("MoodleXml", "a description, not a question, (type \"%1\") does not fit a test")},
    };
    const auto it = said.find(type);
    //: %1 is the type the file gives the question, as Moodle names it.
    return (it == said.end() ? QCoreApplication::translate("MoodleXml", "a question (type \"%1\") does not fit a test")
                             : QCoreApplication::translate("MoodleXml", it->second))
        .arg(type);
}

// One <answer> as read, before it is judged. The fraction stays text so that a missing one can be
// told from a bad one, and so that a note can quote it as written.
struct Answer
{
    QString fraction;
    TextFormat::Source text;
};

// Reads the document in one forward pass, in which m_xml is the shared position: run() finds
// <quiz>, question() takes each <question> and judges it, and text() and elementText() read the
// parts inside. An error raised anywhere stays in m_xml and ends the reading loops, so the methods
// return no error of their own; run() turns it into one note at the end.
class Parser
{
public:
    Parser(QStringView text, Notes& notes) : m_xml(text.toString()), m_notes(notes), m_texts(notes) {}

    // Up to the document's element; false when there is none. An entity declared as another file's content
    // would be read as nothing at all where the text uses it.
    bool documentElement()
    {
        // Passes over the XML declaration, comments and the DTD, and stops on the first start tag,
        // where name() and attributes() describe the document's element.
        while (!m_xml.atEnd() && !m_xml.hasError()) {
            m_xml.readNext();
            if (m_xml.isStartElement())
                return true;
            if (!m_xml.isDTD())
                continue;
            for (const QXmlStreamEntityDeclaration& e : m_xml.entityDeclarations()) {
                // An entity declared with its value, such as <!ENTITY a "b">, has neither
                // identifier and passes; one declared with SYSTEM or PUBLIC has at least one of
                // them.
                if (!e.systemId().isEmpty() || !e.publicId().isEmpty()) {
                    refuse(QCoreApplication::translate(
                               "MoodleXml", "the document declares the entity '%1' as the file '%2'; an external "
                                            "entity is not read")
                               .arg(e.name(), e.systemId().isEmpty() ? e.publicId() : e.systemId()));
                    return false;
                }
            }
        }
        return false;
    }

    std::vector<Question> run()
    {
        if (documentElement()) {
            if (m_xml.name() == u"quiz") {
                // readNextStartElement() returns false at the next end tag it meets. A child
                // therefore has to be read or skipped up to its own end before the next call, or
                // that end would be taken for the end of <quiz>.
                while (m_xml.readNextStartElement()) {
                    if (m_xml.name() == u"question")
                        question();
                    else
                        m_xml.skipCurrentElement();
                }
            } else {
                m_xml.raiseError(QCoreApplication::translate(
                                     "MoodleXml", "the document is <%1>, where a Moodle XML export is <quiz>")
                                     .arg(m_xml.name()));
            }
        }
        // What follows the end of <quiz> must be well-formed too.
        while (!m_xml.atEnd() && !m_xml.hasError())
            m_xml.readNext();
        // An error anywhere, even after the last question, drops all the questions read so far.
        // The notes already made about them stay in the list.
        if (m_xml.hasError()) {
            // A full stop at the end is cut off because more words may follow the message.
            QString why = m_xml.errorString();
            if (why.endsWith(u'.'))
                why.chop(1);
            if (!m_refusal)
                //: %1 is the XML reader's own words about what is wrong.
                why = QCoreApplication::translate("MoodleXml", "%1 (the XML is broken)").arg(why);
            m_notes.push_back({Note::Error, m_xml.lineNumber(),
                               QCoreApplication::translate("MoodleXml", "line %1, column %2: %3")
                                   .arg(m_xml.lineNumber())
                                   .arg(m_xml.columnNumber())
                                   .arg(why)});
            return {};
        }
        // The move empties the member, so a Parser gives its result once.
        return std::move(m_questions);
    }

private:
    void note(Note::Kind kind, qint64 line, const QString& text) { m_notes.push_back({kind, line, text}); }

    // Well-formed XML that is not read all the same.
    void refuse(const QString& why)
    {
        m_refusal = true;
        // Once an error is raised the reader gives no further elements, which ends the loops of
        // the callers as well.
        m_xml.raiseError(why);
    }

    // The characters of the current element and of every element inside it. Qt's own reading calls
    // itself for each element inside, so that deep nesting would overflow the stack; here a count will do.
    QString elementText()
    {
        QString out;
        // The element the reader stands on counts as 1, and its end tag brings the count to 0. For
        // <text>a<b>c</b></text> the depth goes 1, 2, 1, 0 and the result is "ac".
        int depth = 1;
        while (depth > 0 && !m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::StartElement:
                // <text> itself is counted, so 255 elements inside one another still pass and the
                // next one, at depth 257, is refused.
                if (++depth > MaxTextDepth) {
                    refuse(QCoreApplication::translate("MoodleXml",
                                                       "the elements in a <text> are nested more than %1 deep")
                               .arg(MaxTextDepth));
                    return {};
                }
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                break;
            // CDATA sections arrive here too, so HTML wrapped in one is taken as it stands.
            // Comments and processing instructions fall to the default and add nothing.
            case QXmlStreamReader::Characters:
                out += m_xml.text();
                break;
            default:
                break;
            }
        }
        // If the document broke off, this is only the part read so far; it goes no further, as
        // run() then returns no questions.
        return out;
    }

    TextFormat::Kind formatOf(qint64 line)
    {
        // The attributes belong to the start tag the reader stands on, so this has to run before
        // the reader moves on.
        const QString format = m_xml.attributes().value(QStringLiteral("format")).toString();
        // Exports without the attribute come from versions whose texts were all in the auto-format.
        if (format.isEmpty())
            return TextFormat::Kind::Moodle;
        if (const auto kind = TextFormat::ofMoodleXml(format))
            return *kind;
        note(Note::Warning, line,
             QCoreApplication::translate("MoodleXml", "the text format \"%1\" is unknown; the text is read as HTML")
                 .arg(format));
        return TextFormat::Kind::Html;
    }

    // An element such as <questiontext format="html"> holding <text> and perhaps <file>s.
    TextFormat::Source text(qint64 line, bool* feedback = nullptr)
    {
        TextFormat::Source source;
        // Read before the loop, which leaves the start tag and its attributes behind.
        source.kind = formatOf(line);
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"text") {
                // White space around the text, such as the indentation of the export, is dropped.
                // If there are several <text>s, the last one counts.
                source.text = elementText().trimmed();
            } else if (m_xml.name() == u"file") {
                // Only the name is kept, for a warning in question(); the file's content is
                // skipped.
                m_files.append(m_xml.attributes().value(QStringLiteral("name")).toString());
                m_xml.skipCurrentElement();
            } else if (m_xml.name() == u"feedback" && feedback) {
                *feedback = *feedback || !text(line).text.isEmpty();
            } else {
                m_xml.skipCurrentElement();
            }
        }
        return source;
    }

    void question()
    {
        // Taken while the reader is still at the start tag: the notes about this question, and its
        // origin, are to name where it begins and not where reading has got to.
        const qint64 line = m_xml.lineNumber();
        const QString type = m_xml.attributes().value(QStringLiteral("type")).toString();
        if (type != u"multichoice") {
            if (type == u"category" && !m_categoryNoted)
                note(Note::Warning, line,
                     QCoreApplication::translate(
                         "MoodleXml", "categories are ignored; the test's title comes from --title or the file name"));
            else if (type.isEmpty())
                note(Note::Skipped, line,
                     QCoreApplication::translate("MoodleXml", "a question without a type does not fit a test"));
            else if (type != u"category")
                note(Note::Skipped, line, notFitting(type));
            // Limits the category warning to one a document. A second category matches none of the
            // branches above and is skipped without a note.
            m_categoryNoted = m_categoryNoted || type == u"category";
            m_xml.skipCurrentElement();
            return;
        }
        // text() appends to this list, so names left by an earlier question, kept or skipped, have
        // to go first.
        m_files.clear();
        TextFormat::Source questionText;
        std::vector<Answer> answers;
        QString single; // as written; "false" and "0" say that several answers are to be picked
        bool feedback = false;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"questiontext") {
                questionText = text(line);
            } else if (m_xml.name() == u"single") {
                // readElementText() raises an error if it meets an element inside <single>, which
                // makes run() reject the whole document.
                single = m_xml.readElementText().trimmed().toLower();
            } else if (m_xml.name() == u"answer") {
                Answer a;
                a.fraction = m_xml.attributes().value(QStringLiteral("fraction")).toString().trimmed();
                a.text = text(line, &feedback);
                answers.push_back(std::move(a));
            } else {
                m_xml.skipCurrentElement();
            }
        }
        // Leaves the report to run(). Going on would judge a question that was cut short and add a
        // note about, say, its number of answers.
        if (m_xml.hasError())
            return;
        // Only these two values mark a multiple-response question. A missing <single>, or one with
        // another value, passes as a question with one answer.
        if (single == u"false" || single == u"0") {
            note(Note::Skipped, line,
                 QCoreApplication::translate("MoodleXml",
                                             "a multiple-response question (<single>%1</single>) does not fit a test")
                     .arg(single));
            return;
        }
        if (answers.size() != 4) {
            note(Note::Skipped, line,
                 QCoreApplication::translate("MoodleXml", "%1; a test question has four, one right and three wrong")
                     .arg(answers.size() == 1
                              ? QCoreApplication::translate("MoodleXml", "1 answer")
                              : QCoreApplication::translate("MoodleXml", "%1 answers").arg(answers.size())));
            return;
        }
        // Holds an index only if an answer at 100 was found; the check of rights below comes
        // before its first use.
        int right = -1;
        int rights = 0;
        for (int i = 0; i < 4; ++i) {
            bool ok = false;
            // A missing fraction counts as 0. ok stays false in that case, which is why the test
            // below asks for isEmpty() first. "100.00000" is read as 100 and passes; "33.33333",
            // "-50" and "abc" each skip the question.
            const double fraction = answers[i].fraction.isEmpty() ? 0.0 : answers[i].fraction.toDouble(&ok);
            if (!answers[i].fraction.isEmpty() && (!ok || (fraction != 100.0 && fraction != 0.0))) {
                note(Note::Skipped, line,
                     QCoreApplication::translate(
                         "MoodleXml", "an answer at fraction %1: partial marks do not fit a test, where one answer is "
                                      "right (100) and three are wrong (0)")
                         .arg(answers[i].fraction));
                return;
            }
            if (fraction == 100.0) {
                right = i;
                ++rights;
            }
        }
        // Catches both none and several: with two answers at 100, right would hold just the later
        // one.
        if (rights != 1) {
            note(Note::Skipped, line,
                 QCoreApplication::translate(
                     "MoodleXml", "%1 answers at fraction 100; a test question has one right answer and three at 0")
                     .arg(rights));
            return;
        }
        // The order is fixed: the question, the right answer, then the three wrong ones as they
        // were written. With right = 2, places 2, 3 and 4 get answers 0, 1 and 3.
        std::array<TextFormat::Source, 5> sources;
        sources[0] = questionText;
        sources[1] = answers[right].text;
        int w = 0;
        for (int i = 0; i < 4; ++i) {
            if (i != right)
                sources[2 + w++] = answers[i].text;
        }
        Question q;
        q.origin = line;
        // An empty reason means that q was filled; otherwise the reason becomes the note and the
        // question is dropped.
        if (const QString why = m_texts.fill(q, sources); !why.isEmpty()) {
            note(Note::Skipped, line, why);
            return;
        }
        // Warnings about things left out come only now, when the question is kept; for a skipped
        // one they would say nothing useful.
        for (const QString& file : m_files)
            note(Note::Warning, line,
                 QCoreApplication::translate("MoodleXml", "the embedded file '%1' is left out").arg(file));
        if (feedback)
            note(Note::Warning, line, QCoreApplication::translate("MoodleXml", "answer feedback is left out"));
        m_questions.push_back(std::move(q));
    }

    // Reads from its own copy of the text, made in the constructor.
    QXmlStreamReader m_xml;
    Notes& m_notes;
    TextFormat::Reader m_texts;
    std::vector<Question> m_questions;
    QStringList m_files; // of the question being read
    bool m_categoryNoted = false;
    bool m_refusal = false; // the error is the converter's own, not broken XML
};

} // namespace

// Adds to the caller's notes and does not clear them. Each call has a Parser of its own, so the
// category warning can come again for the next document.
std::vector<Question> read(QStringView text, Notes& notes)
{
    return Parser(text, notes).run();
}

} // namespace MoodleXml
