// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultscommand.h"

#include "accountdirectory.h"
#include "convert.h"
#include "csvexport.h"
#include "digest.h"
#include "exportfile.h"
#include "filesystem.h"
#include "runs.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace ResultsCommand {

namespace {

// A warning, its kind part of the translated text; what it is about leads the text, as in
// "folder: what is wrong".
QString warned(const QString& text)
{
    return QStringLiteral("quorrel-convert: ") + QCoreApplication::translate("Cli", "warning: %1").arg(text);
}

// Every call from run comes before the first use of its FileSystem, so a wrong command line ends
// with a message and Convert::Usage before a test or a result is read. The message carries no full
// stop or newline of its own, because the hint that follows supplies the line break.
int usageError(QTextStream& err, const QString& message)
{
    err << "quorrel-convert: results: " << message
        << QCoreApplication::translate("Cli", "\nTry 'quorrel-convert --help'.\n");
    return Convert::Usage;
}

// What the teacher should know about the files: each says why once.
void reportFiles(const Results::FolderContents& folder, QTextStream& err)
{
    // One file can draw several warnings: the checks after the first are independent of each
    // other, so a file may be both cut at the cap and hold damaged lines. Nothing here stops the
    // command; only a problem with the folder as a whole does that, in run.
    for (const Results::FileReport& f : folder.files) {
        auto warn = [&](const QString& text) { err << warned(f.path + QStringLiteral(": ") + text) << '\n'; };
        // For a file that could not be read this is the only warning, as the other fields describe
        // contents and ownership that are of no use without a read.
        if (!f.readable) {
            warn(QCoreApplication::translate("ResultsCommand", "cannot be read: %1").arg(f.problem));
            continue;
        }
        if (!f.nameMatchesOwner)
            warn(QCoreApplication::translate("ResultsCommand", "belongs to %1; its runs are counted as %1's")
                     .arg(f.owner));
        // The mode is shown in octal, padded to four digits to compare with the 0640 in the text:
        // 436 becomes "664" and then "0664".
        if (!f.modeAsWritten)
            warn(QCoreApplication::translate("ResultsCommand",
                                             "its mode is %1, not the 0640 it was written with: somebody changed it")
                     .arg(QString::number(f.mode, 8).rightJustified(4, u'0')));
        if (!f.sameAs.isEmpty())
            warn(QCoreApplication::translate("ResultsCommand", "the same file as %1: its runs are read once, there")
                     .arg(f.sameAs));
        // Zero bytes read means the budget was gone before this file's turn, which needs another
        // sentence than a file read in part. The division drops fractions: 5767168 bytes are
        // reported as 5 MB.
        if (f.overBudget)
            warn((f.bytesRead == 0
                      ? QCoreApplication::translate("ResultsCommand",
                                                    "not read: the 1 GiB this command reads of a folder, shared "
                                                    "out by owner, is spent on its owner's other files")
                      : QCoreApplication::translate("ResultsCommand",
                                                    "read only in part, its first %1 MB: the 1 GiB this command "
                                                    "reads of a folder, shared out by owner, is spent")
                            .arg(f.bytesRead / (1024 * 1024))));
        if (f.cutAtCap)
            warn(QCoreApplication::translate("ResultsCommand",
                                             "larger than 64 MB: only the records in its first 64 MB are read"));
        if (f.damaged)
            warn(
                QCoreApplication::translate("ResultsCommand", "lines that are no record, left out: %1").arg(f.damaged));
        if (f.laterVersion)
            warn(QCoreApplication::translate("ResultsCommand", "records of a later version, left out: %1")
                     .arg(f.laterVersion));
    }
}

} // namespace

// Binds the command to the system's files and accounts; the overload below does the work on
// whatever file system and account directory it is handed.
int run(const QStringList& args, QTextStream& out, QTextStream& err)
{
    return run(args, out, err, systemFileSystem(), Results::systemAccounts());
}

// Checks the whole command line, then finds the digest of the test, reads the folder, collects its
// runs, picks those asked for and writes one CSV. Only the CSV and its byte order mark go to out;
// warnings, errors and the closing summary go to err, so the output can be piped into another
// program. Warnings do not change the exit code.
int run(const QStringList& args, QTextStream& out, QTextStream& err, FileSystem& files,
        Results::AccountDirectory& accounts)
{
    QCommandLineParser parser;
    const QCommandLineOption test(QStringLiteral("test"), QString(), QStringLiteral("file"));
    const QCommandLineOption runs(QStringLiteral("runs"));
    const QCommandLineOption items(QStringLiteral("items"));
    const QCommandLineOption gradebook(QStringLiteral("gradebook"), QString(), QStringLiteral("choice"));
    const QCommandLineOption identity(QStringLiteral("identity"), QString(), QStringLiteral("identity"));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")}, QString(), QStringLiteral("file"));
    const QCommandLineOption bom(QStringLiteral("bom"));
    const QCommandLineOption separator(QStringLiteral("separator"), QString(), QStringLiteral("separator"));
    const QCommandLineOption practice(QStringLiteral("practice"));
    parser.addOptions({test, runs, items, gradebook, identity, output, bom, separator, practice});
    // The parser takes the first element for the program's name, so one is put in front of args,
    // which begins after the word "results". parse reports a mistake by returning false, where
    // process would end the program itself.
    if (!parser.parse(QStringList{QStringLiteral("quorrel-convert")} + args)) {
        QString text = parser.errorText();
        // The parser's own sentence loses its full stop, to match the other messages given to
        // usageError.
        if (text.endsWith(u'.'))
            text.chop(1);
        return usageError(err, text);
    }
    // value() would quietly take the last of several values, so a repeated option is refused. The
    // long name is listed last, so -o given twice is reported as --output. Plain switches such as
    // --bom may be repeated without effect.
    for (const QCommandLineOption* o : {&test, &gradebook, &identity, &output, &separator})
        if (parser.values(*o).size() > 1)
            return usageError(
                err, QCoreApplication::translate("ResultsCommand", "--%1 is given twice").arg(o->names().back()));
    if (parser.positionalArguments().size() != 1)
        return usageError(err, QCoreApplication::translate("ResultsCommand", "give one results folder"));
    // Counting the three switches catches none and several with one test. From here on exactly one
    // is set, which lets the last branch of the export take the gradebook without asking.
    const int kinds = int(parser.isSet(runs)) + int(parser.isSet(items)) + int(parser.isSet(gradebook));
    if (kinds != 1)
        return usageError(err, QCoreApplication::translate(
                                   "ResultsCommand", "give one of --runs, --items and --gradebook first|last|best"));
    // This start value matters only when --gradebook is absent, and then it is not used; a given
    // choice must be one of the three words, in lower case.
    Results::Csv::Choice choice = Results::Csv::Choice::First;
    if (parser.isSet(gradebook)) {
        const QString c = parser.value(gradebook);
        if (c == u"first")
            choice = Results::Csv::Choice::First;
        else if (c == u"last")
            choice = Results::Csv::Choice::Last;
        else if (c == u"best")
            choice = Results::Csv::Choice::Best;
        else
            return usageError(
                err, QCoreApplication::translate("ResultsCommand", "--gradebook %1: give first, last or best").arg(c));
    }
    Results::Csv::Identity by = Results::Csv::Identity::Account;
    if (parser.isSet(identity)) {
        const QString i = parser.value(identity);
        // Only the gradebook takes an identity, so with --runs or --items the option is refused
        // instead of being ignored.
        if (!parser.isSet(gradebook))
            return usageError(err, QCoreApplication::translate("ResultsCommand", "--identity goes with --gradebook"));
        if (i == u"certificate")
            by = Results::Csv::Identity::CertificateName;
        else if (i != u"account")
            return usageError(
                err,
                QCoreApplication::translate("ResultsCommand", "--identity %1: give account or certificate").arg(i));
    }

    // For a spreadsheet program: a byte order mark, and the separator its locale expects.
    Results::Csv::Format format;
    format.byteOrderMark = parser.isSet(bom);
    // Without the option the separator stays as Format sets it. Tab can be given as the word or as
    // the character itself.
    if (parser.isSet(separator)) {
        const QString given = parser.value(separator);
        if (given == u"," || given == u";")
            format.separator = given.front();
        else if (given == u"tab" || given == u"\t")
            format.separator = u'\t';
        else
            return usageError(
                err, QCoreApplication::translate("ResultsCommand", "--separator %1: give ',', ';' or tab").arg(given));
    }

    // The test's own bytes say which version of it is meant.
    QString digest;
    if (parser.isSet(test)) {
        const QString path = parser.value(test);
        QString problem;
        digest = Results::Digest::ofTestFile(files, path, problem);
        // An empty digest later means that no test was named and every version is wanted. A test
        // file that gives none must therefore end the command here, or the export would cover all
        // tests instead of the one asked for.
        if (digest.isEmpty()) {
            err << "quorrel-convert: " << path << ": " << problem << '\n';
            return Convert::InputFailed;
        }
    }

    const QString folder = parser.positionalArguments().front();
    Results::FolderContents contents = Results::readFolder(folder, files, accounts);
    if (!contents.problem.isEmpty()) {
        err << "quorrel-convert: " << folder << ": "
            << QCoreApplication::translate("ResultsCommand", "the results cannot be read: %1").arg(contents.problem)
            << '\n';
        return Convert::InputFailed;
    }
    // This report and the warning after it read contents, so they have to come before collect,
    // which is handed contents by move. Later code reaches the files through c.folder.
    reportFiles(contents, err);
    if (contents.ownersUnknown)
        err << warned(folder + QStringLiteral(": ") +
                      QCoreApplication::translate(
                          "ResultsCommand", "its file system (%1) does not show who wrote each file: the runs are "
                                            "counted by the files' names, which any learner who may write to the "
                                            "folder can choose")
                          .arg(contents.fileSystem))
            << '\n';
    // Practice runs are handed over as Apart unless --practice is given.
    const Results::Collected c = Results::collect(
        std::move(contents), parser.isSet(practice) ? Results::PracticeRuns::Counted : Results::PracticeRuns::Apart);
    const std::vector<QStringList> notes = Results::recordNotes(c);
    // The notes run parallel to the files: entry f holds the notes about c.folder.files[f], whose
    // path leads each warning.
    for (size_t f = 0; f < notes.size(); ++f)
        for (const QString& note : notes[f])
            err << warned(c.folder.files[f].path + QStringLiteral(": ") + note) << '\n';

    std::vector<int> versions;
    std::vector<int> chosenRuns;
    // Picks the test versions to export, all of them or only those with the digest of the given
    // file. Both lists hold indexes, into c.tests and to the runs, so c must stay unchanged until
    // the CSV is made.
    for (size_t v = 0; v < c.tests.size(); ++v) {
        if (!digest.isEmpty() && c.tests[v].digest != digest)
            continue;
        versions.push_back(int(v));
        chosenRuns.insert(chosenRuns.end(), c.tests[v].runs.begin(), c.tests[v].runs.end());
    }
    // The runs were gathered test by test; sorting puts them back in index order. Two tests with
    // runs 0, 3 and 1, 2 give 0, 3, 1, 2 before and 0, 1, 2, 3 after.
    std::sort(chosenRuns.begin(), chosenRuns.end());
    // This is a warning and no failure: the export goes on with no runs or tests chosen, and the
    // command can still return Done.
    if (!digest.isEmpty() && versions.empty())
        err << warned(parser.value(test) + QStringLiteral(": ") +
                      QCoreApplication::translate(
                          "ResultsCommand",
                          "no run of this test as it is now is recorded (an edited test is a new version)"))
            << '\n';

    QByteArray csv;
    QString what;
    if (parser.isSet(runs)) {
        csv = Results::Csv::runs(c, chosenRuns, format);
        // The number passed last replaces %n and lets a translation choose its plural form.
        what = QCoreApplication::translate("ResultsCommand", "%n run(s)", nullptr, int(chosenRuns.size()));
    } else if (parser.isSet(items)) {
        csv = Results::Csv::items(c, versions, format);
        what = QCoreApplication::translate("ResultsCommand", "the item analysis of %n test(s)", nullptr,
                                           int(versions.size()));
    } else {
        const Results::Csv::Gradebook g = Results::Csv::gradebook(c, chosenRuns, choice, by, format);
        csv = g.csv;
        what = QCoreApplication::translate("ResultsCommand", "the gradebook");
        // Runs that the gradebook had to leave out for want of a name are counted, so that a
        // missing learner does not go unnoticed.
        if (g.withoutName)
            err << warned(QCoreApplication::translate("ResultsCommand",
                                                      "%n finished run(s) without a certificate name are left out",
                                                      nullptr, int(g.withoutName)))
                << '\n';
    }
    // An absent option gives an empty string, which means standard output just as "-" does.
    const QString target = parser.value(output);
    if (target.isEmpty() || target == u"-") {
        // Decoding drops a leading byte order mark: the stream is given it again.
        if (format.byteOrderMark)
            out << QChar(0xFEFF);
        // The CSV is UTF-8 bytes while out takes text, hence the decoding; a file gets the bytes
        // as they are.
        out << QString::fromUtf8(csv);
        // Flushing here sends the whole CSV on its way before the summary is written to err.
        out.flush();
    } else {
        // Zero means written; any other value is an error code that fileErrorText puts into words.
        if (const int e = Results::writeExport(files, target, csv, folder)) {
            err << "quorrel-convert: " << target << ": "
                << QCoreApplication::translate("ResultsCommand", "cannot be written: %1").arg(fileErrorText(e)) << '\n';
            return Convert::OutputFailed;
        }
    }
    // The summary goes to err even when the CSV went to a file, so out holds nothing but data in
    // either case.
    err << folder << ": "
        << QCoreApplication::translate("ResultsCommand", "%1 written to %2")
               .arg(what,
                    target.isEmpty() || target == u"-" ? QCoreApplication::translate("Cli", "standard output") : target)
        << '\n';
    return Convert::Done;
}

} // namespace ResultsCommand
