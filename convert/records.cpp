#include "records.h"

#include "answercheck.h"
#include "localfile.h"
#include "testfile.h"

#include <QFile>
#include <QSet>

namespace Records {

namespace {

// Stores text in field f, noting first what the field cannot hold.
void put(TestRecord& record, qint64 k, int field, const QString& text, qint64 origin, const CodePage& codePage,
         Notes& notes)
{
    const QString where = fieldWhere(k, field);
    QStringList lost;
    const QByteArray bytes = codePage.encode(text, -1, &lost);
    if (!lost.isEmpty())
        notes.push_back(
            {Note::Warning, origin, QStringLiteral("%1: %2; each becomes '?'").arg(where, cannotHold(codePage, lost))});
    const qsizetype width = TestRecord::fieldWidth(field);
    if (bytes.size() > width) {
        const QString kept = codePage.decode(codePage.encode(text, width)).right(20);
        // One byte a character in the one-byte code pages; the others count bytes.
        notes.push_back({Note::Warning, origin,
                         codePage.isDoubleByte()
                             ? QStringLiteral("%1 is %2 bytes long in code page %3; only the first %4 bytes are "
                                              "kept, up to '...%5'")
                                   .arg(where)
                                   .arg(bytes.size())
                                   .arg(codePage.number())
                                   .arg(width)
                                   .arg(kept)
                             : QStringLiteral("%1 is %2 characters long; only the first %3 are kept, up to '...%4'")
                                   .arg(where)
                                   .arg(bytes.size())
                                   .arg(width)
                                   .arg(kept)});
    }
    record.setField(field, text, codePage);
}

void noteAnswers(const Question& q, qint64 k, Notes& notes)
{
    for (const AnswerCheck::Finding& f :
         AnswerCheck::findings(q.text, {q.correct, q.wrong[0], q.wrong[1], q.wrong[2]})) {
        const QString name = TestFile::fieldName(k, f.field);
        const QString text =
            f.sameAs ? QStringLiteral("%1 is the same as %2: '%3'").arg(name, TestFile::fieldName(k, f.sameAs), f.text)
                     : name + QStringLiteral(" is empty");
        notes.push_back({Note::Warning, q.origin, text});
    }
}

} // namespace

QString fieldWhere(qint64 record, int field)
{
    return record == 1 ? TestFile::fieldName(record, field) + QStringLiteral(" of the header")
                       : TestFile::fieldName(record, field);
}

QString cannotHold(const CodePage& codePage, const QStringList& characters)
{
    return QStringLiteral("code page %1 cannot hold %2")
        .arg(codePage.title(), u'\'' + characters.join(QStringLiteral("', '")) + u'\'');
}

QString questionNumber(qint64 record)
{
    return QString::number(record - 1).left(2);
}

std::optional<std::vector<TestRecord>> fromQuiz(const Quiz& quiz, const CodePage& codePage, Notes& notes)
{
    if (quiz.questions.size() > std::size_t(TestFile::MaxQuestions)) {
        notes.push_back({Note::Error, 0,
                         QStringLiteral("%1 questions: a test file that the runner loads holds at most %2; "
                                        "split the questions into several files")
                             .arg(quiz.questions.size())
                             .arg(TestFile::MaxQuestions)});
        return std::nullopt;
    }
    std::vector<TestRecord> records;
    records.reserve(quiz.questions.size() + 1);
    TestRecord header;
    put(header, 1, 1, quiz.title, 0, codePage, notes);
    put(header, 1, 2, quiz.fontSize, 0, codePage, notes);
    put(header, 1, 3, quiz.intro, 0, codePage, notes);
    put(header, 1, 7, quiz.help, 0, codePage, notes);
    header.setField(11, QStringLiteral("1"), codePage);
    records.push_back(header);
    for (const Question& q : quiz.questions) {
        const qint64 k = qint64(records.size()) + 1;
        TestRecord r;
        put(r, k, 1, q.text, q.origin, codePage, notes);
        put(r, k, 2, q.sound, q.origin, codePage, notes);
        put(r, k, 3, q.correct, q.origin, codePage, notes);
        for (int w = 0; w < 3; ++w)
            put(r, k, 5 + 2 * w, q.wrong[w], q.origin, codePage, notes);
        r.setField(11, questionNumber(k), codePage);
        noteAnswers(q, k, notes);
        records.push_back(r);
    }
    return records;
}

bool openForReading(QFile& file, const QString& path, QString* error)
{
    QString why;
    if (LocalFile::openRegular(file, path, &why))
        return true;
    if (error)
        *error = path + QStringLiteral(": ") + why;
    return false;
}

std::optional<Quiz> toQuiz(const QString& path, const CodePage& codePage, Notes& notes, QString* error)
{
    auto failed = [&](const QString& why) {
        if (error)
            *error = path + QStringLiteral(": ") + why;
        return std::nullopt;
    };
    QFile file;
    if (!openForReading(file, path, error))
        return std::nullopt;
    const qint64 records = TestRecord::recordsIn(file.size());
    if (records < 1)
        return failed(QStringLiteral("%1 bytes: too short for a test file, which holds records of %2 bytes")
                          .arg(file.size())
                          .arg(TestRecord::RecordLength));
    if (const qint64 rest = file.size() - records * TestRecord::RecordLength)
        notes.push_back(
            {Note::Warning, 0, QStringLiteral("the last %1 bytes are not a whole record and are left out").arg(rest)});

    Quiz quiz;
    TestRecord r;
    for (qint64 k = 1; k <= records; ++k) {
        if (!r.read(file, k))
            return failed(QStringLiteral("record %1 cannot be read: %2").arg(k).arg(file.errorString()));
        if (k == 1) {
            quiz.title = r.field(1, codePage);
            quiz.fontSize = r.field(2, codePage);
            quiz.intro = r.field(3, codePage);
            quiz.help = r.field(7, codePage);
            continue;
        }
        if (r == TestRecord()) {
            notes.push_back({Note::Skipped, k, QStringLiteral("the record is blank")});
            continue;
        }
        Question q;
        q.origin = k;
        q.text = r.field(1, codePage);
        q.sound = r.field(2, codePage);
        q.correct = r.field(3, codePage);
        q.wrong = {r.field(5, codePage), r.field(7, codePage), r.field(9, codePage)};
        quiz.questions.push_back(std::move(q));
    }
    if (quiz.questions.empty())
        notes.push_back({Note::Warning, 0, QStringLiteral("the file holds no questions")});
    return quiz;
}

} // namespace Records
