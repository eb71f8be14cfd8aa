// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runs.h"

#include "grade.h"

#include <QCoreApplication>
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
    // The newline stops an owner key and a run id from running together: owner "#10" with run "1"
    // and owner "#1" with run "01" would otherwise both give "#101".
    return owner + QChar(u'\n') + id;
}

// Files pair by the owner's numeric id where there is one, whatever account name they carry, and
// by name otherwise. The prefixes keep the two kinds apart: id 1000 gives "#1000", while an
// account called "1000" without an id gives "=1000".
QString ownerKey(const FileReport& f)
{
    return f.ownerId >= 0 ? QStringLiteral("#%1").arg(f.ownerId) : QStringLiteral("=") + f.owner;
}

// Leaves the status at NotFinished, so a run that never meets an end record stays that way.
void fromStart(Run& run, const StartRecord& s)
{
    run.writtenAccount = s.learner.account;
    run.host = s.learner.host;
    run.test = s.test;
    run.start = s.at;
    run.questions = s.questions;
    run.chosen = s.chosen;
    run.practice = s.practice;
    run.practiceOf = s.practiceOf;
}

// Sets again all that fromStart sets, so an end record whose start is absent still makes a whole
// run. It moves the test and the answers out of the record, which the caller must not read for
// them afterwards.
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
    run.practice = e.practice;
    run.practiceOf = e.practiceOf;
    run.figuresRecomputed = false;
    // The per cent and grade are the learner's file's word: they must follow from its score.
    if (run.status == Run::Status::Finished) {
        // Counts the answers in run.asked, because e.asked has been moved from by now. If the
        // record says 90 and figuresOf gives 70, recordedPercent becomes 90 and percent 70; the
        // recorded pair must be saved before it is overwritten.
        const Figures f = figuresOf(run.score, run.chosen, int(run.asked.size()));
        if (f.percent != run.percent || f.grade != run.grade) {
            run.figuresRecomputed = true;
            run.recordedPercent = run.percent;
            run.recordedGrade = run.grade;
            run.percent = f.percent;
            run.grade = f.grade;
        }
    }
}

// 0 stands for a line that is not known, and sorts before the numbered ones.
int lineOf(const std::vector<int>& lines, size_t i)
{
    return i < lines.size() ? lines[i] : 0;
}

} // namespace

// Takes the folder by value because it uses up the records while pairing them; what is left moves
// into the result. The order matters: starts and ends make the runs, certificates attach to them,
// and only then are runs sorted and grouped by test.
Collected collect(FolderContents folder, PracticeRuns practice)
{
    Collected c;
    // Holds indexes into c.runs, not pointers, since the vector grows. They hold only until the
    // runs are sorted by start time below.
    QHash<QString, size_t> byKey;
    std::vector<QString> owners;
    for (const FileReport& f : folder.files)
        owners.push_back(ownerKey(f));
    // Runs parallel to c.runs; runFor must extend both together.
    std::vector<bool> ended;
    // Finds the owner's run of this id or makes an empty one, so a start and an end meet in one
    // run even from two files of the same owner.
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
            // A start read after the run's end, say from a later file, must not overwrite what the
            // end record set. Of several starts before an end, the last one read stands.
            if (!ended[i])
                fromStart(c.runs[i], s);
        }
        for (size_t k = 0; k < records.ends.size(); ++k) {
            EndRecord& e = records.ends[k];
            const size_t i = runFor(file, e.run);
            // The first ending read wins; a later one is only counted and listed.
            if (ended[i]) {
                ++c.unpaired;
                c.leftOut.push_back({LeftOutRecord::Why::EndedTwice, int(file), lineOf(records.endLines, k), e.run});
                continue;
            }
            ended[i] = true;
            // A start in another file may have made this run. File and line must both point at the
            // end record, as recordNotes places its note by them.
            c.runs[i].file = int(file);
            c.runs[i].endLine = lineOf(records.endLines, k);
            fromEnd(c.runs[i], std::move(e));
        }
        // The ends are hollow after the moves, so they must not travel on in c.folder.
        records.starts.clear();
        records.ends.clear();
    }
    // Certificates after every run is known: a file of one owner may sign a run that another of its files holds.
    for (size_t file = 0; file < folder.records.size(); ++file) {
        const ParsedRecords& records = folder.records[file];
        for (size_t k = 0; k < records.certificates.size(); ++k) {
            const CertificateRecord& cert = records.certificates[k];
            // A plain lookup instead of runFor: a certificate alone never makes a run.
            const auto it = byKey.constFind(runKey(owners[file], cert.run));
            if (it == byKey.constEnd()) {
                ++c.unpaired;
                c.leftOut.push_back(
                    {LeftOutRecord::Why::NoRun, int(file), lineOf(records.certificateLines, k), cert.run});
                continue;
            }
            c.runs[*it].certificateNames.push_back(cert.name);
        }
        folder.records[file].certificates.clear();
    }
    // Ends were gathered before certificates, so a left-out certificate in file 0 comes after a
    // left-out end in file 1 until this sort.
    std::stable_sort(c.leftOut.begin(), c.leftOut.end(), [](const LeftOutRecord& a, const LeftOutRecord& b) {
        return std::tie(a.file, a.line) < std::tie(b.file, b.line);
    });
    for (Run& run : c.runs)
        run.counted = !run.practice || practice == PracticeRuns::Counted;
    // From here byKey and ended no longer match c.runs. The indexes stored in TestVersion::runs
    // are taken after this sort and rely on the order staying as it is.
    std::stable_sort(c.runs.begin(), c.runs.end(), [](const Run& a, const Run& b) {
        return std::tie(a.start.utcMs, a.account) < std::tie(b.start.utcMs, b.account);
    });

    // Maps title and digest to an index in c.tests, good only until the tests are sorted. The same
    // title with two digests makes two versions.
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
        TestVersion& v = c.tests[it->second];
        v.runs.push_back(int(i));
        // Runs come by start time, so the last assignment leaves the latest run's values.
        v.questions = run.questions;
        v.file = run.test.file;
    }
    // Title by title in the reader's own order; the versions of one title by their first run.
    std::stable_sort(c.tests.begin(), c.tests.end(), [](const TestVersion& a, const TestVersion& b) {
        return QString::localeAwareCompare(a.title, b.title) < 0;
    });
    std::map<QString, int> perTitle;
    for (const TestVersion& v : c.tests)
        ++perTitle[v.title];
    for (TestVersion& v : c.tests)
        v.versionsOfTitle = perTitle[v.title];
    // Moved last, as the loops above still read its files and records.
    c.folder = std::move(folder);
    return c;
}

Figures figuresOf(int score, int chosen, int asked)
{
    // The runner grades over the questions chosen, or over those shown where none were chosen.
    const Grade::Mark m = Grade::outcome(score, chosen > 0 ? std::optional<int>(chosen) : std::nullopt, asked + 1).mark;
    // The mark's per cent is a text; its last character is cut off before the conversion, so "70%"
    // gives 70.
    return {m.percent.chopped(1).toInt(), m.letter};
}

// The result has one entry for each file, an empty list where there is nothing to say, so callers
// can index it like the files.
std::vector<QStringList> recordNotes(const Collected& c)
{
    struct Note
    {
        int line;
        QString text;
    };
    std::vector<std::vector<Note>> notes(c.folder.files.size());
    auto add = [&](int file, int line, QString text) {
        if (file >= 0 && size_t(file) < notes.size())
            notes[size_t(file)].push_back({line, std::move(text)});
    };
    // The multi-argument arg() fills its places in one pass, so a "%3" inside a recorded grade is
    // not taken for a placeholder.
    for (const Run& r : c.runs)
        if (r.figuresRecomputed)
            add(r.file, r.endLine,
                QCoreApplication::translate("Results", "the finish records %1 % and grade %2, but %3 right of %4 give "
                                                       "%5 % and %6: recomputed")
                    .arg(r.recordedPercent)
                    .arg(r.recordedGrade, QString::number(r.score), QString::number(r.chosen),
                         QString::number(r.percent), r.grade));
    for (const LeftOutRecord& l : c.leftOut)
        add(l.file, l.line,
            l.why == LeftOutRecord::Why::EndedTwice
                ? QCoreApplication::translate("Results", "run %1 is ended a second time: the first ending is kept")
                      .arg(l.run)
                : QCoreApplication::translate("Results",
                                              "a certificate of run %1, which is not among the owner's runs: left out")
                      .arg(l.run));
    std::vector<QStringList> out(notes.size());
    for (size_t f = 0; f < notes.size(); ++f) {
        // Recomputed figures and left-out records were added in two passes; this merges them by
        // line.
        std::stable_sort(notes[f].begin(), notes[f].end(),
                         [](const Note& a, const Note& b) { return a.line < b.line; });
        for (const Note& n : notes[f])
            //: Before what a record on that line of a results file says.
            out[f] << QCoreApplication::translate("Results", "line %1: ").arg(n.line) + n.text;
    }
    return out;
}

// Titles must match exactly. The indexes ascend, which is start order because collect sorted the
// runs.
std::vector<int> runsOfTitle(const Collected& c, const QString& title)
{
    std::vector<int> out;
    for (size_t i = 0; i < c.runs.size(); ++i)
        if (c.runs[i].test.title == title)
            out.push_back(int(i));
    return out;
}

} // namespace Results
