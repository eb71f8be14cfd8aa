// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runcells.h"

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>

#include <algorithm>

namespace Results {

namespace {

// Turns a collected run into what a table or a file shows of it: a heading and a text for each
// column, a value to sort by, and the day it began. The run's index leads to its record, and the
// record's file index to the report on the file it came from, so notes about both can stand in one
// cell. forFile() chooses between fixed English words and translated ones. Start times are shown
// at the offset recorded with the run, not in the time zone of whoever reads them.
QDateTime localStart(const Run& r)
{
    return QDateTime::fromMSecsSinceEpoch(r.start.utcMs, QTimeZone(r.start.offsetMinutes * 60));
}

// Whole seconds, cut and not rounded: 3725999 ms gives 01:02:05. A negative time shows as
// 00:00:00, and hours run on past 99 instead of wrapping into days.
QString duration(qint64 ms)
{
    const qint64 s = std::max<qint64>(ms, 0) / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QChar(u'0'))
        .arg(s / 60 % 60, 2, 10, QChar(u'0'))
        .arg(s % 60, 2, 10, QChar(u'0'));
}

// True for a run that was left as well as a finished one: both have a score and a time to show,
// though only the finished one has a per cent and a grade.
bool ended(const Run& r)
{
    return r.status != Run::Status::NotFinished;
}

// A finish shows its per cent and grade, a practice run's too, whether the figures count it or not.
bool shown(const Run& r)
{
    return r.status == Run::Status::Finished;
}

// Of several names the last in the list is taken; the test for an empty list must come first, as
// back() needs an element.
QString lastCertificate(const Run& r)
{
    return r.certificateNames.isEmpty() ? QString() : r.certificateNames.back();
}

} // namespace

// The locale matters for a file too: text() writes counts, scores and per cents through it for
// either reader.
RunCells::RunCells(const Collected& c, const QLocale& locale, Reader reader)
    : m_c(c), m_locale(locale), m_reader(reader)
{
}

// Columns not named here, a new one included, count as text; the grade and the start are among
// them.
bool RunCells::isFigure(RunColumn column)
{
    switch (column) {
    case RunColumn::Questions:
    case RunColumn::Right:
    case RunColumn::Percent:
    case RunColumn::Time:
        return true;
    default:
        return false;
    }
}

// The words for a file stay the same in every language, so whatever reads the file can rely on
// them. They are not always the screen's words in English: "started" is headed "Date" there, and
// "host" is "Computer".
QString RunCells::header(RunColumn column) const
{
    const bool f = forFile();
    switch (column) {
    case RunColumn::Learner:
        return f ? QStringLiteral("learner") : tr("Learner");
    case RunColumn::Account:
        return f ? QStringLiteral("account") : tr("Account");
    case RunColumn::FullName:
        return f ? QStringLiteral("full name") : tr("Full name");
    case RunColumn::Test:
        return f ? QStringLiteral("test") : tr("Test");
    case RunColumn::Version:
        return f ? QStringLiteral("version") : tr("Version");
    case RunColumn::Started:
        return f ? QStringLiteral("started") : tr("Date");
    case RunColumn::State:
    case RunColumn::Status:
        return f ? QStringLiteral("status") : tr("Status");
    case RunColumn::Questions:
        return f ? QStringLiteral("questions") : tr("Questions");
    case RunColumn::Right:
        return f ? QStringLiteral("right") : tr("Right");
    case RunColumn::Percent:
        return f ? QStringLiteral("percent") : tr("Percent");
    case RunColumn::Grade:
        return f ? QStringLiteral("grade") : tr("Grade");
    case RunColumn::Time:
        return f ? QStringLiteral("time") : tr("Time");
    case RunColumn::Certificate:
        return f ? QStringLiteral("certificate name") : tr("Certificate name");
    case RunColumn::Host:
        return f ? QStringLiteral("host") : tr("Computer");
    case RunColumn::File:
        return f ? QStringLiteral("file") : tr("File");
    case RunColumn::FileNote:
        return f ? QStringLiteral("file note") : tr("File note");
    }
    return {};
}

// A run's kind (a practice run, say) is marked here, beside what became of it.
QString RunCells::state(const Run& r) const
{
    switch (r.status) {
    case Run::Status::Finished:
        return (forFile() ? QStringLiteral("finished") : tr("finished")) + practiceMark(r);
    case Run::Status::Left:
        // With 2 questions asked of 3 chosen this gives "left after 2 of 3". The mark is joined on
        // after both numbers are filled in.
        return (forFile() ? QStringLiteral("left after %1 of %2") : tr("left after %1 of %2"))
                   .arg(r.asked.size())
                   .arg(r.chosen) +
               practiceMark(r);
    case Run::Status::NotFinished:
        break;
    }
    return (forFile() ? QStringLiteral("not finished") : tr("not finished")) + practiceMark(r);
}

// A file says only what the run was; a person is told too whether the figures count it.
QString RunCells::practiceMark(const Run& r) const
{
    // The mark brings its own "; ", so state() can append it unconditionally and an ordinary run
    // gains nothing.
    if (!r.practice)
        return {};
    if (forFile())
        return QStringLiteral("; practice run");
    //: Runs list: after "finished" or "left after 2 of 3": a second go at the questions missed.
    return r.counted ? tr("; practice run, counted") : tr("; practice run, not counted");
}

QString RunCells::text(int run, RunColumn column) const
{
    // Neither index is checked: run must lie within the collected runs, and the run's file within
    // the folder's files.
    const Run& r = m_c.runs[size_t(run)];
    const FileReport& file = m_c.folder.files[size_t(r.file)];
    const bool f = forFile();
    switch (column) {
    case RunColumn::Learner:
        if (file.nameMatchesOwner)
            return r.account;
        // Only the bracketed part goes through arg(), so a "%1" within an account name would stay
        // as it is.
        return r.account + (f ? QStringLiteral(" (file %1)") : tr(" (file %1)")).arg(file.name);
    case RunColumn::Account:
        return r.account;
    case RunColumn::FullName:
        return r.fullName;
    case RunColumn::Test:
        return r.test.title;
    case RunColumn::Version:
        return r.test.digest;
    case RunColumn::Started:
        // The file's ISO form carries the offset, so the moment can be worked out from it; the
        // screen's short form follows the reader's locale.
        return f ? localStart(r).toString(Qt::ISODate) : m_locale.toString(localStart(r), QLocale::ShortFormat);
    case RunColumn::State:
        return state(r);
    case RunColumn::Status: {
        QString status = state(r);
        if (!file.modeAsWritten)
            status += f ? QStringLiteral("; file mode changed") : tr("; file mode changed");
        // The bare % in the pattern has no digit after it, so arg() leaves it: 80 and B give "the
        // record says 80 % B".
        if (r.figuresRecomputed)
            //: The per cent and grade shown are worked out from the score; the record said others.
            status += (f ? QStringLiteral("; recomputed, the record says %1 % %2")
                         : tr("; recomputed, the record says %1 % %2"))
                          .arg(r.recordedPercent)
                          .arg(r.recordedGrade);
        return status;
    }
    case RunColumn::Questions:
        return m_locale.toString(r.chosen);
    case RunColumn::Right:
        // Empty rather than 0 for a run that did not finish, which would look like a run with
        // nothing right.
        return ended(r) ? m_locale.toString(r.score) : QString();
    case RunColumn::Percent:
        if (!shown(r))
            return {};
        // A file gets the bare number, 67, and the screen 67%.
        return f ? m_locale.toString(r.percent) : QStringLiteral("%1%").arg(m_locale.toString(r.percent));
    case RunColumn::Grade:
        return shown(r) ? r.grade : QString();
    case RunColumn::Time:
        return ended(r) ? duration(r.elapsedMs) : QString();
    case RunColumn::Certificate:
        return lastCertificate(r);
    case RunColumn::Host:
        return r.host;
    case RunColumn::File:
        return file.name;
    // Gathers what is unusual about the file or the record, joined by "; "; the cell is empty when
    // nothing is.
    case RunColumn::FileNote: {
        QStringList notes;
        if (!file.nameMatchesOwner)
            notes << (f ? QStringLiteral("owner is not the name") : tr("owner is not the name"));
        // Written in octal, padded to four digits, the way modes are usually given: 0600 and not
        // 384.
        if (!file.modeAsWritten)
            notes << (f ? QStringLiteral("mode %1") : tr("mode %1")).arg(file.mode, 4, 8, QChar(u'0'));
        if (r.figuresRecomputed)
            notes << (f ? QStringLiteral("line %1 records %2 percent and grade %3; recomputed from the score")
                        : tr("line %1 records %2 percent and grade %3; recomputed from the score"))
                         .arg(r.endLine)
                         .arg(r.recordedPercent)
                         .arg(r.recordedGrade);
        // An empty written account is nothing to compare with, so it gives no note.
        if (!r.writtenAccount.isEmpty() && r.writtenAccount != r.account)
            notes << (f ? QStringLiteral("record says %1") : tr("record says %1")).arg(r.writtenAccount);
        return notes.join(QStringLiteral("; "));
    }
    }
    return {};
}

// Figures and times are returned as numbers, since as text "10" would sort before "9". Account and
// learner both sort by the bare account, so a file name added to the learner's cell does not move
// the row.
QVariant RunCells::sortValue(int run, RunColumn column) const
{
    const Run& r = m_c.runs[size_t(run)];
    switch (column) {
    case RunColumn::Learner:
    case RunColumn::Account:
        return r.account;
    case RunColumn::Started:
        // The moment itself, not the local time shown: runs at different offsets sort in the order
        // they began.
        return r.start.utcMs;
    case RunColumn::Questions:
        return r.chosen;
    case RunColumn::Right:
        // -1 puts runs without a figure below those with a true 0. For the per cent this takes in
        // runs that were left.
        return ended(r) ? r.score : -1;
    case RunColumn::Percent:
        return shown(r) ? r.percent : -1;
    case RunColumn::Time:
        return ended(r) ? r.elapsedMs : qint64(-1);
    default:
        return text(run, column);
    }
}

// The day where the run took place: a start at 23:30 UTC with an offset of 120 minutes falls on
// the next day.
QDate RunCells::day(int run) const
{
    return localStart(m_c.runs[size_t(run)]).date();
}

} // namespace Results
