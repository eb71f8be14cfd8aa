// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <vector>

// The records the runner appends to a learner's results file, one JSON object a line
// (docs/RESULTS.md). The writer makes lines of these; the reader gives them back.
namespace Results {

inline constexpr int FormatVersion = 1;
// A practice run (a second go at the questions missed) is written in a later version, which
// readers of version 1 skip: it never counts where they count runs.
inline constexpr int PracticeFormatVersion = 2;
inline constexpr int LatestFormatVersion = PracticeFormatVersion;
// The mode the runner gives a results file: the learner writes, the teachers' group reads.
inline constexpr quint32 FileMode = 0640;
// A file larger than this is read only up to it.
inline constexpr qint64 FileSizeCap = 64 * 1024 * 1024;
inline constexpr auto FileSuffix = ".jsonl";
// The most one reading of a folder reads, shared out by owner (docs/RESULTS.md).
inline constexpr qint64 FolderReadBudget = qint64(1) << 30;

// A moment as the runner's clock gave it: UTC, and the local offset in force then.
struct Moment
{
    qint64 utcMs = 0;      // milliseconds since 1970-01-01T00:00:00Z
    int offsetMinutes = 0; // local time minus UTC
    bool operator==(const Moment&) const = default;
};

struct TestIdentity
{
    QString file;   // as opened
    QString title;  // as the run showed it
    QString digest; // of the bytes loaded, 32 lowercase hex digits (digest.h)
    bool operator==(const TestIdentity&) const = default;
};

struct Learner
{
    QString account;  // as the runner found it; readers go by the file's owner instead
    QString fullName; //
    QString host;
    bool operator==(const Learner&) const = default;
};

// One question in the order shown.
struct AskedQuestion
{
    std::int32_t record = 0;    // the question's record number in the test file (the header is 1)
    std::int8_t rotation = 0;   // 0..3
    std::int8_t firstPlace = 0; // 1..4 (A..D); 0: no pick
    std::int8_t firstAnswer =
        0;              // which of the record's answers that place showed: 0 the right one, 1..3 the wrong ones
    bool right = false; // the first pick was right
    std::int16_t picks = 0;
    std::int32_t msToFirstPick = -1; // -1: no pick
    bool operator==(const AskedQuestion&) const = default;
};

struct StartRecord
{
    QString run; // the run's id: pairs this record with its end and certificates
    Moment at;
    Learner learner;
    TestIdentity test;
    int questions = 0;     // in the file
    int chosen = 0;        // asked for
    bool practice = false; // a second go at the questions missed in run practiceOf
    QString practiceOf;
    bool operator==(const StartRecord&) const = default;
};

// The end of a run: the result screen opened (finished), or the learner left early.
struct EndRecord
{
    enum class Outcome { Finished, Left };
    Outcome outcome = Outcome::Finished;
    QString run;
    Learner learner;
    TestIdentity test;
    Moment start;
    Moment end;
    qint64 elapsedMs = 0; // from a monotonic clock
    int questions = 0;
    int chosen = 0;
    std::vector<AskedQuestion> asked; // left: the questions shown, the one on screen last
    int score = 0;                    // right first picks
    // As the result screen shows them; finished runs only.
    int percent = 0;
    QString grade;
    bool practice = false; // as in StartRecord
    QString practiceOf;
    bool operator==(const EndRecord&) const = default;
};

struct CertificateRecord
{
    QString run;
    Moment at;
    QString name;          // as typed
    bool practice = false; // of a practice run
    bool operator==(const CertificateRecord&) const = default;
};

} // namespace Results
