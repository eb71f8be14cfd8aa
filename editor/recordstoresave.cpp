// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The record store's writing: a record saved in place (the header's rules on the way), the
// putting right of an interrupted save, the rewrite of the whole file, and the check for
// another writer's change before each write, with the reload that follows one.
#include "recordstore.h"

#include "accounts.h"
#include "dialogs.h"
#include "editorlock.h"
#include "fileerror.h"
#include "filesystem.h"
#include "inplacewrite.h"
#include "processinfo.h"
#include "recordjournal.h"
#include "recordview.h"
#include "safereplace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cmath>

namespace {

constexpr int L = TestRecord::RecordLength;

} // namespace

bool RecordStore::SaveRecord()
{
    if (!m_dataFile || m_readOnly)
        return true;
    const QStringList unstorable = CollectFields();
    bool differs =
        m_currentRec.rawField(1) != m_savedRec.rawField(1) || m_currentRec.rawField(2) != m_savedRec.rawField(2);
    if (m_curRecord == 1)
        applyHeaderRules();
    for (int field = 3; field <= TestRecord::FieldCount && !differs; ++field)
        differs = m_currentRec.rawField(field) != m_savedRec.rawField(field);
    if (!differs)
        return true;
    // Said once as the record is left, for all its boxes; the boxes stay as typed unless the
    // user takes the replacement.
    if (!unstorable.isEmpty() &&
        m_dialogs.message(m_view.dialogParent(), unstorableQuestion(unstorable, m_codePage), QString(),
                          MsgButtons::OkCancel, MsgIcon::Exclamation) != MsgAnswer::Ok)
        return false;
    return writeRecord(m_curRecord, m_currentRec);
}

bool RecordStore::writeRecord(qint64 k, const TestRecord& record)
{
    if (!lockStillOurs())
        return false;
    if (!InPlaceWrite::lockOrAsk(m_dialogs, m_view.dialogParent(), *m_dataFile))
        return false;
    if (!unchangedUnderneath(k, record))
        return false;
    FileSystem& files = m_opening.files();
    if (InPlaceWrite::notePresent(files, m_dataFileName)) {
        // Not this editor's note (its own are gone once the file is open): it stays as it is,
        // and the record goes in through the rewrite, which needs no note.
        sayInTheWay(RecordJournal::placeFor(files, m_dataFileName));
        replaceWhole(0, {k, record.bytes()});
        return true;
    }
    try {
        InPlaceWrite::write(files, *m_dataFile, m_dataFileName, TestRecord::offsetOf(k), record.bytes());
    } catch (const FileFailure&) {
        // The write put the old bytes back (or left its note): under our lock nobody else
        // wrote, so what changed the file's times was this editor.
        noteSeen();
        m_dataFile->unlock();
        throw;
    }
    noteSeen();
    m_dataFile->unlock();
    return true;
}

bool RecordStore::lockStillOurs()
{
    if (!m_lockFile || m_lockFile->confirmBeforeWrite(m_dialogs, m_view.dialogParent()))
        return true;
    m_lockFile.reset();
    m_readOnly = true;
    return false;
}

bool RecordStore::recoverNote()
{
    FileSystem& files = m_opening.files();
    if (!InPlaceWrite::notePresent(files, m_dataFileName))
        return true;
    const RecordJournal::Found found = RecordJournal::read(files, m_dataFileName);
    if (found.state == RecordJournal::State::Stranger) {
        // Said to whoever may write the file, who may take it away where the folder lets them.
        const QString note = RecordJournal::placeFor(files, m_dataFileName);
        FileStatus folder;
        const qint64 me = ProcessInfo::fileAccountId();
        const bool removable = !m_readOnly && files.lookUp(QFileInfo(note).absolutePath(), folder) == 0 &&
                               folder.writable &&
                               (!(folder.mode & 01000) || me == 0 || me == found.owner || me == folder.owner);
        QString text = InPlaceWrite::strangerText(files, m_dataFileName, found);
        if (!removable) {
            m_dialogs.message(m_view.dialogParent(), text, QString(), MsgButtons::Ok, MsgIcon::Exclamation);
            return true;
        }
        text += QCoreApplication::translate("RecordStore", "\n\nDo you want to remove it?");
        if (m_dialogs.message(m_view.dialogParent(), text, QString(), MsgButtons::YesNo, MsgIcon::Exclamation) ==
            MsgAnswer::Yes) {
            const int err = files.unlink(note);
            if (err && err != ENOENT)
                m_dialogs.message(m_view.dialogParent(),
                                  QCoreApplication::translate("RecordStore", "%1 cannot be removed (%2).")
                                      .arg(note, fileErrorText(err)));
        }
        return true;
    }
    if (m_readOnly) {
        // Put right only by an editor that may write; this one only says so.
        m_dialogs.message(
            m_view.dialogParent(),
            QCoreApplication::translate("RecordStore",
                                        "A save of this test file was interrupted, and this editor, opened read-only, "
                                        "does not put it right: a record it shows may be damaged until the file is "
                                        "opened for editing."));
        return true;
    }
    if (InPlaceWrite::writtenElsewhere(found)) {
        // Put back from here, the old record could undo a save that another computer is still making.
        const QString text =
            QCoreApplication::translate(
                "RecordStore",
                "A save of record %1 of this test file by the account %2 on another computer is in progress, or "
                "stopped there: its note %3 stands beside the file, and whether that editor still runs cannot be "
                "told from here. The file is opened read-only, so that the save is not undone.\n\nChoose Open "
                "anyway only if that editor has certainly stopped: the record is then put back as it was before "
                "that save.")
                .arg(RecordJournal::recordOf(found.entry))
                .arg(found.ownerName.isEmpty() ? QCoreApplication::translate("RecordStore", "(not known)")
                                               : found.ownerName,
                     RecordJournal::placeFor(files, m_dataFileName));
        switch (m_dialogs.message(m_view.dialogParent(), text, QString(), MsgButtons::ReadOnlyAnywayCancel,
                                  MsgIcon::Exclamation)) {
        case MsgAnswer::ReadOnly:
            m_readOnly = true;
            releaseLockFile();
            return true;
        case MsgAnswer::Anyway:
            break;
        default:
            return false;
        }
    }
    if (!lockStillOurs())
        return true;
    if (!InPlaceWrite::lockOrAsk(m_dialogs, m_view.dialogParent(), *m_dataFile))
        return false;
    const QString said = InPlaceWrite::recover(files, *m_dataFile, m_dataFileName);
    m_dataFile->unlock();
    if (!said.isEmpty())
        m_dialogs.message(m_view.dialogParent(), said);
    return true;
}

QString RecordStore::unstorableQuestion(const QStringList& characters, const CodePage& codePage)
{
    return QCoreApplication::translate("RecordStore", "These characters cannot be stored in this test's code page: ") +
           characters.join(QStringLiteral(" ")) +
           QCoreApplication::translate(
               "RecordStore",
               "\n\nThe test's code page is %1. OK stores each of them as \"?\"; Cancel keeps the record "
               "as it is, so that you can change them.")
               .arg(codePage.title());
}

void RecordStore::applyHeaderRules()
{
    const QByteArrayView mark = m_currentRec.rawField(TestRecord::Field::RecordMark);
    const QByteArrayView one("1");
    if (std::lexicographical_compare(mark.begin(), mark.end(), one.begin(), one.end(),
                                     [](char a, char b) { return uchar(a) < uchar(b); }))
        m_currentRec.setField(TestRecord::Field::RecordMark, u"1", m_codePage);
    bool capped = false;
    m_questionFontSize =
        questionFontSizeFor(m_codePage.decode(m_currentRec.rawField(TestRecord::Field::FontSize)), &capped);
    if (capped)
        m_currentRec.setField(TestRecord::Field::FontSize, u"45", m_codePage);
}

QString RecordStore::questionFontSizeFor(QStringView field, bool* capped)
{
    // The number the field starts with, as far as it goes: "12a" counts as 12.
    qsizetype at = 0;
    while (at < field.size() && field[at] == u' ')
        ++at;
    const qsizetype start = at;
    if (at < field.size() && (field[at] == u'+' || field[at] == u'-'))
        ++at;
    auto digit = [&](qsizetype i) { return i < field.size() && field[i] >= u'0' && field[i] <= u'9'; };
    while (digit(at))
        ++at;
    if (at < field.size() && field[at] == u'.') {
        ++at;
        while (digit(at))
            ++at;
    }
    bool ok = false;
    const double n = field.sliced(start, at - start).toDouble(&ok);
    *capped = false;
    if (!ok || n <= 1)
        return QStringLiteral("12");
    // The cap looks at the whole part, so "40.5" is 40 points and stays as typed.
    const double whole = std::trunc(n);
    if (whole > 40) {
        *capped = true;
        return QStringLiteral("40");
    }
    return QString::number(int(whole));
}

bool RecordStore::RewriteFile()
{
    return rewrite(0);
}

bool RecordStore::rewrite(qint64 skip)
{
    if (!m_dataFile || m_readOnly)
        return true;
    if (!lockStillOurs())
        return false;
    // Nobody reads the old file while it is written over where no rename is possible; the
    // lock goes with the old file once the new one stands.
    if (!InPlaceWrite::lockOrAsk(m_dialogs, m_view.dialogParent(), *m_dataFile))
        return false;
    if (!unchangedUnderneath(0, m_currentRec))
        return false;
    replaceWhole(skip, {});
    return true;
}

void RecordStore::replaceWhole(qint64 skip, SafeReplace::Put put)
{
    FileSystem& files = m_opening.files();
    QString temporaryName = QDir(currentFolder()).filePath(QString::fromLatin1(TemporaryFileName));
    if (files.sameFile(temporaryName, m_dataFileName)) // emptying "it" would empty the test file itself
        temporaryName += u'~';
    // What another account left under the name, where the folder keeps it theirs, stays; the
    // rewrite goes through a temporary file of its own instead.
    FileStatus standing;
    if (files.lookUp(temporaryName, standing, Links::Refuse) == 0) {
        const int err = files.unlink(temporaryName);
        if (err && err != ENOENT) {
            sayInTheWay(temporaryName);
            const QString base = temporaryName;
            do
                temporaryName = base + u'.' + QString::number(QRandomGenerator::system()->generate(), 16);
            while (files.lookUp(temporaryName, standing, Links::Refuse) != ENOENT);
        }
    }
    auto temporary = m_opening.OpenTemporaryFile(temporaryName);
    if (!temporary)
        throw FileFailure{0, QCoreApplication::translate(
                                 "RecordStore", "The temporary file %1 can't be opened, so %2 was not rewritten.")
                                 .arg(QFileInfo(temporaryName).absoluteFilePath(), m_dataFileName)};
    SafeReplace::replace(files, *m_dataFile, *temporary, m_dataFileName, m_lastRecord, skip, put);
    temporary.reset();
    m_dataFile.reset();
    m_dataFile = m_opening.OpenDataFile(m_dataFileName, L, FileOpening::Confirmation::None);
    files.unlink(temporaryName);
    noteSeen();
}

void RecordStore::sayInTheWay(const QString& path)
{
    if (m_saidInTheWay.contains(path))
        return;
    m_saidInTheWay.append(path);
    FileStatus status;
    FileSystem& files = m_opening.files();
    QString owner = QCoreApplication::translate("RecordStore", "another account");
    if (files.lookUp(path, status, Links::Refuse) == 0 && status.owner >= 0) {
        const auto account = Accounts::byId(status.owner);
        owner = account ? account->name : QString::number(status.owner);
    }
    m_dialogs.message(m_view.dialogParent(),
                      QCoreApplication::translate(
                          "RecordStore", "%1, a file of the account %2, stands under a name that the editor makes "
                                         "beside this test file for its own use. It is left as it is, and the editor "
                                         "saves the test file through a file of its own instead.")
                          .arg(path, owner));
}

void RecordStore::noteSeen()
{
    FileSystem& files = m_opening.files();
    m_seen = ChangedUnderneath::take(files, m_dataFileName);
    // Read through the open file where the name cannot be read again: what it holds is what
    // the editor shows.
    if (const auto whole = ChangedUnderneath::readWhole(files, m_dataFileName)) {
        m_image = *whole;
    } else if (m_dataFile) {
        m_image.resize(m_dataFile->size());
        m_dataFile->readAt(0, m_image.data(), m_image.size());
    }
}

bool RecordStore::unchangedUnderneath(qint64 k, const TestRecord& record)
{
    FileSystem& files = m_opening.files();
    const auto now = ChangedUnderneath::take(files, m_dataFileName);
    // A record written in place: that record's bytes and the length; a rewrite: the whole file.
    const bool content = k >= 1 ? ChangedUnderneath::recordAsLoaded(files, m_dataFileName, m_image, k)
                                : ChangedUnderneath::wholeAsLoaded(files, m_dataFileName, m_image);
    if (content && (m_onShare || (now && m_seen && *now == *m_seen)))
        return true;
    if (ChangedUnderneath::tell(m_dialogs, m_view.dialogParent(), files, *m_dataFile, m_image, m_lastRecord, k, record,
                                m_dataFileName))
        reload();
    return false;
}

void RecordStore::reload()
{
    const qint32 shown = m_curRecord;
    m_dataFile.reset();
    m_dataFile = m_opening.OpenDataFile(m_dataFileName, L, FileOpening::Confirmation::None);
    if (!m_dataFile)
        return;
    noteSeen();
    LoadFirstRecord();
    if (shown > 1 && shown <= m_lastRecord) {
        m_curRecord = shown;
        ShowRecord();
    }
    m_recordEdited = false;
}
