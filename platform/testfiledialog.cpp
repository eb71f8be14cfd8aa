// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testfiledialog.h"

#include "filesystem.h"
#include "localsystem.h"
#include "testfolders.h"

namespace TestFileDialog {

// Works on its own copy of the request: only the initial folder and the places are overwritten;
// title, filter and mode pass through.
FileDialogRequest placed(FileSystem& files, FileDialogRequest request, const QString& programFolder)
{
    const TestFolders::Places places = TestFolders::placesFor(files, programFolder);
    // A path that cannot be looked up counts as no folder, just like a plain file.
    const auto isFolder = [&files](const QString& folder) {
        FileStatus status;
        return files.lookUp(folder, status) == 0 && status.kind == FileKind::Folder;
    };
    request.initialFolder = TestFolders::initialFolder(places, LocalSystem::Windows, isFolder);
    request.places = TestFolders::sidebar(places, isFolder);
    return request;
}

QString chosen(FileSystem& files, const QString& name)
{
    // A cancelled dialog gives an empty name, which leaves the remembered folder alone.
    if (!name.isEmpty())
        TestFolders::remember(files, name);
    return name;
}

} // namespace TestFileDialog
