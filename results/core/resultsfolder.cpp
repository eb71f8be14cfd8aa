// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsfolder.h"

#include "accountdirectory.h"
#include "filesystem.h"
#include "localfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtConcurrent/QtConcurrentMap>

#include <filesystem>
#include <map>
#include <system_error>

namespace Results {

namespace {

QString stemOf(const QString& name)
{
    return name.left(name.size() - qsizetype(qstrlen(FileSuffix)));
}

// Reads and parses one file whose status is known; safe on any thread.
void readOne(FileReport& report, ParsedRecords& records)
{
    if (!report.readable)
        return;
    // A link among the results could lend one learner's records to another's name: never followed.
    const LocalFile::Contents contents = LocalFile::readRegular(report.path, FileSizeCap + 1, Links::Refuse);
    if (contents.outcome != LocalFile::Contents::Outcome::Read) {
        report.readable = false;
        report.problem = contents.outcome == LocalFile::Contents::Outcome::Absent
                             ? QCoreApplication::translate("ResultsFolder", "it is gone")
                             : contents.reason;
        return;
    }
    QByteArrayView bytes(contents.bytes);
    if (bytes.size() > FileSizeCap) {
        // Only whole records from within the cap: the one it cuts through is not damaged.
        report.cutAtCap = true;
        bytes = bytes.first(FileSizeCap);
        bytes = bytes.first(bytes.lastIndexOf('\n') + 1);
    }
    records = parseRecords(bytes);
    report.damaged = records.damaged;
    report.laterVersion = records.laterVersion;
}

} // namespace

FolderContents readFolder(const QString& folder, FileSystem& files, AccountDirectory& accounts)
{
    FolderContents out;
    out.folder = folder;
    // Listed through the standard library, which tells a folder that cannot be read from an empty one.
    std::error_code ec;
    std::filesystem::directory_iterator it(nativePath(folder), ec);
    if (ec) {
        out.problem = ec == std::errc::no_such_file_or_directory
                          ? QCoreApplication::translate("ResultsFolder", "the folder does not exist")
                      : ec == std::errc::not_a_directory
                          ? QCoreApplication::translate("ResultsFolder", "it is not a folder")
                          : QString::fromLocal8Bit(ec.message());
        return out;
    }
    QStringList names;
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
#ifdef Q_OS_WIN
        const QString name = QString::fromStdWString(it->path().filename().wstring());
#else
        const QString name = QFile::decodeName(QByteArray::fromStdString(it->path().filename().string()));
#endif
        if (name.endsWith(QLatin1StringView(FileSuffix)) && name.size() > qsizetype(qstrlen(FileSuffix)))
            names << name;
    }
    if (ec) {
        out.problem = QString::fromLocal8Bit(ec.message());
        return out;
    }
    names.sort();
    const QDir dir(folder);

    std::map<qint64, std::optional<Account>> known;
    for (const QString& name : names) {
        FileReport r;
        r.name = name;
        r.path = dir.filePath(name);
        FileStatus status;
        const int err = files.lookUp(r.path, status, Links::Refuse);
        if (err)
            r.problem = fileErrorText(err);
        else if (status.kind == FileKind::Link)
            r.problem = QCoreApplication::translate("ResultsFolder", "it is a link, which is never followed");
        else if (status.kind != FileKind::Regular)
            r.problem = QCoreApplication::translate("ResultsFolder", "it is not a regular file");
        r.readable = !err && status.kind == FileKind::Regular;
        r.ownerId = err ? -1 : status.owner;
        r.mode = status.mode & 07777;
        r.modeAsWritten = !r.readable || status.owner < 0 || r.mode == FileMode;
        const QString stem = stemOf(name);
        if (r.ownerId >= 0) {
            auto it = known.find(r.ownerId);
            if (it == known.end())
                it = known.emplace(r.ownerId, accounts.byId(r.ownerId)).first;
            r.owner = it->second ? it->second->name : QStringLiteral("#%1").arg(r.ownerId);
            r.ownerFullName = it->second ? it->second->fullName : QString();
            r.nameMatchesOwner = stem == r.owner || stem.startsWith(r.owner + u'-');
        } else if (!err) {
            // Without owners, the name is all there is.
            r.owner = stem;
        }
        // A file that cannot even be looked up has no known owner, and is shown so.
        out.files.push_back(std::move(r));
    }
    out.records.resize(out.files.size());
    std::vector<int> indexes(out.files.size());
    for (size_t i = 0; i < indexes.size(); ++i)
        indexes[i] = int(i);
    QtConcurrent::blockingMap(indexes, [&](int i) { readOne(out.files[size_t(i)], out.records[size_t(i)]); });
    return out;
}

} // namespace Results
