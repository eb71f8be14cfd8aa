// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testfiledialog.h"

#include "testfolders.h"

#include <QFileInfo>

namespace TestFileDialog {

FileDialogRequest placed(FileSystem& files, FileDialogRequest request, const QString& programFolder)
{
    const TestFolders::Places places = TestFolders::placesFor(files, programFolder);
    const auto isFolder = [](const QString& folder) { return QFileInfo(folder).isDir(); };
#ifdef Q_OS_WIN
    constexpr bool windows = true;
#else
    constexpr bool windows = false;
#endif
    request.initialFolder = TestFolders::initialFolder(places, windows, isFolder);
    request.places = TestFolders::sidebar(places, isFolder);
    return request;
}

QString chosen(FileSystem& files, const QString& name)
{
    if (!name.isEmpty())
        TestFolders::remember(files, name);
    return name;
}

} // namespace TestFileDialog
