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
    int percent = 0;              // finished runs, as shown
    QString grade;                //
    QStringList certificateNames; // in the order printed

    bool finished() const { return status == Status::Finished; }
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

struct Collected
{
    FolderContents folder;
    std::vector<Run> runs;          // by start time
    std::vector<TestVersion> tests; // by title, then first run
    int unpaired = 0;               // end or certificate records with a run already ended, or with no run
};

Collected collect(FolderContents folder);

// The runs of one title over all its versions, by start time.
std::vector<int> runsOfTitle(const Collected& c, const QString& title);

} // namespace Results
