// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsfolder.h"

#include "accountdirectory.h"
#include "filenames.h"
#include "filesystem.h"
#include "localsystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cerrno>
#include <map>
#include <mutex>
#include <set>

namespace Results {

namespace {

// How much is read at a time: enough to keep the disk busy, little beside the records kept.
constexpr qint64 ChunkBytes = 1024 * 1024;

// A file as the listing found it, before it is read.
struct Planned
{
    size_t index = 0; // into FolderContents::files
    qint64 bytes = 0; // what it is likely to cost: its size then, at most the cap
    QString owner;    // whose share it is read from: the owner then, or the name where there are none
};

// Shares the budget out evenly among the owners: an owner who needs less than an even share
// leaves the rest to the others.
std::map<QString, qint64> shares(const std::map<QString, qint64>& needs, qint64 budget)
{
    std::vector<std::pair<qint64, QString>> byNeed;
    for (const auto& [owner, need] : needs)
        byNeed.emplace_back(need, owner);
    std::sort(byNeed.begin(), byNeed.end());
    std::map<QString, qint64> out;
    qint64 left = budget;
    qint64 owners = qint64(byNeed.size());
    for (const auto& [need, owner] : byNeed) {
        const qint64 share = std::min(need, left / owners--);
        out[owner] = share;
        left -= share;
    }
    return out;
}

// Files met under two names are read once; the first name read keeps them.
class Identities
{
public:
    // Empty when this is the first name of the file; the name that has it otherwise.
    QString claim(const FileStatus& status, const QString& name)
    {
        if (status.device == 0 && status.inode == 0)
            return {};
        const std::lock_guard lock(m_mutex);
        const auto [it, added] = m_names.emplace(std::pair{status.device, status.inode}, name);
        return added ? QString() : it->second;
    }

private:
    std::mutex m_mutex;
    std::map<std::pair<quint64, quint64>, QString> m_names;
};

QString openProblem(int err)
{
    if (err == ENOENT)
        return QCoreApplication::translate("ResultsFolder", "it is gone");
    if (err == FileSystem::LinkRefused)
        return QCoreApplication::translate("ResultsFolder", "it is a link, which is never followed");
    if (err == FileSystem::NotRegularFile || err == EISDIR)
        return QCoreApplication::translate("ResultsFolder", "it is not a regular file");
    return fileErrorText(err);
}

// Reads one file, up to what is left of its owner's share; safe on any thread. The open file
// says whose it is and which it is, never what stood under the name before.
void readOne(FileReport& report, ParsedRecords& records, qint64& left, FileSystem& files, std::mutex& calls,
             Identities& identities)
{
    QFile file;
    FileStatus status;
    int err = 0;
    {
        // The file system's calls are made one at a time: not every one is made for threads.
        const std::lock_guard lock(calls);
        // A link among the results could lend one learner's records to another's name: never followed.
        err = files.openForReading(file, report.path, Links::Refuse);
        if (!err)
            err = files.statusOfOpen(file, status);
    }
    if (err) {
        report.readable = false;
        report.problem = openProblem(err);
        return;
    }
    report.ownerId = status.owner;
    report.mode = status.mode & 07777;
    report.modeAsWritten = status.owner < 0 || report.mode == FileMode;
    report.sameAs = identities.claim(status, report.name);
    if (!report.sameAs.isEmpty())
        return;

    const qint64 limit = std::min(FileSizeCap, left);
    RecordStream stream(records);
    QByteArray chunk(ChunkBytes, Qt::Uninitialized);
    qint64 done = 0;
    bool more = false;
    for (;;) {
        const qint64 want = std::min<qint64>(chunk.size(), limit - done);
        // At the limit, one byte more tells whether the file goes on beyond it.
        const qint64 got = file.read(chunk.data(), want > 0 ? want : 1);
        if (got < 0) {
            report.readable = false;
            report.problem = file.errorString();
            records = {};
            return;
        }
        if (got == 0)
            break;
        if (want <= 0) {
            more = true;
            break;
        }
        done += got;
        stream.add(QByteArrayView(chunk.constData(), got));
    }
    // Only whole records from within the limit: the one it cuts through is not damaged.
    stream.finish(more);
    left -= done;
    report.bytesRead = done;
    if (more) {
        if (limit < FileSizeCap)
            report.overBudget = true;
        else
            report.cutAtCap = true;
    }
    report.damaged = records.damaged;
    report.laterVersion = records.laterVersion;
}

} // namespace

FolderContents readFolder(const QString& folder, FileSystem& files, AccountDirectory& accounts, qint64 budget)
{
    FolderContents out;
    out.folder = folder;
    out.budget = budget;
    QStringList listed;
    if (const int err = LocalSystem::listFolder(folder, listed)) {
        out.problem = err == ENOENT    ? QCoreApplication::translate("ResultsFolder", "the folder does not exist")
                      : err == ENOTDIR ? QCoreApplication::translate("ResultsFolder", "it is not a folder")
                                       : fileErrorText(err);
        return out;
    }
    QStringList names;
    for (const QString& name : std::as_const(listed)) {
        if (name.endsWith(QLatin1StringView(FileSuffix)) && name.size() > qsizetype(qstrlen(FileSuffix)))
            names << name;
    }
    names.sort();
    const QDir dir(folder);
    // On a share that shows every file as the account that mounted it, the owner would credit
    // every run to whoever reads the folder.
    const Mounts::Mount place = files.mountOf(folder);
    out.ownersUnknown = !place.promises.owners;
    out.fileSystem = place.type;

    // What stands under each name: only regular files are opened (a device is never touched),
    // and what they are likely to cost shares the budget out. Whose a file is, only its
    // opening tells.
    std::vector<Planned> planned;
    std::map<QString, qint64> needs;
    std::set<std::pair<quint64, quint64>> seen;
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
        // Of what is never opened, the name's owner is shown; it is credited with nothing.
        r.ownerId = err ? -1 : status.owner;
        r.mode = status.mode & 07777;
        if (r.readable) {
            Planned p{out.files.size(), std::min(status.size, FileSizeCap),
                      status.owner >= 0 && !out.ownersUnknown ? QString::number(status.owner)
                                                              : u'/' + FileNames::accountOf(name)};
            // A file under several names is read once, and costs its owner once.
            const bool first = seen.emplace(status.device, status.inode).second || status.inode == 0;
            needs[p.owner] += first ? p.bytes : 0;
            planned.push_back(std::move(p));
        }
        out.files.push_back(std::move(r));
    }
    out.records.resize(out.files.size());

    const std::map<QString, qint64> share = shares(needs, budget);
    std::map<QString, std::vector<size_t>> byOwner;
    for (const Planned& p : planned)
        byOwner[p.owner].push_back(p.index);
    std::vector<std::pair<qint64, const std::vector<size_t>*>> owners;
    for (const auto& [owner, indexes] : byOwner)
        owners.emplace_back(share.at(owner), &indexes);
    std::mutex calls;
    Identities identities;
    // Each owner's files one after the other, within the owner's share; the owners side by side.
    QtConcurrent::blockingMap(owners, [&](std::pair<qint64, const std::vector<size_t>*>& owner) {
        qint64& left = owner.first;
        for (const size_t i : *owner.second)
            readOne(out.files[i], out.records[i], left, files, calls, identities);
    });

    std::map<qint64, std::optional<Account>> known;
    std::map<QString, const FileReport*> byName;
    for (const FileReport& r : out.files)
        byName[r.name] = &r;
    for (FileReport& r : out.files) {
        if (!r.sameAs.isEmpty()) {
            // Not read under this name; whose it is, the reading under the other said.
            r.ownerId = byName[r.sameAs]->ownerId;
        }
        out.overBudget += r.overBudget;
        if (out.ownersUnknown)
            r.ownerId = -1;
        if (r.ownerId >= 0) {
            auto it = known.find(r.ownerId);
            if (it == known.end())
                it = known.emplace(r.ownerId, accounts.byId(r.ownerId)).first;
            r.owner = it->second ? it->second->name : QStringLiteral("#%1").arg(r.ownerId);
            r.ownerFullName = it->second ? it->second->fullName : QString();
            r.nameMatchesOwner = FileNames::matchesOwner(r.name, r.owner);
        } else if (r.problem.isEmpty() || r.readable) {
            // Without owners, the name is all there is.
            r.owner = FileNames::accountOf(r.name);
        }
        // A file that cannot even be looked up has no known owner, and is shown so.
        if (!r.readable || r.ownerId < 0)
            r.modeAsWritten = true;
    }
    return out;
}

} // namespace Results
