// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "recordfile.h"

#include <QString>

#include <memory>

class Dialogs;
class FileSystem;
class QWidget;

// The editor's opening of files: confirmation of a new file, and the file error
// messages with their Retry or give-up choice. One per run of the editor.
class FileOpening
{
public:
    FileOpening(Dialogs& dialogs, FileSystem& files) : m_dialogs(dialogs), m_files(files) {}

    void setDialogParent(QWidget* parent) { m_parent = parent; }

    // Whether the user is asked before a missing file is created.
    enum class Confirmation { AskToCreate, None };

    // Opens name for random access in records of recordLength bytes; a missing file is
    // created empty, after the user's OK when asked for. Null when nothing was opened; so too,
    // after a word, where the name leads through a link that another account may have put in
    // its way (FileSystem::strangeLink).
    std::unique_ptr<RecordFile> OpenDataFile(const QString& name, int recordLength, Confirmation confirmation);
    // The temporary file of a rewrite: a new file of its own under name (see
    // RecordFile::createFresh), with the same error messages and Retry. Null when none was made.
    std::unique_ptr<RecordFile> OpenTemporaryFile(const QString& name);
    // 0: try the failed step again; 2: give up after a message; 3: give up, no message.
    int FileErrorChoice(int number);

    // Set once a confirmed open found its file already there; never cleared.
    bool ExistingFileOpened() const { return m_existingFileOpened; }

    // The file system every file of the editor is reached through.
    FileSystem& files() const { return m_files; }

private:
    enum class Lookup { Present, Absent, Failed };
    Lookup lookUp(const QString& name, int& err);
    bool refusedLink(const QString& name);

    Dialogs& m_dialogs;
    FileSystem& m_files;
    QWidget* m_parent = nullptr;
    bool m_existingFileOpened = false;
};
