// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "convert.h"

#include "filesystem.h"
#include "recordreader.h"
#include "records.h"
#include "testfile.h"
#include "testrecord.h"
#include "textinput.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <array>

namespace Convert {

// Converts question files in text formats to test files of fixed-length records and back, and
// rewrites test files from one code page into another. importFile, exportFile and transcodeFile
// run in the same order: refuse an output that is the input, read, convert in memory, and write
// last through writeSafely, so a refusal leaves the output file untouched. Notes gather in the
// Outcome on the way, and failure() carries them over where they still explain the refusal.
// readText and writeText find the format's functions with entryOf and hand the delimiter to
// whichever format it is.
std::vector<Question> readText(QStringView text, Format format, Notes& notes, QChar delimiter)
{
    return entryOf(format).read(text, notes, delimiter);
}

QString writeText(const Quiz& quiz, Format format, Notes& notes, QChar delimiter)
{
    return entryOf(format).write(quiz, notes, delimiter);
}

bool writeSafely(FileSystem& files, const QString& path, QByteArrayView bytes, QString* error)
{
    // The call answers 0 when the file was written; any other number is the error that
    // fileErrorText puts into words. error may be null when the caller needs no message.
    if (const int err = files.replaceSmallFile(path, bytes, ReplaceRule::UserFile)) {
        if (error)
            *error = QCoreApplication::translate("Convert", "%1: cannot be written: %2").arg(path, fileErrorText(err));
        return false;
    }
    return true;
}

namespace {

// Starts from a fresh Outcome, so a count or text gathered so far is dropped, and so are the notes
// unless the caller moves them in.
Outcome failure(Status status, const QString& error, Notes notes = {})
{
    Outcome o;
    o.status = status;
    o.error = error;
    o.notes = std::move(notes);
    return o;
}

bool overwritesInput(FileSystem& files, const QString& input, const QString& output, const Options& options,
                     Outcome& outcome)
{
    // outcome is filled only when the answer is true, and the caller then returns it as it is.
    // With --force the files are not even compared.
    if (options.force || !files.sameFile(input, output))
        return false;
    outcome =
        failure(OutputFailed,
                QCoreApplication::translate("Convert", "%1: the output is the input file; give another output file, "
                                                       "or --force to replace the input")
                    .arg(output));
    return true;
}

} // namespace

Outcome importFile(const QString& input, Format format, const Options& options, const QString& output,
                   FileSystem& files)
{
    Outcome outcome;
    if (overwritesInput(files, input, output, options, outcome))
        return outcome;
    QString error;
    const auto text = TextInput::readFile(files, input, &error);
    if (!text)
        return failure(InputFailed, error);

    Quiz quiz;
    // Only the last extension is taken off: "week.3.gift" gives the title "week.3". A title given
    // as an empty text is kept empty, since the file name stands in only when there was no title
    // option.
    quiz.title = options.title.value_or(QFileInfo(input).completeBaseName());
    quiz.fontSize = options.fontSize;
    quiz.intro = options.intro;
    quiz.help = options.help;
    quiz.questions = readText(*text, format, outcome.notes, options.delimiter);
    // A document that cannot be read is the input's failure; what was noted before it no longer matters.
    for (const Note& n : outcome.notes) {
        // The first error note becomes the message itself, which is why the notes are not passed
        // along here.
        if (n.kind == Note::Error)
            return failure(InputFailed,
                           QCoreApplication::translate("Convert", "%1: %2; nothing was written").arg(input, n.text));
    }
    outcome.questions = qint64(quiz.questions.size());
    // The notes go with the refusal, because they hold what the reader had to say about the
    // questions it met.
    if (quiz.questions.empty())
        return failure(
            Refused,
            QCoreApplication::translate("Convert", "%1: no question fits a test; nothing was written").arg(input),
            std::move(outcome.notes));
    // The message below gives no reason of its own, so the notes that fromQuiz was given to add to
    // must reach the caller.
    const auto records = Records::fromQuiz(quiz, options.codePage, outcome.notes);
    if (!records)
        return failure(Refused, QCoreApplication::translate("Convert", "%1: nothing was written").arg(input),
                       std::move(outcome.notes));
    QByteArray bytes;
    // A test file is its records one after another with nothing between them, so this is the exact
    // size.
    bytes.reserve(qsizetype(records->size()) * TestRecord::RecordLength);
    for (const TestRecord& r : *records)
        bytes.append(r.bytes());
    if (!writeSafely(files, output, bytes, &error))
        return failure(OutputFailed, error, std::move(outcome.notes));
    return outcome;
}

Outcome exportFile(const QString& input, Format format, const Options& options, const QString& output,
                   FileSystem& files)
{
    Outcome outcome;
    // An empty name and "-" both mean standard output, which can never be the input file, so the
    // comparison is skipped for them.
    const bool toStandardOutput = output.isEmpty() || output == u"-";
    if (!toStandardOutput && overwritesInput(files, input, output, options, outcome))
        return outcome;
    QString error;
    const auto quiz = Records::toQuiz(files, input, options.codePage, outcome.notes, &error);
    if (!quiz)
        return failure(InputFailed, error, std::move(outcome.notes));
    // The platform takes an empty answer as it is; the teacher should know before a learner meets it.
    for (const Question& q : quiz->questions) {
        using F = TestRecord::Field;
        // Each text is paired with its field number so that the warning can name the field. The
        // pointers lead into the quiz, which stays unchanged while they are used.
        const std::array<std::pair<int, const QString*>, 5> texts = {{{F::Question, &q.text},
                                                                      {F::Correct, &q.correct},
                                                                      {F::Wrong1, &q.wrong[0]},
                                                                      {F::Wrong2, &q.wrong[1]},
                                                                      {F::Wrong3, &q.wrong[2]}}};
        for (const auto& [field, text] : texts) {
            // A format that leaves out a question without text says so itself.
            if (text->isEmpty() && !(field == F::Question && entryOf(format).dropsQuestionWithout))
                outcome.notes.push_back({Note::Warning, q.origin,
                                         QCoreApplication::translate("Convert", "%1 is empty, and is exported so")
                                             .arg(TestFile::fieldName(q.origin, field))});
        }
    }
    // The position is kept as a count because writeText appends to the notes, which could
    // invalidate an iterator. Counting starts here so that skipped notes from reading the test
    // file are not subtracted as well.
    const std::size_t before = outcome.notes.size();
    QByteArray bytes = writeText(*quiz, format, outcome.notes, options.delimiter).toUtf8();
    // This relies on the writer adding one skipped note for each question it leaves out. With 40
    // questions and 3 such notes, 37 are reported as exported; a writer that noted one question
    // twice would make the number too low.
    const auto left = std::count_if(outcome.notes.begin() + before, outcome.notes.end(),
                                    [](const Note& n) { return n.kind == Note::Skipped; });
    outcome.questions = qint64(quiz->questions.size()) - left;
    // Spreadsheet programs take a CSV file for the local ANSI code page unless it starts with a byte order mark.
    if (toStandardOutput) {
        // The caller gets the bytes to print without a byte order mark, which is added below only
        // for a file.
        outcome.text = bytes;
        return outcome;
    }
    if (entryOf(format).byteOrderMark)
        bytes.prepend("\xEF\xBB\xBF");
    if (!writeSafely(files, output, bytes, &error))
        return failure(OutputFailed, error, std::move(outcome.notes));
    return outcome;
}

Outcome transcodeFile(const QString& input, const CodePage& from, const CodePage& to, bool replace,
                      const Options& options, const QString& output, FileSystem& files)
{
    Outcome outcome;
    if (overwritesInput(files, input, output, options, outcome))
        return outcome;
    RecordReader reader(files, input);
    if (!reader.isOpen())
        return failure(InputFailed, input + QStringLiteral(": ") + reader.openProblem());
    // A file without a single record is refused before the loop, so the count of questions at the
    // end cannot fall below zero.
    const qint64 records = reader.records();
    if (records < 1)
        return failure(InputFailed, input + QStringLiteral(": ") + reader.tooShort());
    if (reader.tooLarge())
        return failure(InputFailed, input + QStringLiteral(": ") + reader.tooMany());
    // Bytes left over after the last whole record bring a warning, not a refusal. They do not
    // reach the output, as the loop appends one record for each that it reads.
    if (reader.trailingBytes())
        outcome.notes.push_back({Note::Warning, 0, reader.notWhole()});

    // The loop does not stop at the first bad text but remembers in these flags what kinds of
    // trouble it met, so one run names every field concerned. The decision to refuse comes after
    // it.
    bool lostOne = false;
    bool tooLong = false;
    bool brokenOne = false;
    QByteArray rewritten;
    rewritten.reserve(records * TestRecord::RecordLength);
    TestRecord source;
    for (qint64 k = 1; k <= records; ++k) {
        if (!reader.next(source))
            return failure(
                InputFailed,
                QCoreApplication::translate("Convert", "%1: cannot be read: %2").arg(input, reader.problem()),
                std::move(outcome.notes));
        TestRecord target;
        for (int f = 1; f <= TestRecord::FieldCount; ++f) {
            // Blanks before a text are part of it; the padding after it is not.
            QByteArrayView stored = source.rawField(f);
            // Padding left in place would be counted in the encoded length below and carried along
            // as text. "  Paris   " becomes "  Paris", and a field of blanks becomes empty.
            while (!stored.isEmpty() && stored.back() == ' ')
                stored.chop(1);
            const QString name = TestFile::fieldName(k, f);
            bool broken = false;
            const QString text = from.decode(stored, &broken);
            if (broken) {
                outcome.notes.push_back(
                    {Note::Error, k,
                     QCoreApplication::translate("Convert", "%1: holds bytes that are no character in code page %2")
                         .arg(name, from.title())});
                // The field stays unset in target, which does no harm because this flag keeps the
                // records from being written.
                brokenOne = true;
                continue;
            }
            QStringList lost;
            // Encoding without a width limit gives the full length, which is needed to tell
            // whether the text fits. lost receives the characters that the new code page does not
            // have.
            const QByteArray encoded = to.encode(text, -1, &lost);
            if (!lost.isEmpty()) {
                outcome.notes.push_back(
                    {replace ? Note::Warning : Note::Error, k,
                     QStringLiteral("%1: %2%3")
                         .arg(name, Records::cannotHold(to, lost),
                              replace ? QCoreApplication::translate("Convert", "; each becomes '?'") : QString())});
                // With --replace the loss is just a warning. Either way the same text goes on to
                // the length check, so a field with both troubles gets a note for each.
                lostOne = lostOne || !replace;
            }
            // The width counts bytes, not characters, so a text can outgrow its field by changing
            // code page: 30 Cyrillic letters take 30 bytes in 1251 but 60 in 932, which is 10 too
            // many for a field of 50.
            const int width = TestRecord::fieldWidth(f);
            // Encoding again to the width and decoding the result shows the text as it will be
            // kept, and its last 20 characters tell the user where it ends. That text is filled in
            // last, so a "%1" inside it is not taken for a placeholder.
            if (encoded.size() > width && options.cut)
                outcome.notes.push_back(
                    {Note::Warning, k,
                     QCoreApplication::translate("Convert", "%1 is %2 bytes long in code page %3; only the first %4 "
                                                            "bytes are kept, up to '...%5'")
                         .arg(name)
                         .arg(encoded.size())
                         .arg(to.number())
                         .arg(width)
                         .arg(to.decode(to.encode(text, width)).right(20))});
            if (encoded.size() > width && !options.cut) {
                outcome.notes.push_back({Note::Error, k,
                                         QCoreApplication::translate(
                                             "Convert", "%1 is %2 bytes long in code page %3, and its field holds %4")
                                             .arg(name)
                                             .arg(encoded.size())
                                             .arg(to.title())
                                             .arg(width)});
                tooLong = true;
            }
            // The whole text is handed over, so fitting it to the field and replacing characters
            // is left to setField. It also runs after an error was noted; that record is then
            // thrown away with the others.
            target.setField(f, text, to);
        }
        rewritten.append(target.bytes());
    }
    // The first record is not a question: a file of 41 records holds 40.
    outcome.questions = records - 1;
    // This comes before the advice on --replace and --cut, since neither helps when the source
    // code page is wrong, and the other notes may then be about misread text.
    if (brokenOne)
        return failure(Refused,
                       QCoreApplication::translate("Convert", "%1: nothing was written; is the file in code page %2?")
                           .arg(input, from.title()),
                       std::move(outcome.notes));
    // Each trouble that an option can settle adds its hint, and a file with both gets the two
    // joined by "; ".
    QStringList ways;
    if (lostOne)
        ways << QCoreApplication::translate("Convert",
                                            "--replace writes '?' for each character that code page %1 cannot hold")
                    .arg(to.title());
    if (tooLong)
        ways << QCoreApplication::translate("Convert",
                                            "--cut keeps of each text that is too long as much as its field holds");
    // Every error noted in the loop has set one of the three flags, so past this point the notes
    // hold warnings only and all fields of all records have been set.
    if (!ways.isEmpty())
        return failure(Refused,
                       QCoreApplication::translate("Convert", "%1: nothing was written; %2")
                           .arg(input, ways.join(QStringLiteral("; "))),
                       std::move(outcome.notes));
    QString error;
    if (!writeSafely(files, output, rewritten, &error))
        return failure(OutputFailed, error, std::move(outcome.notes));
    return outcome;
}

} // namespace Convert
