// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records.h"

#include "answercheck.h"
#include "recordreader.h"
#include "testfile.h"

#include <QCoreApplication>

namespace Records {

namespace {

using F = TestRecord::Field;

// The texts of which the code page cannot hold the most: the first of them, how many, and every character
// the code page lacks in them, to tell which code page they were written for.
struct Unstorable
{
    qint64 origin = 0;
    QString first;
    int texts = 0;
    QString characters;
};

// Stores text in field f, noting first what the field cannot hold.
void put(TestRecord& record, qint64 k, int field, const QString& text, qint64 origin, const CodePage& codePage,
         Notes& notes, Unstorable& unstorable)
{
    const QString where = fieldWhere(k, field);
    QStringList lost;
    const QByteArray bytes = codePage.encode(text, -1, &lost);
    qsizetype lostCount = 0;
    for (const QString& c : lost)
        lostCount += text.count(c) * c.toUcs4().size();
    qsizetype visible = 0;
    for (char32_t c : text.toUcs4())
        visible += !QChar::isSpace(c);
    // A symbol or two on their own ("Ω" for an answer) still leave a test that reads.
    if (visible >= 4 && lostCount * 2 > visible) {
        if (unstorable.texts++ == 0) {
            unstorable.origin = origin;
            unstorable.first =
                QCoreApplication::translate("Records", "%1: code page %2 cannot hold most of the text ('%3'%4)")
                    .arg(where, codePage.title(), lost.mid(0, 10).join(QStringLiteral("', '")),
                         lost.size() > 10 ? QStringLiteral(", ...") : QString());
        }
        unstorable.characters += lost.join(QString());
    }
    if (!lost.isEmpty())
        notes.push_back({Note::Warning, origin,
                         QCoreApplication::translate("Records", "%1: %2; each becomes '?'")
                             .arg(where, cannotHold(codePage, lost))});
    const qsizetype width = TestRecord::fieldWidth(field);
    if (bytes.size() > width) {
        const QString kept = codePage.decode(codePage.encode(text, width)).right(20);
        // One byte a character in the one-byte code pages; the others count bytes.
        notes.push_back({Note::Warning, origin,
                         codePage.isDoubleByte()
                             ? QCoreApplication::translate(
                                   "Records", "%1 is %2 bytes long in code page %3; only the first %4 bytes are "
                                              "kept, up to '...%5'")
                                   .arg(where)
                                   .arg(bytes.size())
                                   .arg(codePage.number())
                                   .arg(width)
                                   .arg(kept)
                             : QCoreApplication::translate(
                                   "Records", "%1 is %2 characters long; only the first %3 are kept, up to '...%4'")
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
        const QString text = f.sameAs ? QCoreApplication::translate("Records", "%1 is the same as %2: '%3'")
                                            .arg(name, TestFile::fieldName(k, f.sameAs), f.text)
                                      //: %1 is the name of a field, as in "Wrong Ans2. is empty".
                                      : QCoreApplication::translate("Records", "%1 is empty").arg(name);
        notes.push_back({Note::Warning, q.origin, text});
    }
}

// The code page that holds the most of the characters; among equals, a one-byte one (its fields hold twice
// as much), then the one whose script they most likely are.
std::optional<CodePage> likelyCodePage(QStringView characters)
{
    QList<int> order;
    for (int n : CodePage::supportedNumbers()) {
        if (!CodePage::fromNumber(n)->isDoubleByte())
            order.append(n);
    }
    // Hanzi are in all four and kana in 932 and 936: Chinese in traditional characters is 950's, with kana
    // it is Japanese, and 936 is the one for what only it holds.
    order << 950 << 932 << 949 << 936;
    std::optional<CodePage> best;
    qsizetype most = 0;
    const QList<uint> all = characters.toUcs4();
    for (int n : order) {
        const auto page = CodePage::fromNumber(n);
        if (!page || !page->isAvailable())
            continue;
        const QStringList lacks = page->unencodable(characters);
        qsizetype held = 0;
        for (uint c : all)
            held += !lacks.contains(QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1));
        if (held > most) {
            most = held;
            best = page;
        }
    }
    return best;
}

} // namespace

QString fieldWhere(qint64 record, int field)
{
    //: %1 is the name of a field of the first record, as in "Title of the header".
    return record == 1
               ? QCoreApplication::translate("Records", "%1 of the header").arg(TestFile::fieldName(record, field))
               : TestFile::fieldName(record, field);
}

QString cannotHold(const CodePage& codePage, const QStringList& characters)
{
    return QCoreApplication::translate("Records", "code page %1 cannot hold %2")
        .arg(codePage.title(), u'\'' + characters.join(QStringLiteral("', '")) + u'\'');
}

QString questionNumber(qint64 record)
{
    return QString::number(record - 1).left(2);
}

std::optional<std::vector<TestRecord>> fromQuiz(const Quiz& quiz, const CodePage& codePage, Notes& notes)
{
    if (quiz.questions.size() > std::size_t(TestFile::MaxQuestions)) {
        notes.push_back(
            {Note::Error, 0,
             QCoreApplication::translate("Records", "%1 questions: a test file that the runner loads holds at most %2; "
                                                    "split the questions into several files")
                 .arg(quiz.questions.size())
                 .arg(TestFile::MaxQuestions)});
        return std::nullopt;
    }
    std::vector<TestRecord> records;
    records.reserve(quiz.questions.size() + 1);
    Notes own;
    Unstorable unstorable;
    TestRecord header;
    put(header, 1, F::Title, quiz.title, 0, codePage, own, unstorable);
    put(header, 1, F::FontSize, quiz.fontSize, 0, codePage, own, unstorable);
    put(header, 1, F::Intro, quiz.intro, 0, codePage, own, unstorable);
    put(header, 1, F::Help, quiz.help, 0, codePage, own, unstorable);
    header.setField(F::RecordMark, QStringLiteral("1"), codePage);
    records.push_back(header);
    for (const Question& q : quiz.questions) {
        const qint64 k = qint64(records.size()) + 1;
        TestRecord r;
        put(r, k, F::Question, q.text, q.origin, codePage, own, unstorable);
        put(r, k, F::Sound, q.sound, q.origin, codePage, own, unstorable);
        put(r, k, F::Correct, q.correct, q.origin, codePage, own, unstorable);
        for (int w = 0; w < 3; ++w)
            put(r, k, F::answer(1 + w), q.wrong[w], q.origin, codePage, own, unstorable);
        r.setField(F::QuestionNumber, questionNumber(k), codePage);
        noteAnswers(q, k, own);
        records.push_back(r);
    }
    // Texts made mostly of '?' are no test: most likely the questions were written for another code page.
    if (unstorable.texts > 0) {
        QString text = unstorable.first;
        if (unstorable.texts > 1)
            text += QCoreApplication::translate("Records", ", nor of %1 more").arg(unstorable.texts - 1);
        const auto likely = likelyCodePage(unstorable.characters);
        text += likely ? QCoreApplication::translate(
                             "Records", "; the texts are most likely written for code page %1: give --codepage %2")
                             .arg(likely->title())
                             .arg(likely->number())
                       : QCoreApplication::translate("Records", "; no code page of a test file holds them");
        notes.push_back({Note::Error, unstorable.origin, text});
        return std::nullopt;
    }
    notes.insert(notes.end(), own.begin(), own.end());
    return records;
}

std::optional<Quiz> toQuiz(FileSystem& files, const QString& path, const CodePage& codePage, Notes& notes,
                           QString* error)
{
    auto failed = [&](const QString& why) {
        if (error)
            *error = path + QStringLiteral(": ") + why;
        return std::nullopt;
    };
    RecordReader reader(files, path);
    if (!reader.isOpen())
        return failed(reader.openProblem());
    const qint64 records = reader.records();
    if (records < 1)
        return failed(reader.tooShort());
    if (reader.tooLarge())
        return failed(reader.tooMany());
    if (reader.trailingBytes())
        notes.push_back({Note::Warning, 0, reader.notWhole()});

    Quiz quiz;
    TestRecord r;
    qint64 broken = 0; // texts, after the first
    qint64 foreign = 0;
    // Bytes read in the wrong code page give other letters, not '?': the only signs are bytes that are no
    // character at all, and texts of Latin letters that are mostly accented.
    auto look = [&](qint64 k, int f) {
        bool bad = false;
        const QString text = codePage.decode(r.rawField(f), &bad);
        if (bad && broken++ == 0)
            notes.push_back({Note::Warning, k,
                             QCoreApplication::translate(
                                 "Records", "%1: holds bytes that are no character in code page %2; is the file in "
                                            "another code page? Then give --codepage")
                                 .arg(TestFile::fieldName(k, f), codePage.title())});
        if (bad || codePage.script() != CodePage::Script::Latin)
            return;
        qsizetype letters = 0;
        qsizetype accented = 0;
        for (QChar c : text) {
            letters += c.isLetter();
            accented += c.isLetter() && c.unicode() >= 0x80;
        }
        // Short words can be mostly accented in their own language ("Łódź", "Işık"); sentences are not.
        if (letters >= 8 && accented * 2 > letters && foreign++ == 0)
            notes.push_back({Note::Warning, k,
                             QCoreApplication::translate(
                                 "Records", "%1: most of its letters are accented ('%2'), as the letters of a test "
                                            "written in another code page are when read in code page %3; then give "
                                            "--codepage")
                                 .arg(TestFile::fieldName(k, f), text.trimmed().left(20), codePage.title())});
    };
    for (qint64 k = 1; k <= records; ++k) {
        if (!reader.next(r))
            return failed(
                QCoreApplication::translate("Records", "record %1 cannot be read: %2").arg(k).arg(reader.problem()));
        for (int f = 1; f < TestRecord::FieldCount; ++f)
            look(k, f);
        if (k == 1) {
            quiz.title = r.field(F::Title, codePage);
            quiz.fontSize = r.field(F::FontSize, codePage);
            quiz.intro = r.field(F::Intro, codePage);
            quiz.help = r.field(F::Help, codePage);
            continue;
        }
        if (r == TestRecord()) {
            notes.push_back({Note::Skipped, k, QCoreApplication::translate("Records", "the record is blank")});
            continue;
        }
        Question q;
        q.origin = k;
        q.text = r.field(F::Question, codePage);
        q.sound = r.field(F::Sound, codePage);
        q.correct = r.field(F::Correct, codePage);
        q.wrong = {r.field(F::Wrong1, codePage), r.field(F::Wrong2, codePage), r.field(F::Wrong3, codePage)};
        quiz.questions.push_back(std::move(q));
    }
    if (broken > 1)
        notes.push_back(
            {Note::Warning, 0,
             QCoreApplication::translate("Records", "%1 more texts hold bytes that are no character in code page %2")
                 .arg(broken - 1)
                 .arg(codePage.title())});
    if (foreign > 1)
        notes.push_back(
            {Note::Warning, 0,
             QCoreApplication::translate("Records", "%1 more texts are mostly accented letters").arg(foreign - 1)});
    if (quiz.questions.empty())
        notes.push_back({Note::Warning, 0, QCoreApplication::translate("Records", "the file holds no questions")});
    return quiz;
}

} // namespace Records
