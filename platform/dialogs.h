// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Message boxes, input boxes and the Open dialog, as the forms use them. The Qt
// implementation shows real dialogs; tests hand the forms a scripted fake.
// ReadOnlyAnywayCancel: "Open read-only", "Open anyway" and "Cancel", the editor's question
// before it opens a test file that another editor holds. ReloadSaveCopy: "Reload" and "Save
// mine as a copy", when another has changed the file underneath; Escape keeps the copy.
enum class MsgButtons { Ok, OkCancel, YesNo, RetryCancel, ReadOnlyAnywayCancel, ReloadSaveCopy };
enum class MsgIcon { None, Information, Exclamation };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry, ReadOnly, Anyway, Reload, SaveCopy };

struct FileDialogRequest
{
    QString title;
    // As the programs write it: "description|pattern|description|pattern"; "*.*" means every file.
    QString filter;
    // "c:\" as the programs write it means the root of the system drive.
    QString initialFolder;
    // OpenOrNew: the editor's Open dialog also takes a name that does not exist yet.
    // Save: a Save dialog (the PDF fallback of printing).
    enum class Mode { OpenExisting, OpenOrNew, Save };
    Mode mode = Mode::OpenExisting;
    // The folders the dialog's side bar offers, in order.
    QStringList places = {};
};

class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // An empty title shows the program title.
    virtual MsgAnswer message(QWidget* parent, const QString& text, const QString& title = {},
                              MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None) = 0;
    // Cancel gives the empty string, as does OK with an empty box.
    virtual QString input(QWidget* parent, const QString& prompt, const QString& title = {},
                          const QString& defaultText = {}) = 0;
    // The chosen file's full path; empty when cancelled.
    virtual QString openFile(QWidget* parent, const FileDialogRequest& request) = 0;
};

// The Qt name filters for a filter written as "description|pattern|...".
QStringList nameFiltersFrom(const QString& filter);
// "c:\" (and "C:\") is the system drive's root; any other folder is used as it is.
QString resolveInitialFolder(const QString& folder);
