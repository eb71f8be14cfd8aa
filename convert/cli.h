#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

// The command line of quorrel-convert; returns the exit code (Convert::Status).
namespace Cli {

// args without the program name. check looks for sound files without a folder in currentFolder as well
// as in the test file's folder.
int run(const QStringList& args, QTextStream& out, QTextStream& err, const QString& currentFolder);

QString usage();

} // namespace Cli
