// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The authorize-code file's first line: the digest-line parser, and the whole load of a
// file of any content, which must never crash, never take the digest text itself as the
// code, and either leaves a code in force or says the file is damaged.
#include "authorizecodefile.h"
#include "filesystem.h"
#include "linefield.h"
#include "require.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <fstream>
#include <string>

namespace {

const QString& folder()
{
    static const QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/fuzz-authorizecode-XXXXXX"));
    require(dir.isValid(), "a folder for the code file");
    static const QString path = dir.path();
    return path;
}

QByteArray firstLine(QByteArrayView data)
{
    qsizetype end = 0;
    while (end < data.size() && data[end] != '\n' && data[end] != '\r')
        ++end;
    return data.first(end).toByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const QByteArrayView data(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    const QByteArray line = firstLine(data);

    const auto parameters = AuthorizeCodeFile::parseDigest(line);
    if (parameters)
        require(line.startsWith(AuthorizeCodeFile::Marker), "a digest line starts with its marker");

    // Verifying a digest costs what its parameters say; keep the fuzzer fast by trying
    // only the cheap ones (the limits themselves are checked above by parsing).
    const bool costly = parameters && AuthorizeCodeFile::withinLimits(*parameters) &&
                        (parameters->memoryKiB > 1024 || parameters->iterations > 2);
    if (costly || data.isEmpty())
        return 0; // an empty file is rewritten with a fresh digest: correct, but slow to fuzz

    const std::string path = (folder() + QStringLiteral("/quorrel.pws")).toStdString();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(data.data(), data.size());
    }
    AuthorizeCodeFile file(systemFileSystem());
    const AuthorizeCodeFile::LoadReport report = file.load(folder(), QStringLiteral("plover"));
    require(!report.recreated, "a file with content is never written anew");
    // The only thing said of a readable file with content: that its digest line is damaged.
    require(report.error.isEmpty() || report.error == AuthorizeCodeFile::damagedMessage(file.filePath()),
            "a readable file is either usable or damaged");
    require(report.locked == !report.error.isEmpty(), "a damaged file, and only that, keeps the lock shut");
    if (report.locked)
        require(!file.matches(QStringLiteral("plover")) && !report.temporary, "a damaged file opens to no code");

    // A line that looks like a digest (after blanks and a quote) is never read as a plain
    // code, so its text does not open the lock. Elsewhere in a line "$argon2" is just text.
    qsizetype at = 0;
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
        ++at;
    if (at < line.size() && line[at] == '"')
        ++at;
    if (line.sliced(at).startsWith("$argon2"))
        require(!file.matches(QString::fromLatin1(line)), "the digest text itself is refused");
    // A typed text with a line end in it can never be a code of a one-line file.
    require(!file.matches(QStringLiteral("plover\r\nplover")), "a code with a line end is refused");
    return 0;
}
