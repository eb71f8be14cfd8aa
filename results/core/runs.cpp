// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runs.h"

#include <QHash>

#include <algorithm>
#include <map>
#include <tuple>

namespace Results {

namespace {

// One owner's records pair among themselves only, so nobody can end or sign another's run:
// the key is the owner and the run's id. A hash, not a tree: a folder holds 100 000 runs.
QString runKey(const QString& owner, const QString& id)
{
    // The line break keeps owner and id apart: without it, owner "#1" with id "23" and owner "#12"
    // with id "3" would both give "#123".
    return owner + QChar(u'\n') + id;
}

QString ownerKey(const FileReport& f)
{
    // The first character keeps numbers and names from meeting: an ownerless file with the stem
    // "#1000" gives "=#1000", while the account numbered 1000 gives "#1000".
    return f.ownerId >= 0 ? QStringLiteral("#%1").arg(f.ownerId) : QStringLiteral("=") + f.owner;
}

// Leaves the status at NotFinished, which stands unless an end record turns up. Of several starts
// with one id, the last one read wins.
void fromStart(Run& run, const StartRecord& s)
{
    run.writtenAccount = s.learner.account;
    run.host = s.learner.host;
    run.test = s.test;
    run.start = s.at;
    run.questions = s.questions;
    run.chosen = s.chosen;
}

// An end record repeats what the start said, so it overwrites those fields, and a run whose start
// record is missing still comes out whole. The test and the asked questions are moved out, so the
// record must not be used afterwards.
void fromEnd(Run& run, EndRecord&& e)
{
    run.status = e.outcome == EndRecord::Outcome::Finished ? Run::Status::Finished : Run::Status::Left;
    run.writtenAccount = e.learner.account;
    run.host = e.learner.host;
    run.test = std::move(e.test);
    run.start = e.start;
    run.end = e.end;
    run.elapsedMs = e.elapsedMs;
    run.questions = e.questions;
    run.chosen = e.chosen;
    run.asked = std::move(e.asked);
    run.score = e.score;
    run.percent = e.percent;
    run.grade = e.grade;
}

} // namespace

// Takes the folder by value because it uses up the parsed records: each file's lists are emptied
// once read, and the result keeps the file reports.
Collected collect(FolderContents folder)
{
    Collected c;
    QHash<QString, size_t> byKey;
    std::vector<QString> owners;
    for (const FileReport& f : folder.files)
        owners.push_back(ownerKey(f));
    // Parallel to c.runs: runFor grows both together, and the positions agree only until the runs
    // are sorted.
    std::vector<bool> ended;
    // Finds the run or makes it. It returns an index, not a reference, since a later push_back may
    // move the runs in memory.
    auto runFor = [&](size_t file, const QString& id) -> size_t {
        const FileReport& f = folder.files[file];
        const QString key = runKey(owners[file], id);
        const auto it = byKey.constFind(key);
        if (it != byKey.constEnd())
            return *it;
        Run run;
        run.file = int(file);
        run.account = f.owner;
        run.fullName = f.ownerFullName;
        run.id = id;
        c.runs.push_back(std::move(run));
        ended.push_back(false);
        byKey.insert(key, c.runs.size() - 1);
        return c.runs.size() - 1;
    };
    for (size_t file = 0; file < folder.records.size(); ++file) {
        ParsedRecords& records = folder.records[file];
        for (const StartRecord& s : records.starts) {
            const size_t i = runFor(file, s.run);
            // A start read after its run's end, from a later file of the same owner, must not
            // overwrite what the end has set.
            if (!ended[i])
                fromStart(c.runs[i], s);
        }
        for (EndRecord& e : records.ends) {
            const size_t i = runFor(file, e.run);
            // The first end in file and record order wins; a repeated one is counted and changes
            // nothing.
            if (ended[i]) {
                ++c.unpaired;
                continue;
            }
            ended[i] = true;
            // The run may have been made from a start in another file: with the start in file 0
            // and the end in file 1, it now points to file 1.
            c.runs[i].file = int(file);
            fromEnd(c.runs[i], std::move(e));
        }
        records.starts.clear();
        records.ends.clear();
    }
    // Certificates after every run is known: a file of one owner may sign a run that another of its files holds.
    for (size_t file = 0; file < folder.records.size(); ++file) {
        for (const CertificateRecord& cert : folder.records[file].certificates) {
            const auto it = byKey.constFind(runKey(owners[file], cert.run));
            // Unlike a start or an end, a certificate never makes a run.
            if (it == byKey.constEnd()) {
                ++c.unpaired;
                continue;
            }
            c.runs[*it].certificateNames.push_back(cert.name);
        }
        folder.records[file].certificates.clear();
    }
    // From here on the indexes in byKey and ended no longer fit c.runs, so pairing has to be
    // complete before this sort.
    std::stable_sort(c.runs.begin(), c.runs.end(), [](const Run& a, const Run& b) {
        return std::tie(a.start.utcMs, a.account) < std::tie(b.start.utcMs, b.account);
    });

    std::map<std::pair<QString, QString>, size_t> versions;
    for (size_t i = 0; i < c.runs.size(); ++i) {
        const Run& run = c.runs[i];
        const auto key = std::make_pair(run.test.title, run.test.digest);
        auto it = versions.find(key);
        if (it == versions.end()) {
            TestVersion v;
            v.title = run.test.title;
            v.digest = run.test.digest;
            c.tests.push_back(std::move(v));
            it = versions.emplace(key, c.tests.size() - 1).first;
        }
        // Runs come by start time, so the index list ascends and the last assignment of questions
        // and file is the latest run's.
        TestVersion& v = c.tests[it->second];
        v.runs.push_back(int(i));
        v.questions = run.questions;
        v.file = run.test.file;
    }
    // Title by title in the reader's own order; the versions of one title by their first run.
    std::stable_sort(c.tests.begin(), c.tests.end(), [](const TestVersion& a, const TestVersion& b) {
        return QString::localeAwareCompare(a.title, b.title) < 0;
    });
    // Counted by exact title, while the sort above goes by the locale's comparison.
    std::map<QString, int> perTitle;
    for (const TestVersion& v : c.tests)
        ++perTitle[v.title];
    for (TestVersion& v : c.tests)
        v.versionsOfTitle = perTitle[v.title];
    // Moved last, since the loops above and runFor read from it.
    c.folder = std::move(folder);
    return c;
}

std::vector<int> runsOfTitle(const Collected& c, const QString& title)
{
    std::vector<int> out;
    for (size_t i = 0; i < c.runs.size(); ++i)
        if (c.runs[i].test.title == title)
            out.push_back(int(i));
    return out;
}

} // namespace Results
