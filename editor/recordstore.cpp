// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordstore.h"

#include "dialogs.h"
#include "editorlock.h"
#include "fileerror.h"
#include "filesystem.h"
#include "inplacewrite.h"
#include "recordview.h"
#include "safereplace.h"
#include "soundname.h"
#include "testfiledialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

constexpr int L = TestRecord::RecordLength;

FileDialogRequest openRequest(const QString& programFolder)
{
    FileDialogRequest request;
    request.title = QCoreApplication::translate("RecordStore", "Open File");
    request.filter = QCoreApplication::translate("RecordStore", "Text File  (*.txt)| *.txt| All Files (*.*)| *.*");
    request.mode = FileDialogRequest::Mode::OpenOrNew;
    return TestFileDialog::placed(request, programFolder);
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
                m_opening.files(), m_dialogs.openFile(m_view.dialogParent(), openRequest(m_programFolder)));
            if (!m_dataFileName.isEmpty()) {
                m_dataFile = m_opening.OpenDataFile(m_dataFileName, L, FileOpening::Confirmation::AskToCreate);
                if (m_dataFile && (!claim() || !recoverNote())) {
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
        // rewrite is made beside the test file, and its sound names are found next to it.
        m_currentFolder = QFileInfo(m_dataFileName).absolutePath();
        noteSeen();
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

// Only names the runner could play are kept. A name is the test's text, looked up as a name
// of this file system.
void RecordStore::soundNameCheck(int field, int box)
{
    if (!SoundName::isUsable(m_currentRec.field(field, m_codePage), {currentFolder()}))
        m_view.setBoxText(box, QString());
}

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
    if (!InPlaceWrite::lockOrAsk(m_dialogs, m_view.dialogParent(), *m_dataFile))
        return false;
    if (!unchangedUnderneath(k, record))
        return false;
    try {
        InPlaceWrite::write(m_opening.files(), *m_dataFile, m_dataFileName, TestRecord::offsetOf(k), record.bytes());
    } catch (const FileFailure&) {
        m_dataFile->unlock();
        throw;
    }
    noteSeen();
    m_dataFile->unlock();
    return true;
}

bool RecordStore::recoverNote()
{
    FileSystem& files = m_opening.files();
    if (!InPlaceWrite::notePresent(files, m_dataFileName))
        return true;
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
    if (!writeRecord(qint64(m_lastRecord) + 1, m_currentRec)) {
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

bool RecordStore::RewriteFile()
{
    return rewrite(0);
}

bool RecordStore::rewrite(qint64 skip)
{
    if (!m_dataFile || m_readOnly)
        return true;
    // Nobody reads the old file while it is written over where no rename is possible; the
    // lock goes with the old file once the new one stands.
    if (!InPlaceWrite::lockOrAsk(m_dialogs, m_view.dialogParent(), *m_dataFile))
        return false;
    if (!unchangedUnderneath(0, m_currentRec))
        return false;
    FileSystem& files = m_opening.files();
    QString temporaryName = QDir(currentFolder()).filePath(QString::fromLatin1(TemporaryFileName));
    if (files.sameFile(temporaryName, m_dataFileName)) // emptying "it" would empty the test file itself
        temporaryName += u'~';
    auto temporary = m_opening.OpenTemporaryFile(temporaryName);
    if (!temporary)
        throw FileFailure{0, QCoreApplication::translate(
                                 "RecordStore", "The temporary file %1 can't be opened, so %2 was not rewritten.")
                                 .arg(QFileInfo(temporaryName).absoluteFilePath(), m_dataFileName)};
    SafeReplace::replace(files, *m_dataFile, *temporary, m_dataFileName, m_lastRecord, skip);
    temporary.reset();
    m_dataFile.reset();
    m_dataFile = m_opening.OpenDataFile(m_dataFileName, L, FileOpening::Confirmation::None);
    files.unlink(temporaryName);
    noteSeen();
    return true;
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
    try {
        step();
        return true;
    } catch (const FileFailure& failure) {
        endAfterError(failure);
        return false;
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

bool RecordStore::claim()
{
    const EditorLock::Claim claimed =
        EditorLock::claim(m_dialogs, m_view.dialogParent(), m_opening.files(), m_dataFileName, m_lockFile);
    m_readOnly = claimed == EditorLock::Claim::ReadOnly;
    return claimed != EditorLock::Claim::Cancelled;
}

void RecordStore::noteSeen()
{
    m_seen = ChangedUnderneath::take(m_opening.files(), m_dataFileName);
}

bool RecordStore::unchangedUnderneath(qint64 k, const TestRecord& record)
{
    FileSystem& files = m_opening.files();
    const auto now = ChangedUnderneath::take(files, m_dataFileName);
    if (now && m_seen && *now == *m_seen)
        return true;
    ChangedUnderneath::tell(m_dialogs, m_view.dialogParent(), files, *m_dataFile, m_lastRecord, k, record,
                            m_dataFileName);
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
