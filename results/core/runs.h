// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "resultsfolder.h"
#include "runrecord.h"

#include <QString>
#include <QStringList>

#include <vector>

// The runs of a results folder: each run's records paired by the run's id within the files
// of one owner, and the runs grouped by test.
namespace Results {

struct Run
{
    enum class Status { Finished, Left, NotFinished };
    Status status = Status::NotFinished; // NotFinished: a start and nothing after it (killed, power cut, still running)
    int file = 0;                        // the file whose records it is (FolderContents::files)
    QString account;                     // the file's owner
    QString fullName;                    // the owner's, from the system
    QString writtenAccount;              // what the record itself says
    QString host;
    QString id;
    TestIdentity test;
    Moment start;
    Moment end; // finished and left runs
    qint64 elapsedMs = 0;
    int questions = 0;
    int chosen = 0;
    std::vector<AskedQuestion> asked;
    int score = 0;
    int percent = 0;              // finished runs, as the result screen's rule gives them from the score
    QString grade;                //
    QStringList certificateNames; // in the order printed
    int endLine = 0;              // the line of the file its end record stands on
    // A finish whose per cent or grade does not follow from its score and question count:
    // what it recorded, kept apart from the figures recomputed.
    bool figuresRecomputed = false;
    int recordedPercent = 0;
    QString recordedGrade;
    bool practice = false; // a second go at the questions missed in run practiceOf
    QString practiceOf;
    bool counted = true; // in the statistics and the gradebook: a practice run only when asked

    // Finished and counted: what the statistics, the item analysis and the gradebook take.
    bool finished() const { return status == Status::Finished && counted; }
};

// One version of a test: its title and the digest of its bytes. A test edited between runs
// has a version for each content it was run with.
struct TestVersion
{
    QString title;
    QString digest;
    int questions = 0;       // in the file, as the latest run saw it
    QString file;            // as the latest run opened it
    std::vector<int> runs;   // indexes into Collected::runs, by start time
    int versionsOfTitle = 1; // how many versions share this title
};

// A record that pairs with no run it may change.
struct LeftOutRecord
{
    enum class Why { EndedTwice, NoRun };
    Why why = Why::NoRun;
    int file = 0; // FolderContents::files
    int line = 0;
    QString run; // the run's id as the record says it
};

struct Collected
{
    FolderContents folder;
    std::vector<Run> runs;              // by start time
    std::vector<TestVersion> tests;     // by title, then first run
    int unpaired = 0;                   // end or certificate records with a run already ended, or with no run
    std::vector<LeftOutRecord> leftOut; // those records, file by file
};

// What the result screen shows of a finish of `score` right first picks: its per cent and letter,
// by the runner's own rule.
struct Figures
{
    int percent = 0;
    QString grade;
};
Figures figuresOf(int score, int chosen, int asked);

// What the records of each file (FolderContents::files, in order) say that the runs do not
// show, a line each, "line 7: ...": finishes whose figures were recomputed, records left out.
// The window and the command line say them in these words.
std::vector<QStringList> recordNotes(const Collected& c);

// Practice runs are listed always; they count in the statistics and the gradebook only when asked.
enum class PracticeRuns { Apart, Counted };
Collected collect(FolderContents folder, PracticeRuns practice = PracticeRuns::Apart);

// The runs of one title over all its versions, by start time.
std::vector<int> runsOfTitle(const Collected& c, const QString& title);

} // namespace Results
