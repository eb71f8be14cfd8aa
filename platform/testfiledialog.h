// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs.h"

class FileSystem;

// The Open dialogs that ask for a test file (the runner's Continue and access lock, the
// editor's Open File) start where this account's tests are, and their side bar offers the
// places tests are kept.
namespace TestFileDialog {

// The request with its initial folder and side bar filled in for programFolder's installation.
FileDialogRequest placed(FileSystem& files, FileDialogRequest request, const QString& programFolder);
// The name the dialog gave, after its folder is kept for the next dialog of this account.
QString chosen(FileSystem& files, const QString& name);

} // namespace TestFileDialog
