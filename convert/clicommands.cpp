// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clicommands.h"

#include "check.h"
#include "convert.h"
#include "dump.h"

#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>

namespace Cli {

namespace {

// Carries out the commands import, export, check, dump and transcode on words already parsed, and
// returns the exit code. convert and transcode check their options first, then make one call into
// Convert, print its notes and end with a summary line. check and dump go through their files one
// after another and keep the highest status met. Converted text, check reports and dumps go to
// out, while notes, errors and the conversion summaries go to err, so that output sent to a pipe
// holds no messages.
void printNotes(QTextStream& err, const QString& file, const QString& unit, Notes notes)
{
    // Reading and record building note in two passes; the reader of the messages goes down the file once.
    std::stable_sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) { return a.origin < b.origin; });
    // The place depends on origin and unit. Origin 0 prints the file name alone; origin 12 prints
    // "a.txt:12: " when unit is empty and "a.txt: record 12: " when unit is "record %1". Sorting
    // put the notes with origin 0 first and kept the order of those at the same place.
    for (const Note& n : notes) {
        //: A note of the converter, after the file's name and place: its kind, then what it says.
        const QString said = n.kind == Note::Warning ? QCoreApplication::translate("Cli", "warning: %1").arg(n.text)
                             //: A question left out of the output, then why.
                             : n.kind == Note::Skipped ? QCoreApplication::translate("Cli", "skipped: %1").arg(n.text)
                                                       : QCoreApplication::translate("Cli", "error: %1").arg(n.text);
        // The file's name and place lead, as a compiler's messages do, for editors that jump to them.
        if (n.origin == 0)
            err << file << ": " << said << '\n';
        else if (unit.isEmpty())
            err << file << ':' << n.origin << ": " << said << '\n';
        else
            err << file << ": " << unit.arg(n.origin) << ": " << said << '\n';
    }
}

// Used for the summary lines, where a count of 0 leaves the part out.
qsizetype countOf(const Notes& notes, Note::Kind kind)
{
    return std::count_if(notes.begin(), notes.end(), [&](const Note& n) { return n.kind == kind; });
}

// Counts in the summary lines, with each language's plural forms (English's from its own catalogue).
QString questionCount(qsizetype n)
{
    return QCoreApplication::translate("Cli", "%n question(s)", nullptr, int(n));
}

QString warningCount(qsizetype n)
{
    return QCoreApplication::translate("Cli", "%n warning(s)", nullptr, int(n));
}

QString errorCount(qsizetype n)
{
    return QCoreApplication::translate("Cli", "%n error(s)", nullptr, int(n));
}

QString skippedCount(qsizetype n)
{
    //: How many questions were left out of the output.
    return QCoreApplication::translate("Cli", "%n skipped", nullptr, int(n));
}

// One more part of a summary line: each language has its own separator.
QString andThen(const QString& summary, const QString& part)
{
    //: A summary line so far, then one more part of it (a count).
    return QCoreApplication::translate("Cli", "%1, %2").arg(summary, part);
}

} // namespace

// Serves both import and export. Every option is checked before Convert is called, so a usage
// error leaves the output file untouched.
int convert(const QString& command, const Parsed& p, const CodePage& codePage, QTextStream& out, QTextStream& err,
            FileSystem& files)
{
    const bool importing = command == u"import";
    if (p.files.size() != 1)
        return usageError(err, QCoreApplication::translate("Cli", "%1 takes one input file").arg(command));
    const QString input = p.files.front();
    auto value = [&](const char* name) { return valueOf(p, name); };
    // Missing and empty are treated alike from here on. For export, either of them or "-" means
    // standard output; import refuses all three.
    const QString output = value("output").value_or(QString());
    if (importing && (output.isEmpty() || output == u"-"))
        return usageError(err, QCoreApplication::translate("Cli", "import needs an output file: -o FILE"));

    // The format to settle is that of the file that is not a test file: the input of an import
    // (--from), the output of an export (--to).
    const char* formatOption = importing ? "from" : "to";
    const QString formatFile = importing ? input : output;
    const auto direction = importing ? Convert::Direction::Read : Convert::Direction::Write;
    const QStringList names = Convert::formatOptions(direction);
    std::optional<Convert::Format> format;
    // A format given by name wins over the file's name, and a wrong one is an error; there is no
    // falling back to the file name.
    if (const auto named = value(formatOption)) {
        format = Convert::formatNamed(*named);
        // Knowing the format is not enough: it must also work in the direction wanted, reading for
        // import and writing for export.
        if (!format || !Convert::goes(*format, direction))
            return usageError(err, QCoreApplication::translate("Cli", "--%1 %2: the formats are %3")
                                       .arg(formatOption, *named, allOf(names)));
    } else {
        // When the file name settles no usable format, the user is asked to name one.
        format = Convert::formatOfFile(formatFile);
        if (!format || !Convert::goes(*format, direction))
            return usageError(
                err,
                QCoreApplication::translate("Cli", "say which format with --%1 %2").arg(formatOption, eitherOf(names)));
    }

    Convert::Options options;
    options.force = p.force;
    options.codePage = codePage;
    // The title stays optional, so that one not given can be told from an empty one. The intro and
    // help texts make no such difference.
    options.title = value("title");
    options.intro = value("intro").value_or(QString());
    options.help = value("help-text").value_or(QString());
    // Stricter than the loading of a test file: a size outside 10 to 60 is refused here, not
    // replaced by 20.
    if (const auto size = value("font-size")) {
        bool ok = false;
        const int points = size->trimmed().toInt(&ok);
        if (!ok || points < TestFile::MinFontSize || points > TestFile::MaxFontSize)
            return usageError(err,
                              QCoreApplication::translate("Cli", "--font-size %1: give a whole number from %2 to %3")
                                  .arg(*size)
                                  .arg(TestFile::MinFontSize)
                                  .arg(TestFile::MaxFontSize));
        // Written anew from the number, so that " 024 " is passed on as "24".
        options.fontSize = QString::number(points);
    }
    if (const auto d = value("delimiter")) {
        const auto c = delimiterNamed(*d);
        if (!c)
            return usageError(err, QCoreApplication::translate(
                                       "Cli", "--delimiter %1: give one character, or tab, comma or semicolon")
                                       .arg(*d));
        options.delimiter = *c;
    }

    // The format was settled above on each path that gets here, so it can be dereferenced.
    const Convert::Outcome o = importing ? Convert::importFile(input, *format, options, output, files)
                                         : Convert::exportFile(input, *format, options, output, files);
    //: Where in a test file a note points: a record and its number.
    printNotes(err, input, importing ? QString() : QCoreApplication::translate("Cli", "record %1"), o.notes);
    // The notes are already printed at this point, so a failed conversion still shows what led up
    // to it.
    if (o.status != Convert::Done) {
        err << "quorrel-convert: " << o.error << '\n';
        return o.status;
    }
    const QString to =
        output.isEmpty() || output == u"-" ? QCoreApplication::translate("Cli", "standard output") : output;
    const qsizetype skipped = countOf(o.notes, Note::Skipped);
    // The %n picks the plural form and is filled in by translate; the %1 is filled in afterwards
    // with the target.
    QString done =
        QCoreApplication::translate("Cli", "%n question(s) written to %1", nullptr, int(o.questions)).arg(to);
    // Parts with a count of 0 are left out: "12 questions written to b.txt, 1 skipped" when there
    // were no warnings.
    if (skipped)
        done = andThen(done, skippedCount(skipped));
    if (const qsizetype warnings = countOf(o.notes, Note::Warning))
        done = andThen(done, warningCount(warnings));
    err << input << ": " << done << '\n';
    // Text that comes back with the outcome goes to out, decoded first because the stream takes
    // characters and not UTF-8 bytes.
    if (!o.text.isEmpty()) {
        out << QString::fromUtf8(o.text);
        out.flush();
    }
    return Convert::Done;
}

// A refused file does not stop the run: each file gets its findings and its verdict, and the exit
// code speaks for all of them.
int check(const QStringList& testFiles, const CodePage& codePage, QTextStream& out, QTextStream& err,
          const QString& programFolder, const QString& startFolder, FileSystem& files)
{
    if (testFiles.isEmpty())
        return usageError(err, QCoreApplication::translate("Cli", "check takes one or more test files"));
    int status = Convert::Done;
    for (const QString& file : testFiles) {
        const Check::Report report = Check::run(files, file, codePage, programFolder, startFolder);
        qsizetype refusals = 0;
        for (const Check::Finding& f : report.findings) {
            out << file << ": " << Check::describe(f) << '\n';
            // Adds 1 for a refusal and 0 for a warning. What is left of the findings after the
            // loop is therefore the number of warnings.
            refusals += f.refusal;
        }
        const qsizetype warnings = qsizetype(report.findings.size()) - refusals;
        if (report.accepted) {
            //: After a file name, before the number of questions and warnings.
            out << file << QCoreApplication::translate("Cli", ": the runner accepts it: ")
                << andThen(questionCount(report.questions), warningCount(warnings)) << '\n';
        } else {
            out << file << QCoreApplication::translate("Cli", ": the runner refuses it: ")
                << andThen(errorCount(refusals), warningCount(warnings)) << '\n';
            // The higher status is kept, so an accepted file later in the list cannot hide an
            // earlier refusal.
            status = std::max(status, int(report.opened ? Convert::Refused : Convert::InputFailed));
        }
    }
    return status;
}

// Goes on to the next file after a refusal or a failure, as check does, and returns the highest
// status met.
int dump(const QStringList& testFiles, const CodePage& codePage, QTextStream& out, QTextStream& err, FileSystem& files)
{
    if (testFiles.isEmpty())
        return usageError(err, QCoreApplication::translate("Cli", "dump takes one or more test files"));
    int status = Convert::Done;
    for (const QString& file : testFiles) {
        switch (Dump::run(files, file, codePage, out, err)) {
        case Dump::Shown::All:
            break;
        case Dump::Shown::Refused:
            status = std::max(status, int(Convert::Refused));
            break;
        case Dump::Shown::Failed:
            status = std::max(status, int(Convert::InputFailed));
            break;
        }
        // Flushed file by file, so that each dump is handed on before the next file is read.
        out.flush();
    }
    return status;
}

// Rewrites one test file from one code page to another. The result goes to a named file only;
// standard output is refused like a missing name.
int transcode(const Parsed& p, QTextStream& err, FileSystem& files)
{
    if (p.files.size() != 1)
        return usageError(err, QCoreApplication::translate("Cli", "transcode takes one test file"));
    const QString input = p.files.front();
    const QString output = valueOf(p, "output").value_or(QString());
    if (output.isEmpty() || output == u"-")
        return usageError(err, QCoreApplication::translate("Cli", "transcode needs an output file: -o FILE"));
    // pages[i] belongs to names[i]: 0 is the code page the file is in, 1 the one it is to have.
    std::optional<CodePage> pages[2];
    const char* names[2] = {"from", "to"};
    for (int i = 0; i < 2; ++i) {
        const auto given = valueOf(p, names[i]);
        // Both are required. Neither falls back to the installation's code page, so the user
        // states what the bytes are taken for.
        if (!given)
            return usageError(
                err, QCoreApplication::translate("Cli", "transcode needs --from N and --to M, the code pages: %1")
                         .arg(CodePage::supportedList()));
        pages[i] = codePageNamed(*given);
        if (!pages[i])
            return usageError(err, unknownCodePage(QStringLiteral("--") + QString::fromLatin1(names[i]), *given));
    }
    // Only force and cut are filled in; the other options keep the values they start with.
    Convert::Options options;
    options.force = p.force;
    options.cut = p.cut;
    // Each pass of the loop either set its page or returned, so both hold a value here.
    const Convert::Outcome o = Convert::transcodeFile(input, *pages[0], *pages[1], p.replace, options, output, files);
    //: Where in a test file a note points: a record and its number.
    printNotes(err, input, QCoreApplication::translate("Cli", "record %1"), o.notes);
    if (o.status != Convert::Done) {
        err << "quorrel-convert: " << o.error << '\n';
        return o.status;
    }
    QString done =
        QCoreApplication::translate("Cli", "%n question(s) written to %1 in code page %2", nullptr, int(o.questions))
            .arg(output, pages[1]->title());
    // The summary counts warnings only; a skipped note would be printed above but not counted
    // here.
    if (const qsizetype warnings = countOf(o.notes, Note::Warning))
        done = andThen(done, warningCount(warnings));
    err << input << ": " << done << '\n';
    return Convert::Done;
}

} // namespace Cli
