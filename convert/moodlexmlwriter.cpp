// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "moodlexml.h"

#include <QCoreApplication>
#include <QXmlStreamWriter>

namespace MoodleXml {

namespace {

// XML 1.0 cannot hold control characters other than tab and line ends, nor U+FFFE and U+FFFF.
bool fitsXml(char32_t c)
{
    // The gap between 0xD7FF and 0xE000 is the surrogates, which are not characters on their own.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Appends the elements to the caller's string, which has to outlive the Writer. The quiz's own
// words all go through text(), the one place where characters XML cannot hold are replaced.
class Writer
{
public:
    Writer(QString& out, Notes& notes) : m_xml(&out), m_notes(notes)
    {
        // Line breaks and indentation go between elements; inside <text> they would become part of
        // the value.
        m_xml.setAutoFormatting(true);
        m_xml.setAutoFormattingIndent(2);
    }

    void write(const Quiz& quiz)
    {
        m_xml.writeStartElement(QStringLiteral("quiz"));
        if (!quiz.title.trimmed().isEmpty()) {
            m_xml.writeStartElement(QStringLiteral("question"));
            m_xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
            m_xml.writeStartElement(QStringLiteral("category"));
            // The platform separates the levels of a category with /, and takes // for a / in a name.
            QString title = quiz.title;
            // A title "AC/DC" becomes "$course$/top/AC//DC", one category below the top.
            // Unescaped, it would be read as a category AC holding another, DC.
            title.replace(u'/', QStringLiteral("//"));
            text(QStringLiteral("$course$/top/") + title.simplified(), 1);
            m_xml.writeEndElement();
            m_xml.writeEndElement();
        }
        // The right answer stands first in question 0, second in question 1, and first again in
        // question 4.
        for (std::size_t i = 0; i < quiz.questions.size(); ++i)
            question(quiz.questions[i], int(i % 4));
        m_xml.writeEndElement();
    }

private:
    void question(const Question& q, int right)
    {
        // Only the sound is lost; the question itself is still written.
        if (!q.sound.isEmpty())
            m_notes.push_back(
                {Note::Warning, q.origin,
                 QCoreApplication::translate("MoodleXmlWriter", "the sound file '%1' has no place in Moodle XML")
                     .arg(q.sound)});
        m_xml.writeStartElement(QStringLiteral("question"));
        m_xml.writeAttribute(QStringLiteral("type"), QStringLiteral("multichoice"));
        m_xml.writeStartElement(QStringLiteral("name"));
        // The platform lists questions by name, and needs one.
        QString name = q.text.simplified();
        // 60 characters are kept whole; from 61 on, the first 57 and three dots make 60 again.
        if (name.size() > 60)
            name = name.left(57) + QStringLiteral("...");
        // A question whose text is empty or only white space is named by its origin: origin 5
        // gives "Question 4".
        text(name.isEmpty() ? QStringLiteral("Question %1").arg(q.origin - 1) : name, q.origin);
        m_xml.writeEndElement();
        plainText(QStringLiteral("questiontext"), q.text, q.origin);
        m_xml.writeTextElement(QStringLiteral("defaultgrade"), QStringLiteral("1"));
        m_xml.writeTextElement(QStringLiteral("single"), QStringLiteral("true"));
        // The runner turns the answers; on the platform they stay in the order written.
        m_xml.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("0"));
        m_xml.writeTextElement(QStringLiteral("answernumbering"), QStringLiteral("abc"));
        // Moves on only when a wrong answer is written. With right = 1 the order is wrong[0],
        // correct, wrong[1], wrong[2].
        int w = 0;
        for (int k = 0; k < 4; ++k) {
            m_xml.writeStartElement(QStringLiteral("answer"));
            m_xml.writeAttribute(QStringLiteral("fraction"), k == right ? QStringLiteral("100") : QStringLiteral("0"));
            m_xml.writeAttribute(QStringLiteral("format"), QStringLiteral("plain_text"));
            text(k == right ? q.correct : q.wrong[w++], q.origin);
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement();
    }

    void plainText(const QString& element, const QString& value, qint64 origin)
    {
        m_xml.writeStartElement(element);
        m_xml.writeAttribute(QStringLiteral("format"), QStringLiteral("plain_text"));
        text(value, origin);
        m_xml.writeEndElement();
    }

    // <text>; a CR goes as a character reference, or the reader of the document would take it for a LF.
    void text(const QString& value, qint64 origin)
    {
        m_xml.writeStartElement(QStringLiteral("text"));
        QString run;
        bool replaced = false;
        // Goes by whole code points: in UTF-16 a character above U+FFFF is two surrogates, and
        // fitsXml() would turn down both.
        for (char32_t c : value.toUcs4()) {
            if (c == 0xD) {
                // What was gathered has to go out before the reference to keep the order: "a", CR,
                // "b" is written as a&#13;b.
                m_xml.writeCharacters(run);
                run.clear();
                m_xml.writeEntityReference(QStringLiteral("#13"));
            } else if (!fitsXml(c)) {
                run += u'?';
                replaced = true;
            } else {
                run += QString::fromUcs4(&c, 1);
            }
        }
        m_xml.writeCharacters(run);
        m_xml.writeEndElement();
        // A question's text is written twice, as name and as question text, and its answers follow
        // under the same origin; comparing with the last origin noted gives one warning for all of
        // them.
        if (replaced && m_notedControl != origin) {
            m_notes.push_back({Note::Warning, origin,
                               QCoreApplication::translate("MoodleXmlWriter",
                                                           "XML cannot hold control characters; each becomes '?'")});
            m_notedControl = origin;
        }
    }

    QXmlStreamWriter m_xml;
    Notes& m_notes;
    // The origin last warned about; -1 stands for none yet.
    qint64 m_notedControl = -1;
};

} // namespace

QString write(const Quiz& quiz, Notes& notes)
{
    // One warning covers both texts and does not stop the writing.
    if (!quiz.intro.isEmpty() || !quiz.help.isEmpty())
        notes.push_back({Note::Warning, 1,
                         QCoreApplication::translate("MoodleXmlWriter",
                                                     "the introduction and help texts have no place in Moodle XML")});
    // The declaration has to be in the string before the Writer starts, as the Writer only
    // appends.
    QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    Writer(out, notes).write(quiz);
    out += u'\n';
    return out;
}

} // namespace MoodleXml
