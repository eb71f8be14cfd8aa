// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exportfile.h"

#include "filesystem.h"

#include <QFileInfo>

namespace Results {

namespace {

bool sameFolder(FileSystem& files, const QString& a, const QString& b)
{
    FileStatus x;
    FileStatus y;
    return files.lookUp(a, x) == 0 && files.lookUp(b, y) == 0 && x.inode != 0 && x.device == y.device &&
           x.inode == y.inode;
}

} // namespace

int writeExport(FileSystem& files, const QString& path, QByteArrayView bytes, const QString& resultsFolder)
{
    // Where a link at the name leads, as the save itself goes.
    const QString folder = QFileInfo(files.placeOf(path)).absolutePath();
    const bool inResults = !resultsFolder.isEmpty() && sameFolder(files, folder, resultsFolder);
    return files.replaceSmallFile(path, bytes, inResults ? ReplaceRule::GroupPrivateFile : ReplaceRule::PrivateFile);
}

} // namespace Results
