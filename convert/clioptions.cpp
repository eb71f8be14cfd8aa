// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clioptions.h"

#include "convert.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace Cli {

namespace {

// Options that take a value, for each command.
QStringList valueOptions(const QString& command)
{
    // The names listed here are also the ones that parse checks for repeats and copies into
    // Parsed::values, so an option that takes a value has to be in the list of each command that
    // knows it.
    if (command == u"import")
        return {QStringLiteral("from"),     QStringLiteral("title"),     QStringLiteral("font-size"),
                QStringLiteral("intro"),    QStringLiteral("help-text"), QStringLiteral("delimiter"),
                QStringLiteral("codepage"), QStringLiteral("output")};
    if (command == u"export")
        return {QStringLiteral("to"), QStringLiteral("delimiter"), QStringLiteral("codepage"),
                QStringLiteral("output")};
    if (command == u"transcode")
        return {QStringLiteral("from"), QStringLiteral("to"), QStringLiteral("output")};
    // Any other command name ends here, so check and dump take --codepage and no other option with
    // a value.
    return {QStringLiteral("codepage")};
}

} // namespace

QString dashed(const QString& name)
{
    // One letter makes a short option: "o" becomes "-o" and "output" becomes "--output".
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

Parsed parse(const QString& command, const QStringList& args)
{
    // Every option is known to the parser; the usage text is the program's own.
    QCommandLineParser parser;
    // Letters after a single dash are read one by one, and one that takes a value takes the rest:
    // -oFILE is -o with the value FILE, while -force is refused at its first letter as the unknown
    // option -f.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, QString()));
    const QStringList takesValue = valueOptions(command);
    for (const QString& name : takesValue) {
        QStringList names{name};
        if (name == u"output")
            names.prepend(QStringLiteral("o"));
        // The value name, though never shown, is what makes Qt treat the option as one that takes
        // a value.
        parser.addOption(QCommandLineOption(names, QString(), QStringLiteral("value")));
    }
    // A flag is registered just for the commands that act on it, so "check --force" is refused as
    // an unknown option instead of being ignored.
    if (command == u"import" || command == u"export" || command == u"transcode")
        parser.addOption(QCommandLineOption(QStringLiteral("force"), QString()));
    if (command == u"transcode") {
        parser.addOption(QCommandLineOption(QStringLiteral("replace"), QString()));
        parser.addOption(QCommandLineOption(QStringLiteral("cut"), QString()));
    }

    Parsed p;
    // The parser skips the first string as the program's name; without one put in front, the first
    // real argument would be lost.
    const bool ok = parser.parse(QStringList{QStringLiteral("quorrel-convert")} + args);
    // This is set before any error is looked at, so a caller can still see that help was asked for
    // on a line that is otherwise refused.
    p.help = parser.isSet(QStringLiteral("help"));
    // parse() has returned false for an unknown option too, so this test must come before the one
    // on ok to give the message that names the command. Of several unknown options the first is
    // named.
    if (!parser.unknownOptionNames().isEmpty()) {
        p.error = QCoreApplication::translate("Cli", "%1 %2: unknown option")
                      .arg(command, dashed(parser.unknownOptionNames().front()));
        return p;
    }
    // What is left is an option without its value or a flag given one. Qt's sentence loses its
    // full stop to match the other messages. After any error, values and files are incomplete and
    // must not be used.
    if (!ok) {
        p.error = parser.errorText();
        if (p.error.endsWith(u'.'))
            p.error.chop(1);
        return p;
    }
    for (const QString& name : takesValue) {
        // Qt gathers the values under all names of an option, so "-o a --output b" counts as two
        // and is refused as --output given twice.
        const QStringList given = parser.values(name);
        if (given.size() > 1) {
            p.error = QCoreApplication::translate("Cli", "--%1 is given twice").arg(name);
            return p;
        }
        if (!given.isEmpty())
            p.values[name] = given.front();
    }
    // These are the names found on the command line, and the three flags have one spelling each.
    // Asking isSet about a flag that this command did not register would make Qt print a warning.
    const QStringList known = parser.optionNames();
    p.force = known.contains(QStringLiteral("force"));
    p.replace = known.contains(QStringLiteral("replace"));
    p.cut = known.contains(QStringLiteral("cut"));
    p.files = parser.positionalArguments();
    return p;
}

QString eitherOf(const QStringList& items)
{
    // An empty list gives an empty string and a single item stands alone; the split below needs at
    // least two. With gift, aiken and csv, the first two are joined to "gift, aiken" and the last
    // follows "or".
    if (items.size() < 2)
        return items.join(QString());
    //: The last two of a list of choices, as in "gift, aiken, csv or moodlexml".
    return QCoreApplication::translate("Cli", "%1 or %2").arg(items.first(items.size() - 1).join(u", "), items.back());
}

QString allOf(const QStringList& items)
{
    if (items.size() < 2)
        return items.join(QString());
    //: The last two of a list of all things named, as in "gift, aiken, csv and moodlexml".
    return QCoreApplication::translate("Cli", "%1 and %2").arg(items.first(items.size() - 1).join(u", "), items.back());
}

std::optional<QChar> delimiterNamed(const QString& name)
{
    if (name == u"tab")
        return QChar(u'\t');
    if (name == u"comma")
        return QChar(u',');
    if (name == u"semicolon")
        return QChar(u';');
    // A quotation mark or a line break cannot separate columns, as CSV uses them for quoting and
    // for ending rows. An empty name is refused, and so is a character that takes two UTF-16
    // units, since its size is 2.
    if (name.size() == 1 && name != u"\"" && name != u"\n" && name != u"\r")
        return name.front();
    return std::nullopt;
}

int usageError(QTextStream& err, const QString& message)
{
    // The hint begins with its own line break, so message has to come without one.
    err << "quorrel-convert: " << message << QCoreApplication::translate("Cli", "\nTry 'quorrel-convert --help'.\n");
    return Convert::Usage;
}

// Nothing means that the option was not given, while --title "" gives an empty string, so a caller
// can tell a default from an empty text.
std::optional<QString> valueOf(const Parsed& p, const char* name)
{
    const auto it = p.values.find(QString::fromLatin1(name));
    return it == p.values.end() ? std::nullopt : std::optional<QString>(it->second);
}

std::optional<CodePage> codePageNamed(const QString& value)
{
    // A number that is recognised but has no converter here is refused just like text that names
    // no code page.
    const auto named = CodePage::fromText(value);
    return named && named->isAvailable() ? named : std::nullopt;
}

QString unknownCodePage(const QString& option, const QString& value)
{
    // All three are filled in by one call, so a value such as "%3" typed by the user is shown as
    // typed and not replaced.
    return QCoreApplication::translate("Cli", "%1 %2: the code pages are %3")
        .arg(option, value, CodePage::supportedList());
}

std::optional<CodePage> codePageFor(const Parsed& p, const InstallSettings::CodePageSetting& installed,
                                    QTextStream& err, int* status)
{
    // An explicit --codepage wins, and then a problem with the installed setting is not mentioned
    // at all. status is written only when the option is refused, so the caller should read it only
    // when nothing is returned.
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

} // namespace Cli
