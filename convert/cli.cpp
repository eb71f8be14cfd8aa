// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli.h"

#include "clicommands.h"
#include "clioptions.h"
#include "convert.h"
#include "programfolder.h"
#include "resultscommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace Cli {

namespace {

// Takes the command line apart and hands the work to the command it names. A first parse deals
// with the options before the command; the command's own words are parsed after that, except for
// results, which gets them as they are. Help, version and usage errors end the run before a code
// page is chosen. The return value is the exit code throughout.
constexpr auto Version = "1.0";

} // namespace

int run(const QStringList& args, QTextStream& out, QTextStream& err, const QString& currentFolder,
        const InstallSettings::CodePageSetting& installed, FileSystem& files)
{
    // The command's own options are parsed once the command is known.
    QCommandLineParser top;
    // Parsing stops at the first word that is no option. In "import a.txt -o b.txt" the -o is left
    // among the words for the command's own parse; otherwise it would be an unknown option here.
    top.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version(QStringLiteral("version"), QString());
    top.addOption(help);
    top.addOption(version);
    // parse takes the first entry for the program's name, which args does not hold, so one is put
    // in front.
    const bool ok = top.parse(QStringList{QStringLiteral("quorrel-convert")} + args);
    // Asked before the errors, so that --help next to a mistyped option still shows the usage and
    // succeeds. --version comes after them and does not.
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
    // Usage shown for want of a command goes to err with a failing status; usage that was asked
    // for goes to out with Done.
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
    // Ahead of codePageFor, because transcode takes both its code pages from --from and --to and
    // the installation's setting has no say in it.
    if (command == u"transcode")
        return transcode(p, err, files);
    int status = Convert::Done;
    const std::optional<CodePage> codePage = codePageFor(p, installed, err, &status);
    if (!codePage)
        return status;
    if (command == u"check")
        return check(p.files, *codePage, out, err, ProgramFolder::ofRunningProgram(), currentFolder, files);
    if (command == u"dump")
        return dump(p.files, *codePage, out, err, files);
    // Only import and export are left here; convert tells them apart by the command word.
    return convert(command, p, *codePage, out, err, files);
}

} // namespace Cli
