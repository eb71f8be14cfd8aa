// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The record store's opening of a test file, the records shown and collected from the boxes,
// adding, deleting and moving between them, and the exit. What writes the file is in
// recordstoresave.cpp.
#include "recordstore.h"

#include "dialogs.h"
#include "editorlock.h"
#include "fileerror.h"
#include "filesystem.h"
#include "recordview.h"
#include "soundname.h"
#include "testfiledialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr int L = TestRecord::RecordLength;

FileDialogRequest openRequest(FileSystem& files, const QString& programFolder)
{
    FileDialogRequest request;
    request.title = QCoreApplication::translate("RecordStore", "Open File");
    request.filter = QCoreApplication::translate("RecordStore", "Text File  (*.txt)| *.txt| All Files (*.*)| *.*");
    request.mode = FileDialogRequest::Mode::OpenOrNew;
    return TestFileDialog::placed(files, request, programFolder);
}

// Said once, at opening: where record locks do not reach other computers, only the lock file
// tells their editors that this one has the file open; their loads it does not hold off.
void tellWhereLocksDoNotReach(Dialogs& dialogs, QWidget* parent, FileSystem& files, const QString& path)
{
    const Mounts::Mount place = files.mountOf(path);
    if (!place.share() || place.promises.locksAcrossMachines)
        return;
    dialogs.message(parent,
                    QCoreApplication::translate(
                        "RecordStore",
                        "%1 is on a network file system (%2) whose locks do not reach other computers. Record "
                        "Editor on another computer is told that you have this file open, but a test started on "
                        "another computer while you save may read a record half written. Save while no learner is "
                        "starting this test.")
                        .arg(QDir::toNativeSeparators(path), place.type),
                    {}, MsgButtons::Ok, MsgIcon::Information);
}

} // namespace

RecordStore::RecordStore(Dialogs& dialogs, FileOpening& opening, RecordView& view, CodePage codePage)
    : m_dialogs(dialogs), m_opening(opening), m_view(view), m_codePage(codePage)
{
}

RecordStore::~RecordStore() = default;

void RecordStore::OpenFile_Click()
{
    try {
        if (m_lastRecord > 0) {
            if (!SaveRecord() || !RewriteFile())
                return;
            m_dataFile.reset();
            releaseLockFile();
        }
        m_dataFile.reset();
        while (!m_dataFile) {
            m_dataFileName = TestFileDialog::chosen(
                m_opening.files(),
                m_dialogs.openFile(m_view.dialogParent(), openRequest(m_opening.files(), m_programFolder)));
            if (!m_dataFileName.isEmpty()) {
                m_dataFile = m_opening.OpenDataFile(m_dataFileName, L, FileOpening::Confirmation::AskToCreate);
                m_saidInTheWay.clear();
                if (m_dataFile && (!claim() || !recoverNote() || !holdsWholeRecords())) {
                    m_dataFile.reset();
                    releaseLockFile();
                }
                m_view.setFileIOEnabled(true);
            } else {
                m_view.setFileIOEnabled(false);
                if (m_lastRecord <= 0)
                    m_view.endProgram();
                return;
            }
        }
        // The chosen file's folder becomes the editor's current folder: the temporary file of a
        // rewrite is made beside the test file.
        m_currentFolder = QFileInfo(m_dataFileName).absolutePath();
        // Where the file lives stays so while it is open: looked up once, not at every save.
        m_onShare = m_opening.files().mountOf(m_dataFileName).share();
        noteSeen();
        if (!m_readOnly)
            tellWhereLocksDoNotReach(m_dialogs, m_view.dialogParent(), m_opening.files(), m_dataFileName);
        LoadFirstRecord();
        m_recordEdited = false;
        m_view.accessCheck();
    } catch (const FileFailure& failure) {
        m_dataFile.reset();
        releaseLockFile();
        m_dialogs.message(m_view.dialogParent(),
                          QCoreApplication::translate("RecordStore", "Can't open that file!  ") + failure.text);
        m_view.endProgram();
    }
}

void RecordStore::LoadFirstRecord()
{
    m_lastRecord = qint32(std::min<qint64>(TestRecord::recordsIn(m_dataFile->size()), INT32_MAX));
    m_curRecord = 1;
    if (m_lastRecord >= 1) {
        ShowRecord();
    } else {
        CollectFields();
        m_savedRec = m_currentRec;
        add();
    }
}

void RecordStore::ShowRecord()
{
    if (!m_dataFile)
        return;
    m_currentRec = m_dataFile->readRecord(m_curRecord);
    for (int i = 0; i < TestRecord::FieldCount; ++i)
        m_view.setBoxText(i, m_currentRec.field(i + 1, m_codePage));
    CollectFields();
    m_savedRec = m_currentRec;
    m_view.ArrangeFields();
    m_view.focusFirstBox();
}

QStringList RecordStore::CollectFields()
{
    QStringList unstorable;
    collect(1, 0, unstorable);
    collect(2, 1, unstorable);
    if (m_curRecord != 1)
        soundNameCheck(2, 1);
    for (int field = 3; field <= 9; field += 2) {
        collect(field, field - 1, unstorable);
        collect(field + 1, field, unstorable);
        soundNameCheck(field + 1, field);
    }
    collect(11, 10, unstorable);
    return unstorable;
}

// A box that shows its field's text keeps the field's bytes: a record nobody changed is written
// back byte for byte, whatever its bytes were, and only what was typed is encoded.
void RecordStore::collect(int field, int box, QStringList& unstorable)
{
    const QString text = m_view.boxText(box);
    if (text == m_currentRec.field(field, m_codePage))
        return;
    for (const QString& c : m_currentRec.setField(field, text, m_codePage))
        if (!unstorable.contains(c))
            unstorable.append(c);
}

// Only names the runner could play are kept, looked for where the runner looks for them. A name
// is the test's text, looked up as a name of this file system.
void RecordStore::soundNameCheck(int field, int box)
{
    const QStringList folders = SoundName::folders(m_dataFileName, m_programFolder, startFolder());
    if (!SoundName::isUsable(m_opening.files(), m_currentRec.field(field, m_codePage), folders))
        m_view.setBoxText(box, QString());
}

QString RecordStore::withLeadingBlank(qint64 n)
{
    return n < 0 ? QString::number(n) : u' ' + QString::number(n);
}

void RecordStore::Add()
{
    guarded([this] { add(); });
}

void RecordStore::add()
{
    if (!m_dataFile || m_readOnly || !SaveRecord())
        return;
    for (int i = 0; i < TestRecord::FieldCount; ++i)
        m_view.setBoxText(i, QString());
    CollectFields();
    bool written = false;
    try {
        written = writeRecord(qint64(m_lastRecord) + 1, m_currentRec);
    } catch (const FileFailure&) {
        if (m_lastRecord > 0)
            ShowRecord(); // the record in hand, as it was, for a retry to start from
        throw;
    }
    if (!written) {
        if (m_lastRecord > 0)
            ShowRecord(); // the record in hand, as it was
        return;
    }
    ++m_lastRecord;
    m_curRecord = m_lastRecord;
    ShowRecord();
}

void RecordStore::Delete()
{
    if (!m_dataFile || m_readOnly)
        return;
    if (m_lastRecord == 1) {
        const MsgAnswer answer = m_dialogs.message(
            m_view.dialogParent(),
            QCoreApplication::translate(
                "RecordStore", "This is the last record in the file. Deleting it will delete the entire file. Record "
                               "Editor will also be closed. Choose OK to delete the file."),
            QCoreApplication::translate("RecordStore", "About to delete file!"), MsgButtons::OkCancel,
            MsgIcon::Information);
        if (answer == MsgAnswer::Ok) {
            m_dataFile.reset();
            FileSystem& files = m_opening.files();
            // Flushing the folder makes the deletion last; a failure to delete is ignored.
            if (files.unlink(m_dataFileName) == 0)
                files.syncFolder(QFileInfo(m_dataFileName).absolutePath());
            releaseLockFile();
            m_view.endProgram();
        }
        return;
    }
    guarded([this] {
        // The records after the deleted one move down as the file is rewritten, so that
        // the test file is never left half shifted.
        if (!rewrite(m_curRecord))
            return;
        --m_lastRecord;
        m_curRecord = std::min(m_curRecord, m_lastRecord);
        ShowRecord();
    });
}

void RecordStore::Previous()
{
    guarded([this] {
        if (!SaveRecord())
            return;
        if (m_curRecord == 1)
            m_dialogs.message(m_view.dialogParent(),
                              QCoreApplication::translate("RecordStore", "There are no records less than 1."));
        else
            --m_curRecord;
        ShowRecord();
    });
}

void RecordStore::Next()
{
    guarded([this] {
        if (!SaveRecord())
            return;
        if (m_curRecord == m_lastRecord)
            m_dialogs.message(m_view.dialogParent(),
                              QCoreApplication::translate("RecordStore", "There are no records greater than ") +
                                  withLeadingBlank(m_lastRecord) + u'.');
        else
            ++m_curRecord;
        ShowRecord();
        m_recordEdited = false;
    });
}

bool RecordStore::Exit()
{
    bool leaving = true;
    const bool rewritten = guarded([this, &leaving] {
        if ((m_recordEdited && !SaveRecord()) || !RewriteFile())
            leaving = false;
        else
            releaseLockFile();
    });
    return rewritten && leaving;
}

bool RecordStore::guarded(const std::function<void()>& step)
{
    for (;;) {
        try {
            step();
            return true;
        } catch (const FileFailure& failure) {
            // A file server's share modes refuse a write while another program has the file
            // open: nothing is lost, and the save can be made once it has let go.
            if (failure.number != FileError::FileAlreadyOpen || !m_dataFile) {
                endAfterError(failure);
                return false;
            }
            if (m_dialogs.message(m_view.dialogParent(),
                                  QCoreApplication::translate(
                                      "RecordStore",
                                      "The file is busy: another program, perhaps on another computer, has the test "
                                      "file open in a way that keeps this editor from writing it (%1). Nothing has "
                                      "been lost.\n\nChoose Retry to try again, or Cancel to go on without saving "
                                      "for now.")
                                      .arg(failure.text),
                                  QString(), MsgButtons::RetryCancel, MsgIcon::Exclamation) != MsgAnswer::Retry)
                return false;
        }
    }
}

void RecordStore::endAfterError(const FileFailure& failure)
{
    m_dataFile.reset();
    releaseLockFile();
    m_dialogs.message(m_view.dialogParent(),
                      failure.text + QCoreApplication::translate("RecordStore", "\n\nRecord Editor will be closed."));
    m_view.endProgram();
}

bool RecordStore::holdsLockFile() const
{
    return m_lockFile && m_lockFile->held();
}

void RecordStore::releaseLockFile()
{
    m_lockFile.reset();
}

bool RecordStore::holdsWholeRecords()
{
    const qint64 size = m_dataFile->size();
    if (size == 0 || size >= L)
        return true;
    m_dialogs.message(m_view.dialogParent(),
                      QCoreApplication::translate("RecordStore", "%1 is not a test file: it is not empty, but it does "
                                                                 "not hold one whole record. It is left as it is.")
                          .arg(m_dataFileName),
                      QString(), MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
}

bool RecordStore::claim()
{
    const EditorLock::Claim claimed =
        EditorLock::claim(m_dialogs, m_view.dialogParent(), m_opening.files(), m_dataFileName, m_lockFile);
    m_readOnly = claimed == EditorLock::Claim::ReadOnly;
    return claimed != EditorLock::Claim::Cancelled;
}
