// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class FileSystem;

// Where the Open dialogs of both programs start when a test file is asked for, and the
// places their side bar offers: a learner should land among the tests, not at the root
// of the machine.
namespace TestFolders {

struct Places
{
    QString tests;      // the installation's tests folder ([folders] tests=), empty when unset
    QString remembered; // the folder this account last opened a test from
    QString sample;     // the folder holding the sample test
    QString home;
    QString documents;
};

using IsFolder = std::function<bool(const QString&)>;

// The tests folder, else the remembered one, else the sample's, else the home folder:
// the first that is a folder. On Windows, "c:\" stands in for the last two, as it always did.
QString initialFolder(const Places& places, bool windows, const IsFolder& isFolder);
// The places that are folders, each once, in that order (Documents after home).
QStringList sidebar(const Places& places, const IsFolder& isFolder);

// The places as they are for this account now, with the tests folder of programFolder's settings;
// the remembered folder is read through files.
Places placesFor(FileSystem& files, const QString& programFolder);
// Where the remembered folder is kept: a small file in this account's configuration.
QString rememberedFile();
// Keeps the folder of a test file just chosen for this account's next Open dialog. A failure
// is not worth a word to the learner: the next dialog only starts elsewhere.
void remember(FileSystem& files, const QString& testFile);

inline constexpr auto SampleTestFileName = "sample.txt";

} // namespace TestFolders
