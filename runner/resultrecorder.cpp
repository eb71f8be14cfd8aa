// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultrecorder.h"

#include "accounts.h"
#include "clock.h"
#include "filenames.h"
#include "filesystem.h"
#include "grade.h"
#include "installsettings.h"
#include "localsystem.h"
#include "recordwriter.h"
#include "runstate.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QRandomGenerator>

#include <cerrno>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("ResultRecorder", text);
}

// How often a new name of one's own is drawn when the names drawn are taken.
constexpr int OwnFileTries = 16;

} // namespace

ResultRecorder::Identity ResultRecorder::systemIdentity()
{
    Identity who;
    if (const auto account = Accounts::current()) {
        who.uid = account->id;
        who.learner.account = account->name;
        who.learner.fullName = account->fullName;
    }
    who.learner.host = LocalSystem::hostName();
    return who;
}

ResultRecorder::ResultRecorder(FileSystem& files, Clock& clock, QRandomGenerator* ids,
                               std::function<Identity()> identity)
    : m_files(files), m_clock(clock), m_ids(ids ? ids : QRandomGenerator::system()),
      m_identity(identity ? std::move(identity) : &ResultRecorder::systemIdentity)
{
}

QString ResultRecorder::failureLead()
{
    return tr("The result could not be recorded for your teacher:");
}

Results::Moment ResultRecorder::now() const
{
    // The clock gives local time; the record keeps it as UTC and the offset then in force.
    const QDateTime local(m_clock.today(), m_clock.timeOfDay());
    return {local.toMSecsSinceEpoch(), local.offsetFromUtc() / 60};
}

void ResultRecorder::runStarted(const RunState& state)
{
    m_recording = false;
    m_failure.clear();
    m_told = false;
    const InstallSettings::ResultsSetting setting = InstallSettings::results(state.programFolder);
    m_record = setting.record;
    if (!m_record)
        return;
    m_recording = true;
    m_folder = setting.folder;
    m_folderProblem = setting.problem;
    const Identity who = m_identity();
    // A file of one's own made for an earlier run is kept while the same account runs; a file
    // of the run's own is that run's alone.
    if (who.uid != m_who.uid || who.learner.account != m_who.learner.account || m_filePerRun)
        m_file.clear();
    m_filePerRun = false;
    m_promisesKnown = false;
    m_who = who;
    // A second go follows the run whose questions it asks again.
    m_practice = state.practice();
    m_practiceOf = m_practice ? m_run : QString();
    m_run = Results::RecordWriter::newRunId(m_ids);
    m_test = {state.testFileName, state.appTitle, state.testDigest};
    m_start = now();

    Results::StartRecord start;
    start.run = m_run;
    start.at = m_start;
    start.learner = m_who.learner;
    start.test = m_test;
    start.questions = state.questionCount;
    start.chosen = state.questionsChosen.value_or(0);
    start.practice = m_practice;
    start.practiceOf = m_practiceOf;
    write(Results::RecordWriter::line(start));
}

Results::EndRecord ResultRecorder::endRecord(const RunState& state) const
{
    Results::EndRecord end;
    end.run = m_run;
    end.learner = m_who.learner;
    end.test = m_test;
    end.start = m_start;
    end.end = now();
    end.elapsedMs = m_clock.steadyMilliseconds() - state.startSteadyMs;
    end.questions = state.questionCount;
    end.chosen = state.questionsChosen.value_or(0);
    end.asked = state.runLog.asked();
    end.score = state.score;
    end.practice = m_practice;
    end.practiceOf = m_practiceOf;
    return end;
}

void ResultRecorder::runFinished(const RunState& state)
{
    if (!m_recording)
        return;
    m_recording = false;
    Results::EndRecord end = endRecord(state);
    const Grade::Outcome outcome = Grade::outcome(state.score, state.questionsChosen, state.questionOrdinal);
    end.percent = outcome.mark.percent.chopped(1).toInt(); // "88%"
    end.grade = outcome.mark.letter;
    write(Results::RecordWriter::line(end));
}

void ResultRecorder::runLeft(const RunState& state)
{
    if (!m_recording)
        return;
    m_recording = false;
    Results::EndRecord end = endRecord(state);
    end.outcome = Results::EndRecord::Outcome::Left;
    write(Results::RecordWriter::line(end));
}

void ResultRecorder::certificatePrinted(const QString& name)
{
    if (!m_record || m_run.isEmpty())
        return;
    Results::CertificateRecord certificate;
    certificate.run = m_run;
    certificate.at = now();
    certificate.name = name;
    certificate.practice = m_practice;
    write(Results::RecordWriter::line(certificate));
}

QString ResultRecorder::takeFailure()
{
    if (m_failure.isEmpty() || m_told)
        return {};
    m_told = true;
    return failureLead() + u' ' + m_failure;
}

void ResultRecorder::write(const QByteArray& line)
{
    const QString reason = append(line);
    if (!reason.isEmpty() && m_failure.isEmpty())
        m_failure = reason;
}

std::unique_ptr<FileHandle> ResultRecorder::ownFile(FileStatus& status, int& err)
{
    for (int i = 0; i < OwnFileTries; ++i) {
        const QString path =
            QDir(m_folder).filePath(Results::FileNames::beside(m_who.learner.account, m_ids->generate()));
        // Made only where nothing stands, a link included: nobody else's file is ever reached.
        auto file = m_files.createExclusive(path, NewFileAccess::GroupReads, err);
        if (file && (err = file->status(status)))
            return nullptr;
        if (file) {
            m_file = path;
            return file;
        }
        if (err != EEXIST)
            return nullptr;
    }
    return nullptr;
}

bool ResultRecorder::othersFile(const FileStatus& status) const
{
    return m_who.uid >= 0 && status.owner >= 0 && status.owner != m_who.uid;
}

QString ResultRecorder::append(const QByteArray& line)
{
    if (m_folder.isEmpty())
        return m_folderProblem.isEmpty() ? tr("the results folder is not known.") : m_folderProblem;
    if (m_who.learner.account.isEmpty())
        return tr("this account is not in the system's user database.");
    const QString folder = QDir::toNativeSeparators(m_folder);
    FileStatus place;
    int err = m_files.lookUp(m_folder, place);
    if (err == ENOENT) {
        // A portable program folder has none until the first run; where the folder is shared,
        // the installation makes it, and a learner may not. Only the last level: a folder
        // named wrongly must not grow a tree of folders.
        if (m_files.makeFolder(m_folder, FileSystem::Parents::MustExist) != 0)
            return tr("the results folder %1 does not exist and cannot be made.").arg(folder);
        err = m_files.lookUp(m_folder, place);
    }
    if (err)
        return tr("the results folder %1 cannot be reached (%2).").arg(folder, fileErrorText(err));
    if (place.kind != FileKind::Folder)
        return tr("%1 is not a folder.").arg(folder);

    bool created = false;
    FileStatus status;
    std::unique_ptr<FileHandle> file;
    // What the folder's file system promises, looked at once a run (the folder may be made above).
    if (!m_promisesKnown) {
        m_promises = m_files.mountOf(m_folder).promises;
        m_promisesKnown = true;
    }
    if (m_file.isEmpty() && !m_promises.appendsFromMachines) {
        // Two computers adding to one file over a share tear each other's lines, and the same
        // account may run on two at once: each run gets a file of its own, under a name nobody
        // else draws. Made only where nothing stands, a link included, all the same.
        m_file = QDir(m_folder).filePath(Results::FileNames::perRun(m_who.learner.account, m_run));
        m_filePerRun = true;
        file = m_files.createExclusive(m_file, NewFileAccess::GroupReads, err);
        created = file != nullptr;
    } else {
        if (m_file.isEmpty())
            m_file = QDir(m_folder).filePath(Results::FileNames::own(m_who.learner.account));
        file = m_files.openForAppend(m_file, NewFileAccess::GroupReads, created, err);
    }
    if (file && (err = file->status(status)))
        file.reset();
    // Whose the file is, the open file says: a name looked at before could have changed since.
    // A file system that shows every file as the account that mounted it says nothing of whose
    // it is: there a file would seem another's at every record, and each go to a new file.
    const bool theirs = file && m_promises.owners && othersFile(status);
    if (!file || theirs) {
        // Whatever another account put under this learner's name (a file of theirs, one the
        // learner may not open, a FIFO, a folder, a link) never stops the recording: the
        // records go to a new file of this account's own beside it.
        file.reset();
        const QString taken = QDir::toNativeSeparators(m_file);
        int ownErr = 0;
        file = ownFile(status, ownErr);
        if (!file && theirs)
            return tr("%1 belongs to another account, and no file of this account's own could be made beside it.")
                .arg(taken);
        if (!file)
            return tr("%1 cannot be opened (%2), and no file of this account's own could be made beside it (%3).")
                .arg(taken, fileErrorText(err), fileErrorText(ownErr));
        created = true;
    }
    const QString where = QDir::toNativeSeparators(m_file);

    std::optional<char> last;
    if (status.size > 0) {
        char c = '\n';
        qint64 got = 0;
        // A last byte that cannot be read may be anything: a line break first is harmless.
        last = file->readAt(status.size - 1, &c, 1, got) == 0 && got == 1 ? c : '\0';
    }
    const QByteArray bytes = Results::RecordWriter::bytesToAppend(line, last);
    if ((err = file->writeAt(status.size, bytes.constData(), bytes.size()))) {
        // Never half a line: what reached the file of this one goes again.
        (void)file->truncate(status.size);
        return tr("%1 cannot be written (%2).").arg(where, fileErrorText(err));
    }
    if ((err = file->sync()))
        return tr("%1 cannot be saved to the disk (%2).").arg(where, fileErrorText(err));
    // A shared results folder is not readable by the learners, so that none lists the others'
    // files, and a folder that cannot be opened cannot be flushed either: the file itself is.
    if (created && (err = m_files.syncFolder(m_folder)) && !folderFlushUnsupported(err) && err != EACCES &&
        err != EPERM)
        return tr("the new file %1 cannot be saved to the disk (%2).").arg(where, fileErrorText(err));
    return {};
}
