// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file "quorrel.fil" as the runner reads it (its reader is built in from the
// runner's folder; it needs Qt Core only). Any content disables selection and names at most
// one predefined test file, taken from the first line only; and any name the disable flow
// writes there (writePredefined) is the name Continue reads back, or is refused with a message.
#include "filesystem.h"
#include "programfolder.h"
#include "require.h"
#include "settingsfile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>

namespace {

// The program folder; without installation settings it is the state folder too.
const QString& programFolder()
{
    static const QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/fuzz-settingsfile-XXXXXX"));
    require(dir.isValid(), "a program folder");
    static const QString path = dir.path();
    return path;
}

void writeSettingsFile(QByteArrayView bytes)
{
    QFile file(SettingsFile::path(programFolder()));
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the settings file can be written");
    require(file.write(bytes.data(), bytes.size()) == bytes.size(), "the settings file takes the bytes");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString folder = programFolder();
    require(SettingsFile::path(folder) == ProgramFolder::file(folder, QStringLiteral("quorrel.fil")),
            "the settings file lives in the state folder");

    writeSettingsFile(bytes);
    require(SettingsFile::selectingDisabled(systemFileSystem(), folder),
            "a settings file of any content disables selection");
    const SettingsFile::Predefined predefined = SettingsFile::predefinedTestFile(systemFileSystem(), folder);
    const std::optional<QString> named = predefined.outcome == SettingsFile::Predefined::Outcome::Named
                                             ? std::optional<QString>(predefined.testFile)
                                             : std::nullopt;
    // Only a file with no line at all names nothing (the read stops at 64 KiB), and says so. A file
    // of a byte order mark alone holds no line either: the name is read in the file system's
    // encoding, which takes the mark away.
    const QString decoded = QFile::decodeName(bytes.first(std::min<qsizetype>(bytes.size(), 64 * 1024)).toByteArray());
    require(named.has_value() == !decoded.isEmpty(), "a name exactly when the file holds a line");
    require(named || !predefined.message.isEmpty(), "a file that names nothing says so");
    if (named) {
        require(!named->contains(u'\n') && !named->contains(u'\r'), "a name holds no line end");
        const QString text = QFile::decodeName(bytes.first(std::min<qsizetype>(bytes.size(), 64 * 1024)).toByteArray());
        const QString firstLine = text.section(u'\n', 0, 0).section(u'\r', 0, 0);
        require(firstLine.contains(*named), "the name comes from the first line");
    }

    // The same bytes as the name of a test file, written by the disable flow's own writer. A
    // name with a quote or line end is refused, and says so; any other comes back whole.
    if (size > 16 * 1024)
        return 0;
    const QString name = QFile::decodeName(bytes.toByteArray());
    QString error;
    const bool written = SettingsFile::writePredefined(systemFileSystem(), folder, name, &error);
    const bool refusable = name.contains(u'"') || name.contains(u'\r') || name.contains(u'\n');
    require(written != refusable, "a name is written unless a quote or line end would cut it short");
    if (!written) {
        require(!error.isEmpty(), "a refused name says why");
        return 0;
    }
    const SettingsFile::Predefined back = SettingsFile::predefinedTestFile(systemFileSystem(), folder);
    require(back.outcome == SettingsFile::Predefined::Outcome::Named && back.testFile == name,
            "the predefined test file is read back whole");
    return 0;
}
