// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli.h"

#include "clioptions.h"
#include "formats.h"

#include <QCoreApplication>

namespace Cli {

// Builds the --help text by filling one translated template with the formats that the converter
// knows. The names and extensions come from the format table through formatOptions and
// formatExtensions, joined with '|' for the command lines and by eitherOf for running text, so
// they follow that table by themselves. Commands, options, defaults, code page numbers and exit
// statuses are plain text here and must be changed by hand along with the code that parses or
// returns them. A percent sign followed by a digit would be taken for a placeholder, so new
// wording must not contain one.
QString usage()
{
    using Convert::Direction;
    //: The converter's --help text: translate the explanations, keep the command, option and format
    //: names and the exit status numbers exactly, and keep each line under 100 characters. %1 and %2 are
    //: the formats read and written ("gift|aiken"), %3 every format ("gift, aiken or csv"), %4 their
    //: extensions (".gift, .aiken or .csv").
    return QCoreApplication::translate(
               "Cli",
               "Usage:\n"
               "  quorrel-convert import [--from %1] [options] INPUT -o TESTFILE\n"
               "  quorrel-convert export [--to %2] [--delimiter D] [--codepage N] [--force] TESTFILE\n"
               "                         [-o OUTPUT]\n"
               "  quorrel-convert check [--codepage N] TESTFILE...\n"
               "  quorrel-convert dump [--codepage N] TESTFILE...\n"
               "  quorrel-convert transcode --from N --to M [--replace] [--cut] [--force] TESTFILE -o OUTPUT\n"
               "  quorrel-convert results FOLDER [--test TESTFILE] --runs | --items | --gradebook first|last|best\n"
               "                         [--identity account|certificate] [--practice] [--bom]\n"
               "                         [--separator ,|;|tab] [-o OUTPUT]\n"
               "  quorrel-convert --help | --version\n"
               "\n"
               "import reads questions from a UTF-8 text or Moodle XML file and writes a test file for quorrel1 and\n"
               "pennick; HTML in the questions becomes the plain text a learner reads.\n"
               "export writes the questions of a test file as text (to standard output without -o).\n"
               "check tells every reason why quorrel1 would refuse a test file, and what else looks wrong.\n"
               "dump shows the records of a test file as text.\n"
               "transcode rewrites a test file from code page N into code page M; it refuses a file with characters\n"
               "that M cannot hold, naming each, unless --replace writes them as '?', and a file with texts that take\n"
               "more bytes in M than their field holds, naming each, unless --cut cuts them.\n"
               "results writes, as CSV, the runs recorded in a results folder, the item analysis of each test, or a\n"
               "gradebook with each learner's first, last or best per cent; --test takes only the runs of that file "
               "as\n"
               "it is now; --identity certificate goes by the name typed for the certificate (a shared account);\n"
               "--practice counts the learners' practice runs (second goes at the questions missed) in the item\n"
               "analysis and the gradebook, which otherwise only list them.\n"
               "\n"
               "Options:\n"
               "  --from, --to FORMAT   %3;\n"
               "                        without it the extension %4 decides\n"
               "  -o, --output FILE     the file to write; export writes to standard output without it or with -\n"
               "  --title TEXT          the test's title (default: the input file's name)\n"
               "  --font-size N         point size of the questions, 10 to 60 (default: 20)\n"
               "  --intro TEXT          the introduction text (default: none)\n"
               "  --help-text TEXT      the help text (default: none)\n"
               "  --delimiter D         CSV column separator: one character, tab, comma or semicolon (default: ,)\n"
               "  --codepage N          the code page of the test file: 874, 1250 to 1258, 932, 936, 949 or 950\n"
               "                        (default: codepage= in quorrel.ini, else 1252); for import, export, check, "
               "dump\n"
               "  --replace             transcode: write '?' for each character code page M cannot hold\n"
               "  --cut                 transcode: cut each text that is too long for its field in code page M\n"
               "  --force               allow the output file to be the input file\n"
               "  --bom                 results: begin the CSV with a UTF-8 byte order mark (for a spreadsheet)\n"
               "  --separator S         results: the separator between the cells: ',', ';' or tab (default: ,)\n"
               "\n"
               "Exit status: 0 done (check: the runner accepts every file), 1 the runner refuses a file, no\n"
               "question could be imported or the code page cannot hold most of a text, or transcode refused the\n"
               "file, 2 bad command or option, 3 an input file cannot be read, 4 the output file cannot be written.\n"
               "\n"
               "Quorrel is free software under the GNU General Public License, version 3 or any later version.\n")
        .arg(Convert::formatOptions(Direction::Read).join(u'|'), Convert::formatOptions(Direction::Write).join(u'|'),
             eitherOf(Convert::formatOptions()), eitherOf(Convert::formatExtensions()));
}

} // namespace Cli
