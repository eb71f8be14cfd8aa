// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "opendatafile.h"

#include "accounts.h"
#include "dialogs.h"
#include "fileerror.h"
#include "filesystem.h"
#include "processinfo.h"

#include <cerrno>

#include <QCoreApplication>

namespace {

// Opens the editor's files and turns each failure into a message and a choice. OpenDataFile goes
// through up to three steps: a look-up with the question about creating, when asked for, then the
// check for a strange link, then the open itself. Failures of the look-up and of the open go to
// FileErrorChoice, where Retry repeats the failed step and any other answer gives null. The
// look-up also sets m_existingFileOpened, which the editor's access check reads later.
inline constexpr int Retry = 0;
inline constexpr int GaveUp = 2;
// The openings here compare with Retry alone, so this ends them just as GaveUp does, but with no
// message shown.
inline constexpr int Unlisted = 3;

} // namespace

std::unique_ptr<RecordFile> FileOpening::OpenDataFile(const QString& name, int recordLength, Confirmation confirmation)
{
    Q_UNUSED(recordLength); // every caller uses the test file's record length; RecordFile reads by bytes
    if (confirmation == Confirmation::AskToCreate) {
        for (;;) {
            int err = 0;
            const Lookup found = lookUp(name, err);
            if (found == Lookup::Failed) {
                if (FileErrorChoice(FileError::numberFor(err)) == Retry)
                    continue;
                return nullptr;
            }
            if (found == Lookup::Present) {
                m_existingFileOpened = true;
            } else {
                // Nothing is created yet on OK; RecordFile::open below makes the empty file.
                const MsgAnswer answer = m_dialogs.message(
                    m_parent,
                    QCoreApplication::translate("OpenDataFile", "The file %1 does not exist. Do you want to create it?")
                        .arg(name),
                    QCoreApplication::translate("OpenDataFile", "Create File?"), MsgButtons::OkCancel, MsgIcon::None);
                if (answer != MsgAnswer::Ok)
                    return nullptr;
            }
            break;
        }
    }
    // Checked before the open, since that would already create a missing file at the link's
    // target. It holds for both kinds of confirmation.
    if (refusedLink(name))
        return nullptr;
    // Retry repeats the open alone, so the user is not asked again about creating the file.
    for (;;) {
        int err = 0;
        if (auto file = RecordFile::open(m_files, name, err))
            return file;
        if (FileErrorChoice(FileError::numberFor(err)) == Retry)
            continue;
        return nullptr;
    }
}

std::unique_ptr<RecordFile> FileOpening::OpenTemporaryFile(const QString& name)
{
    for (;;) {
        int err = 0;
        if (auto file = RecordFile::createFresh(m_files, name, err))
            return file;
        if (FileErrorChoice(FileError::numberFor(err)) == Retry)
            continue;
        return nullptr;
    }
}

int FileOpening::FileErrorChoice(int number)
{
    const QString text = FileError::message(number);
    if (text.isEmpty())
        return Unlisted;
    // Retry is offered for this one error. With any other the box has just OK, so the result is
    // GaveUp.
    const bool retry = number == FileError::DeviceUnavailable;
    const MsgAnswer answer =
        m_dialogs.message(m_parent, text, QCoreApplication::translate("OpenDataFile", "File Error"),
                          retry ? MsgButtons::RetryCancel : MsgButtons::Ok, MsgIcon::Exclamation);
    return answer == MsgAnswer::Retry ? Retry : GaveUp;
}

bool FileOpening::refusedLink(const QString& name)
{
    const auto link = m_files.strangeLink(name, ProcessInfo::fileAccountId());
    if (!link)
        return false;
    const auto account = Accounts::byId(link->owner);
    // An owner without a known account is shown by number, for example 1001.
    m_dialogs.message(m_parent,
                      QCoreApplication::translate(
                          "OpenDataFile", "%1 is reached through the link %2, which belongs to the account %3 and "
                                          "stands in a folder that others may write. The editor does not follow it, "
                                          "so that nobody can lead it to write into another file of yours.")
                          .arg(name, link->link, account ? account->name : QString::number(link->owner)),
                      QString(), MsgButtons::Ok, MsgIcon::Exclamation);
    return true;
}

FileOpening::Lookup FileOpening::lookUp(const QString& name, int& err)
{
    if (name.isEmpty())
        return Lookup::Absent;
    FileStatus status;
    err = m_files.lookUp(name, status);
    // ENOENT gives Absent and leads to the question about creating; EACCES, for one, gives Failed
    // and leads to the error message.
    if (err == 0)
        return status.kind == FileKind::Folder ? Lookup::Absent
                                               : Lookup::Present; // a folder is not a file of that name
    // A missing folder on the way is found out by the open, as "That path doesn't exist."
    return err == ENOENT || err == ENOTDIR ? Lookup::Absent : Lookup::Failed;
}
