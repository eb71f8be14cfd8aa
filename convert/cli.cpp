// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli.h"

#include "check.h"
#include "convert.h"
#include "dump.h"
#include "localfile.h"
#include "resultscommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <map>

namespace Cli {

namespace {

constexpr auto Version = "1.0";

struct Parsed
{
    std::map<QString, QString> values; // option name without dashes -> value
    bool force = false;
    bool replace = false;
    bool cut = false;
    bool help = false;
    QStringList files;
    QString error;
};

// Options that take a value, for each command.
QStringList valueOptions(const QString& command)
{
    if (command == u"import")
        return {QStringLiteral("from"),     QStringLiteral("title"),     QStringLiteral("font-size"),
                QStringLiteral("intro"),    QStringLiteral("help-text"), QStringLiteral("delimiter"),
                QStringLiteral("codepage"), QStringLiteral("output")};
    if (command == u"export")
        return {QStringLiteral("to"), QStringLiteral("delimiter"), QStringLiteral("codepage"),
                QStringLiteral("output")};
    if (command == u"transcode")
        return {QStringLiteral("from"), QStringLiteral("to"), QStringLiteral("output")};
    return {QStringLiteral("codepage")};
}

QString dashed(const QString& name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

Parsed parse(const QString& command, const QStringList& args)
{
    // Every option is known to the parser; the usage text is the program's own.
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, QString()));
    const QStringList takesValue = valueOptions(command);
    for (const QString& name : takesValue) {
        QStringList names{name};
        if (name == u"output")
            names.prepend(QStringLiteral("o"));
        parser.addOption(QCommandLineOption(names, QString(), QStringLiteral("value")));
    }
    if (command == u"import" || command == u"export" || command == u"transcode")
        parser.addOption(QCommandLineOption(QStringLiteral("force"), QString()));
    if (command == u"transcode") {
        parser.addOption(QCommandLineOption(QStringLiteral("replace"), QString()));
        parser.addOption(QCommandLineOption(QStringLiteral("cut"), QString()));
    }

    Parsed p;
    const bool ok = parser.parse(QStringList{QStringLiteral("quorrel-convert")} + args);
    p.help = parser.isSet(QStringLiteral("help"));
    if (!parser.unknownOptionNames().isEmpty()) {
        p.error = QCoreApplication::translate("Cli", "%1 %2: unknown option")
                      .arg(command, dashed(parser.unknownOptionNames().front()));
        return p;
    }
    if (!ok) {
        p.error = parser.errorText();
        if (p.error.endsWith(u'.'))
            p.error.chop(1);
        return p;
    }
    for (const QString& name : takesValue) {
        const QStringList given = parser.values(name);
        if (given.size() > 1) {
            p.error = QCoreApplication::translate("Cli", "--%1 is given twice").arg(name);
            return p;
        }
        if (!given.isEmpty())
            p.values[name] = given.front();
    }
    const QStringList known = parser.optionNames();
    p.force = known.contains(QStringLiteral("force"));
    p.replace = known.contains(QStringLiteral("replace"));
    p.cut = known.contains(QStringLiteral("cut"));
    p.files = parser.positionalArguments();
    return p;
}

std::optional<QChar> delimiterNamed(const QString& name)
{
    if (name == u"tab")
        return QChar(u'\t');
    if (name == u"comma")
        return QChar(u',');
    if (name == u"semicolon")
        return QChar(u';');
    if (name.size() == 1 && name != u"\"" && name != u"\n" && name != u"\r")
        return name.front();
    return std::nullopt;
}

void printNotes(QTextStream& err, const QString& file, const QString& unit, Notes notes)
{
    // Reading and record building note in two passes; the reader of the messages goes down the file once.
    std::stable_sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) { return a.origin < b.origin; });
    for (const Note& n : notes) {
        const QString kind = n.kind == Note::Warning   ? QCoreApplication::translate("Cli", "warning")
                             : n.kind == Note::Skipped ? QCoreApplication::translate("Cli", "skipped")
                                                       : QCoreApplication::translate("Cli", "error");
        if (n.origin == 0)
            err << file << ": " << kind << ": " << n.text << '\n';
        else if (unit.isEmpty())
            err << file << ':' << n.origin << ": " << kind << ": " << n.text << '\n';
        else
            err << file << ": " << unit << ' ' << n.origin << ": " << kind << ": " << n.text << '\n';
    }
}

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

int usageError(QTextStream& err, const QString& message)
{
    err << "quorrel-convert: " << message << QCoreApplication::translate("Cli", "\nTry 'quorrel-convert --help'.\n");
    return Convert::Usage;
}

std::optional<QString> valueOf(const Parsed& p, const char* name)
{
    const auto it = p.values.find(QString::fromLatin1(name));
    return it == p.values.end() ? std::nullopt : std::optional<QString>(it->second);
}

// A code page this build can convert, as an option names it.
std::optional<CodePage> codePageNamed(const QString& value)
{
    const auto named = CodePage::fromText(value);
    return named && named->isAvailable() ? named : std::nullopt;
}

QString unknownCodePage(const QString& option, const QString& value)
{
    return QCoreApplication::translate("Cli", "%1 %2: the code pages are %3")
        .arg(option, value, CodePage::supportedList());
}

// --codepage, else the installation's setting (said when it was refused), else 1252.
std::optional<CodePage> codePageFor(const Parsed& p, const InstallSettings::CodePageSetting& installed,
                                    QTextStream& err, int* status)
{
    if (const auto given = valueOf(p, "codepage")) {
        const auto named = codePageNamed(*given);
        if (!named)
            *status = usageError(err, unknownCodePage(QStringLiteral("--codepage"), *given));
        return named;
    }
    if (!installed.problem.isEmpty())
        //: Before a problem with the installation settings.
        err << QCoreApplication::translate("Cli", "quorrel-convert: warning: ") << installed.problem << '\n';
    return installed.codePage;
}

int convert(const QString& command, const Parsed& p, const CodePage& codePage, QTextStream& out, QTextStream& err,
            FileSystem& files)
{
    const bool importing = command == u"import";
    if (p.files.size() != 1)
        return usageError(err, QCoreApplication::translate("Cli", "%1 takes one input file").arg(command));
    const QString input = p.files.front();
    auto value = [&](const char* name) { return valueOf(p, name); };
    const QString output = value("output").value_or(QString());
    if (importing && (output.isEmpty() || output == u"-"))
        return usageError(err, QCoreApplication::translate("Cli", "import needs an output file: -o FILE"));

    const char* formatOption = importing ? "from" : "to";
    const QString formatFile = importing ? input : output;
    std::optional<Convert::Format> format;
    if (const auto named = value(formatOption)) {
        format = Convert::formatNamed(*named);
        if (!format)
            return usageError(
                err, QCoreApplication::translate("Cli", "--%1 %2: the formats are moodlexml, gift, aiken and csv")
                         .arg(formatOption, *named));
    } else {
        format = Convert::formatOfFile(formatFile);
        if (!format)
            return usageError(
                err, QCoreApplication::translate("Cli", "say which format with --%1 moodlexml, gift, aiken or csv")
                         .arg(formatOption));
    }

    Convert::Options options;
    options.force = p.force;
    options.codePage = codePage;
    options.title = value("title");
    options.intro = value("intro").value_or(QString());
    options.help = value("help-text").value_or(QString());
    if (const auto size = value("font-size")) {
        bool ok = false;
        const int points = size->trimmed().toInt(&ok);
        if (!ok || points < TestFile::MinFontSize || points > TestFile::MaxFontSize)
            return usageError(err,
                              QCoreApplication::translate("Cli", "--font-size %1: give a whole number from %2 to %3")
                                  .arg(*size)
                                  .arg(TestFile::MinFontSize)
                                  .arg(TestFile::MaxFontSize));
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

    const Convert::Outcome o = importing ? Convert::importFile(input, *format, options, output, files)
                                         : Convert::exportFile(input, *format, options, output, files);
    printNotes(err, input, importing ? QString() : QCoreApplication::translate("Cli", "record"), o.notes);
    if (o.status != Convert::Done) {
        err << "quorrel-convert: " << o.error << '\n';
        return o.status;
    }
    const QString to =
        output.isEmpty() || output == u"-" ? QCoreApplication::translate("Cli", "standard output") : output;
    const qsizetype skipped = countOf(o.notes, Note::Skipped);
    err << input << ": "
        << QCoreApplication::translate("Cli", "%n question(s) written to %1", nullptr, int(o.questions)).arg(to);
    if (skipped)
        err << ", " << skipped << QCoreApplication::translate("Cli", " skipped");
    if (const qsizetype warnings = countOf(o.notes, Note::Warning))
        err << ", " << warningCount(warnings);
    err << '\n';
    if (!o.text.isEmpty()) {
        out << QString::fromUtf8(o.text);
        out.flush();
    }
    return Convert::Done;
}

int check(const QStringList& files, const CodePage& codePage, QTextStream& out, QTextStream& err,
          const QString& currentFolder)
{
    if (files.isEmpty())
        return usageError(err, QCoreApplication::translate("Cli", "check takes one or more test files"));
    int status = Convert::Done;
    for (const QString& file : files) {
        const Check::Report report = Check::run(file, codePage, currentFolder);
        qsizetype refusals = 0;
        for (const Check::Finding& f : report.findings) {
            out << file << ": " << Check::describe(f) << '\n';
            refusals += f.refusal;
        }
        const qsizetype warnings = qsizetype(report.findings.size()) - refusals;
        if (report.accepted) {
            //: After a file name, before the number of questions and warnings.
            out << file << QCoreApplication::translate("Cli", ": the runner accepts it: ")
                << questionCount(report.questions) << ", " << warningCount(warnings) << '\n';
        } else {
            out << file << QCoreApplication::translate("Cli", ": the runner refuses it: ") << errorCount(refusals)
                << ", " << warningCount(warnings) << '\n';
            QFile opened;
            const bool unreadable = !LocalFile::openRegular(opened, file);
            status = std::max(status, int(unreadable ? Convert::InputFailed : Convert::Refused));
        }
    }
    return status;
}

int dump(const QStringList& files, const CodePage& codePage, QTextStream& out, QTextStream& err)
{
    if (files.isEmpty())
        return usageError(err, QCoreApplication::translate("Cli", "dump takes one or more test files"));
    int status = Convert::Done;
    for (const QString& file : files) {
        QString error;
        if (const auto text = Dump::run(file, codePage, &error)) {
            out << *text;
        } else {
            err << "quorrel-convert: " << error << '\n';
            status = Convert::InputFailed;
        }
    }
    return status;
}

int transcode(const Parsed& p, QTextStream& err, FileSystem& files)
{
    if (p.files.size() != 1)
        return usageError(err, QCoreApplication::translate("Cli", "transcode takes one test file"));
    const QString input = p.files.front();
    const QString output = valueOf(p, "output").value_or(QString());
    if (output.isEmpty() || output == u"-")
        return usageError(err, QCoreApplication::translate("Cli", "transcode needs an output file: -o FILE"));
    std::optional<CodePage> pages[2];
    const char* names[2] = {"from", "to"};
    for (int i = 0; i < 2; ++i) {
        const auto given = valueOf(p, names[i]);
        if (!given)
            return usageError(
                err, QCoreApplication::translate("Cli", "transcode needs --from N and --to M, the code pages: %1")
                         .arg(CodePage::supportedList()));
        pages[i] = codePageNamed(*given);
        if (!pages[i])
            return usageError(err, unknownCodePage(QStringLiteral("--") + QString::fromLatin1(names[i]), *given));
    }
    Convert::Options options;
    options.force = p.force;
    options.cut = p.cut;
    const Convert::Outcome o = Convert::transcodeFile(input, *pages[0], *pages[1], p.replace, options, output, files);
    printNotes(err, input, QCoreApplication::translate("Cli", "record"), o.notes);
    if (o.status != Convert::Done) {
        err << "quorrel-convert: " << o.error << '\n';
        return o.status;
    }
    err << input << ": "
        << QCoreApplication::translate("Cli", "%n question(s) written to %1 in code page %2", nullptr, int(o.questions))
               .arg(output, pages[1]->title());
    if (const qsizetype warnings = countOf(o.notes, Note::Warning))
        err << ", " << warningCount(warnings);
    err << '\n';
    return Convert::Done;
}

} // namespace

int run(const QStringList& args, QTextStream& out, QTextStream& err, const QString& currentFolder,
        const InstallSettings::CodePageSetting& installed, FileSystem& files)
{
    // The command's own options are parsed once the command is known.
    QCommandLineParser top;
    top.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version(QStringLiteral("version"), QString());
    top.addOption(help);
    top.addOption(version);
    const bool ok = top.parse(QStringList{QStringLiteral("quorrel-convert")} + args);
    if (top.isSet(help)) {
        out << usage();
        return Convert::Done;
    }
    if (!top.unknownOptionNames().isEmpty())
        return usageError(
            err, QCoreApplication::translate("Cli", "unknown option %1").arg(dashed(top.unknownOptionNames().front())));
    if (!ok)
        return usageError(err, top.errorText());
    if (top.isSet(version)) {
        out << "quorrel-convert " << Version << '\n';
        return Convert::Done;
    }
    const QStringList words = top.positionalArguments();
    if (words.isEmpty()) {
        err << usage();
        return Convert::Usage;
    }
    const QString command = words.front();
    if (command == u"help") {
        out << usage();
        return Convert::Done;
    }
    if (command == u"results")
        return ResultsCommand::run(words.mid(1), out, err);
    if (command != u"import" && command != u"export" && command != u"check" && command != u"dump" &&
        command != u"transcode")
        return usageError(err, QCoreApplication::translate("Cli", "unknown command '%1'").arg(command));
    const Parsed p = parse(command, words.mid(1));
    if (p.help) {
        out << usage();
        return Convert::Done;
    }
    if (!p.error.isEmpty())
        return usageError(err, p.error);
    if (command == u"transcode")
        return transcode(p, err, files);
    int status = Convert::Done;
    const std::optional<CodePage> codePage = codePageFor(p, installed, err, &status);
    if (!codePage)
        return status;
    if (command == u"check")
        return check(p.files, *codePage, out, err, currentFolder);
    if (command == u"dump")
        return dump(p.files, *codePage, out, err);
    return convert(command, p, *codePage, out, err, files);
}

} // namespace Cli
