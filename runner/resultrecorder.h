// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mounts.h"
#include "runrecord.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class Clock;
class FileHandle;
class FileSystem;
struct FileStatus;
class QRandomGenerator;
struct RunState;

// Records the runs for the teacher (docs/RESULTS.md): a start record when a run starts, its
// end when the result screen opens or the learner leaves early, a certificate when one is
// printed; each one line appended to the learner's file in the results folder and flushed.
// On a share where two computers' appends to one file are not safe, each run has a file of its own.
// A failure never stops the run: the first of a run is kept, for the result screen to say.
class ResultRecorder
{
public:
    // Who runs the program: the account's number (-1: unknown) and its names, the host.
    struct Identity
    {
        qint64 uid = -1;
        Results::Learner learner;
    };
    static Identity systemIdentity();

    // ids draws the run ids and the names of files of one's own (the system's source unless
    // given); identity tells who runs (the system's account unless given).
    ResultRecorder(FileSystem& files, Clock& clock, QRandomGenerator* ids = nullptr,
                   std::function<Identity()> identity = {});

    // Continue has started a run: reads the settings anew, then the start record.
    void runStarted(const RunState& state);
    // The result screen opens: the finish record, with the outcome as the screen shows it.
    void runFinished(const RunState& state);
    // The learner leaves the question screen: left after the questions shown.
    void runLeft(const RunState& state);
    // A certificate was printed with the name typed.
    void certificatePrinted(const QString& name);

    // A run started and not yet ended, being recorded.
    bool recording() const { return m_recording; }
    // The message for the first failure not yet told since the run started; empty: none.
    QString takeFailure();

    // The lead of the failure message.
    static QString failureLead();

private:
    Results::Moment now() const;
    Results::EndRecord endRecord(const RunState& state) const;
    void write(const QByteArray& line);
    QString append(const QByteArray& line); // the reason it failed, or empty
    // A new file of this account's own beside what stands under its name; m_file names it.
    std::unique_ptr<FileHandle> ownFile(FileStatus& status, int& err);
    bool othersFile(const FileStatus& status) const;

    FileSystem& m_files;
    Clock& m_clock;
    QRandomGenerator* m_ids;
    std::function<Identity()> m_identity;

    bool m_record = false;    // recording this run at all
    bool m_recording = false; // between the start and the end
    QString m_folder;
    QString m_folderProblem;
    Identity m_who;
    QString m_file;               // where this run's records go
    bool m_filePerRun = false;    // a file of this run's own, on a share where appends are not safe
    Mounts::Promises m_promises;  // of the results folder's file system, once known this run
    bool m_promisesKnown = false; //
    QString m_run;
    Results::TestIdentity m_test;
    Results::Moment m_start;
    bool m_practice = false; // this run is a second go at the questions missed in run m_practiceOf
    QString m_practiceOf;
    QString m_failure;
    bool m_told = false;
};
