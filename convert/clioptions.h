// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "codepage.h"
#include "installsettings.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

class QTextStream;

// A command's options and files as the command line gives them, and the messages of a command
// line refused: what the commands of quorrel-convert share.
namespace Cli {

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

// The options of command (its name), all known to the parser.
Parsed parse(const QString& command, const QStringList& args);
// An option's name as it is written: -o, --output.
QString dashed(const QString& name);
std::optional<QString> valueOf(const Parsed& p, const char* name);
// The message, and where help is; returns the exit status of a command line refused.
int usageError(QTextStream& err, const QString& message);

// A list in running text: "a, b or c", "a, b and c".
QString eitherOf(const QStringList& items);
QString allOf(const QStringList& items);

// The field delimiter --delimiter names: tab, comma, semicolon or one character.
std::optional<QChar> delimiterNamed(const QString& name);
// A code page this build can convert, as an option names it.
std::optional<CodePage> codePageNamed(const QString& value);
QString unknownCodePage(const QString& option, const QString& value);
// --codepage, else the installation's setting (said when it was refused), else 1252.
std::optional<CodePage> codePageFor(const Parsed& p, const InstallSettings::CodePageSetting& installed,
                                    QTextStream& err, int* status);

} // namespace Cli
