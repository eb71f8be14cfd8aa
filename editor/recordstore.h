// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "changedunderneath.h"
#include "opendatafile.h"
#include "recordfile.h"
#include "safereplace.h"
#include "testrecord.h"

#include <QDir>
#include <QString>

#include <functional>
#include <memory>

class Dialogs;
class EditorLock;
class RecordView;
struct FileFailure;

// The file side of the Record Editor: one open test file, the record shown in the
// window's field boxes, and the procedures that read, save, append, delete, move between
// and rewrite records. Procedures that a click starts (OpenFile_Click, Add, Delete,
// Previous, Next) handle their own file errors; the others throw FileFailure for the
// caller's handling. The fields' texts are in the test's code page.
class RecordStore
{
public:
    static constexpr auto TemporaryFileName = "~~Tmp~~.Tmp";

    RecordStore(Dialogs& dialogs, FileOpening& opening, RecordView& view, CodePage codePage);
    ~RecordStore();

    void OpenFile_Click();
    void Add();
    void Delete();
    // One record back or on; at either end the user is told, and the record is shown again.
    void Previous();
    void Next();

    void LoadFirstRecord();
    void ShowRecord();
    // The characters of the boxes that the code page cannot store, each once.
    QStringList CollectFields();
    // False when the record held characters the code page cannot store and the user chose to
    // stay and change them: nothing was written, and the caller goes no further.
    bool SaveRecord();
    // False when the user chose to leave the file unwritten while others read it.
    bool RewriteFile();
    // Exit's part: the record in hand saved, the file rewritten. False where the program stays:
    // the teacher chose to change what the code page cannot store, or a file failure, which
    // has been said and has ended the program.
    bool Exit();

    // A file error outside the Open File procedure: a message that names it, then the end.
    void endAfterError(const FileFailure& failure);
    // Runs a step; a file error in it ends the program, except a busy file (a server's share
    // modes), which the user may try again or leave unsaved. False when the step did not finish.
    bool guarded(const std::function<void()>& step);

    // Any change of a field box's text.
    void markEdited() { m_recordEdited = true; }
    bool recordEdited() const { return m_recordEdited; }

    // The installation whose tests folder the Open dialog starts in.
    void setProgramFolder(const QString& folder) { m_programFolder = folder; }
    // The folder that relative names of the editor's own files are taken from (the rewrite's
    // temporary file): the program folder at the start, then the folder of the file opened.
    // Until one is set, the process's own.
    void setCurrentFolder(const QString& folder) { m_currentFolder = folder; }
    QString currentFolder() const { return m_currentFolder.isEmpty() ? QDir::currentPath() : m_currentFolder; }
    // The folder the editor was started in, the last place a sound is looked for (SoundName::folders).
    void setStartFolder(const QString& folder) { m_startFolder = folder; }
    const QString& startFolder() const { return m_startFolder; }
    bool isOpen() const { return m_dataFile != nullptr; }
    // Opened read-only: nothing is written, Exit only closes.
    bool readOnly() const { return m_readOnly; }
    // Whether this editor's lock file stands beside the file it has open.
    bool holdsLockFile() const;
    void closeFile() { m_dataFile.reset(); }
    qint32 curRecord() const { return m_curRecord; }
    void setCurRecord(qint32 record) { m_curRecord = record; }
    qint32 lastRecord() const { return m_lastRecord; }
    const QString& dataFileName() const { return m_dataFileName; }
    const QString& questionFontSize() const { return m_questionFontSize; }
    const TestRecord& currentRec() const { return m_currentRec; }
    const CodePage& codePage() const { return m_codePage; }

    // The question asked before a record is written with characters its code page cannot hold.
    static QString unstorableQuestion(const QStringList& characters, const CodePage& codePage);

    // The header rule for the question view's point size: the whole part of the number
    // that field 2 starts with when it is above 1, else 12; above 40 is 40 and field 2 "45".
    static QString questionFontSizeFor(QStringView fontSizeField, bool* capped);
    // A record number as the caption and the messages write it: one blank before its digits.
    static QString withLeadingBlank(qint64 n);

private:
    void add();
    void collect(int field, int box, QStringList& unstorable);
    void soundNameCheck(int field, int box);
    void applyHeaderRules();
    bool rewrite(qint64 skip);
    // The whole file rewritten through a temporary file, without record skip or with put in;
    // the caller holds the exclusive lock, which goes with the old file.
    void replaceWhole(qint64 skip, SafeReplace::Put put);
    // Said once for each name, while this file is open: a file of another account stands under
    // a name the editor makes beside the test file, and the editor goes round it.
    void sayInTheWay(const QString& path);
    // A file with content but not one whole record is no test file: said, and not used.
    bool holdsWholeRecords();
    // Record k written in place under the exclusive lock and a note of its old bytes; false
    // when the user chose not to wait for the readers.
    bool writeRecord(qint64 k, const TestRecord& record);
    // Puts right what an interrupted write left beside the file just opened; false when the
    // user chose not to wait for the readers, and the file is not to be used.
    bool recoverNote();
    // The lock file beside the file just opened: made, taken over from a stale one, or asked
    // about; false when the user cancelled the opening.
    bool claim();
    // Before a write: whether this editor's lock is still its own; when another editor's stands
    // there, the user has been told and the file is read-only from now on.
    bool lockStillOurs();
    // The file as this editor last left it; else the user is told, nothing is written, and the
    // file is read again, this editor's version first saved in a copy where the user wants it
    // (record k as record, k = 0: none). False when it had changed.
    bool unchangedUnderneath(qint64 k, const TestRecord& record);
    void noteSeen();
    void reload();
    // The file closed for good: this editor's lock file goes.
    void releaseLockFile();

    Dialogs& m_dialogs;
    FileOpening& m_opening;
    RecordView& m_view;
    const CodePage m_codePage;

    TestRecord m_currentRec;
    TestRecord m_savedRec;
    qint32 m_curRecord = 0;
    qint32 m_lastRecord = 0;
    QString m_currentFolder;
    QString m_programFolder;
    QString m_startFolder = QDir::currentPath();
    QString m_dataFileName;
    std::unique_ptr<RecordFile> m_dataFile;
    bool m_recordEdited = false;
    bool m_readOnly = false;
    std::unique_ptr<EditorLock> m_lockFile;
    std::optional<ChangedUnderneath::Snapshot> m_seen;
    // The test file's content as this editor last read or wrote it: what a write checks the
    // file against, and what a copy of this editor's version is made from.
    QByteArray m_image;
    // On a share the attributes prove nothing (invented inode numbers, whole seconds, cached
    // values): only the content counts there.
    bool m_onShare = false;
    QStringList m_saidInTheWay;
    QString m_questionFontSize;
};
