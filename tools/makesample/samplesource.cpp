/*
 * Parses the readable source in two passes: the text is first split into key and value entries,
 * then the entries are taken in order to fill the header values and one question at a time. Errors
 * are collected along the way so that a single run reports as many as it can. Records are built
 * only when that list stays empty, so a caller gets either records or errors, not both.
 */
#include "samplesource.h"

#include "ansicodec.h"
#include "numbers.h"
#include "testfile.h"

#include <QRegularExpression>

namespace SampleSource {

namespace {

// The line is that of the key, so an error in a continued value points to where the value began.
struct Entry
{
    QString key;
    QString value;
    int line = 0;
};

struct Question
{
    int line = 0;
    QString text, sound, correct;
    QStringList wrong;
};

// Values and errors pile up in the members, so one object serves one run.
class Parser
{
public:
    explicit Parser(QString sourceName) : m_name(std::move(sourceName)) {}

    Result run(const QString& text)
    {
        const std::vector<Entry> entries = split(text);
        for (const Entry& e : entries)
            take(e);
        // A question is closed by the next "question" key; the last one has none after it and must
        // be closed here.
        finishQuestion();
        if (m_questions.empty())
            error(0, QStringLiteral("there is no question"));
        if (m_questions.size() > size_t(TestFile::MaxQuestions))
            error(0, QStringLiteral("more than %1 questions").arg(TestFile::MaxQuestions));
        if (m_title.isEmpty())
            error(0, QStringLiteral("the title is missing"));
        if (!m_sawFontSize)
            error(0, QStringLiteral("the fontsize is missing"));

        Result result;
        result.errors = m_errors;
        if (!m_errors.isEmpty())
            return result;
        TestRecord header;
        header.setField(1, m_title);
        header.setField(2, m_fontSize);
        header.setField(3, m_intro);
        header.setField(7, m_help);
        header.setField(11, QStringLiteral("1"));
        result.records.push_back(header);
        // Each question becomes one record, numbered from 1 in field 11: the third question, i =
        // 2, stores "3".
        for (size_t i = 0; i < m_questions.size(); ++i) {
            const Question& q = m_questions[i];
            TestRecord r;
            r.setField(1, q.text);
            r.setField(2, q.sound);
            r.setField(3, q.correct);
            r.setField(5, q.wrong[0]);
            r.setField(7, q.wrong[1]);
            r.setField(9, q.wrong[2]);
            // The field is two wide: question 100 is stored as "10".
            r.setField(11, QString::number(i + 1).left(2));
            result.records.push_back(r);
        }
        return result;
    }

private:
    void error(int line, const QString& message)
    {
        m_errors << (line > 0 ? QStringLiteral("%1:%2: %3").arg(m_name).arg(line).arg(message)
                              : QStringLiteral("%1: %2").arg(m_name, message));
    }

    std::vector<Entry> split(const QString& text)
    {
        // The key ends at the first colon, so later colons stay in the value: "Title: Ohm: a law"
        // gives "title" and "Ohm: a law".
        static const QRegularExpression keyLine(QStringLiteral("^([A-Za-z]+)\\s*:\\s?(.*)$"));
        std::vector<Entry> entries;
        // "\r\n" must come first in the pattern, or each Windows line end would count as two and
        // the reported line numbers would be wrong.
        const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
        for (int i = 0; i < lines.size(); ++i) {
            const QString& line = lines[i];
            const int number = i + 1;
            // Tested before continuation, so an indented "#" line is a comment too, and a blank
            // line does not end the value above it. This also ensures that front() below has a
            // character to read.
            if (line.trimmed().isEmpty() || line.trimmed().startsWith(u'#'))
                continue;
            if (line.front().isSpace()) {
                if (entries.empty())
                    error(number, QStringLiteral("a continued line with nothing above it"));
                else
                    entries.back().value += u' ' + line.trimmed();
                continue;
            }
            const QRegularExpressionMatch m = keyLine.match(line);
            if (!m.hasMatch()) {
                error(number, QStringLiteral("expected \"key: value\""));
                continue;
            }
            entries.push_back({m.captured(1).toLower(), m.captured(2).trimmed(), number});
        }
        return entries;
    }

    // The width is compared with the encoded bytes, since those are what a record stores. A value
    // exactly as wide as the field fits. On failure the error is already recorded and the caller
    // just leaves the value out.
    bool fits(const Entry& e, int field)
    {
        bool unencodable = false;
        const QByteArray bytes = AnsiCodec::encode(e.value, &unencodable);
        if (unencodable) {
            error(e.line, QStringLiteral("%1 holds characters that code page 1252 cannot store").arg(e.key));
            return false;
        }
        if (bytes.size() > TestRecord::fieldWidth(field)) {
            error(e.line, QStringLiteral("%1 is %2 characters long; at most %3 fit")
                              .arg(e.key)
                              .arg(bytes.size())
                              .arg(TestRecord::fieldWidth(field)));
            return false;
        }
        return true;
    }

    void setHeader(const Entry& e, QString& value, int field, bool& seen)
    {
        if (seen)
            error(e.line, QStringLiteral("%1 is given twice").arg(e.key));
        // Set even when the value does not fit, so an overlong fontsize is not also reported as
        // missing.
        seen = true;
        if (fits(e, field))
            value = e.value;
    }

    // The first "question" key ends the header for good: from then on "title" or "help" is an
    // unknown key.
    void take(const Entry& e)
    {
        if (e.key == u"question") {
            // The open question must be stored before m_current is overwritten.
            finishQuestion();
            m_current = Question{};
            m_current.line = e.line;
            m_inQuestion = true;
            if (e.value.isEmpty())
                error(e.line, QStringLiteral("the question is empty"));
            if (fits(e, 1))
                m_current.text = e.value;
            return;
        }
        if (!m_inQuestion) {
            if (e.key == u"title")
                setHeader(e, m_title, 1, m_sawTitle);
            else if (e.key == u"fontsize") {
                setHeader(e, m_fontSize, 2, m_sawFontSize);
                if (!Numbers::toInt16(e.value))
                    error(e.line, QStringLiteral("the fontsize must be a whole number such as 20"));
            } else if (e.key == u"intro")
                setHeader(e, m_intro, 3, m_sawIntro);
            else if (e.key == u"help")
                setHeader(e, m_help, 7, m_sawHelp);
            else
                error(e.line, QStringLiteral("unknown key \"%1\" before the first question").arg(e.key));
            return;
        }
        if (e.key == u"sound") {
            // The name goes into a media command unchanged: one word, no folder.
            static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_.-]*$"));
            if (!plainName.match(e.value).hasMatch())
                error(e.line, QStringLiteral("a sound file name is one word of letters, digits, '.', '_' or '-'"));
            else if (fits(e, 2))
                m_current.sound = e.value;
        } else if (e.key == u"correct") {
            if (!m_current.correct.isEmpty())
                error(e.line, QStringLiteral("a second correct answer"));
            if (fits(e, 3))
                m_current.correct = e.value;
        } else if (e.key == u"wrong") {
            // The list never grows past three. An answer that does not fit is not added, so
            // finishQuestion() will also report the question as short of answers. All three are
            // measured against field 5, though they are stored in 5, 7 and 9.
            if (m_current.wrong.size() == 3)
                error(e.line, QStringLiteral("a fourth wrong answer"));
            else if (fits(e, 5))
                m_current.wrong << e.value;
        } else {
            error(e.line, QStringLiteral("unknown key \"%1\" in a question").arg(e.key));
        }
    }

    // Checks and stores the open question. Without one it does nothing, so it can be called at the
    // first "question" key and for a source that has no questions.
    void finishQuestion()
    {
        if (!m_inQuestion)
            return;
        if (m_current.correct.isEmpty())
            error(m_current.line, QStringLiteral("the question has no correct answer"));
        if (m_current.wrong.size() != 3)
            error(m_current.line,
                  QStringLiteral("the question needs three wrong answers, not %1").arg(m_current.wrong.size()));
        // Padding follows the count check so that the message gives the real number. Every stored
        // question then has the three entries that run() reads by index.
        while (m_current.wrong.size() < 3)
            m_current.wrong << QString();
        m_questions.push_back(m_current);
        m_inQuestion = false;
    }

    QString m_name;
    QStringList m_errors;
    QString m_title, m_fontSize, m_intro, m_help;
    bool m_sawTitle = false, m_sawFontSize = false, m_sawIntro = false, m_sawHelp = false;
    std::vector<Question> m_questions;
    // Holds meaningful data only while m_inQuestion is true; finishQuestion() copies it into
    // m_questions.
    Question m_current;
    bool m_inQuestion = false;
};

} // namespace

Result parse(const QString& text, const QString& sourceName)
{
    return Parser(sourceName).run(text);
}

} // namespace SampleSource
