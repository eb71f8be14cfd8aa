// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "codepage.h"

#include <QString>
#include <QStringList>

class QWidget;
class Dialogs;
class FileSystem;

// The usage help: four message boxes of fixed text, the first naming the initial authorize code
// and the code page of the test files.
QStringList helpTextBoxes(const QString& initialAuthorizeCode, const CodePage& codePage);

// Shows the four boxes one after another, each waiting for its OK.
void ShowHelpText(QWidget* parent, Dialogs& dialogs, const QString& programFolder, const CodePage& codePage);

// The marker file "autohelp.fil" in the state folder: present means no help at start.
namespace AutoHelp {

QString markerFile(const QString& programFolder);
// On only while nothing stands under the marker's name. A marker that is there but cannot be
// read, or a state folder that cannot be used, keeps it off.
bool isOn(FileSystem& files, const QString& programFolder);
// Creates (or replaces) the marker, whole or not at all. On failure (an unusable state folder
// among them) returns false with a reason a user can read.
bool switchOff(FileSystem& files, const QString& programFolder, QString* error);
// Deletes the marker; one already gone is no error. On failure returns false with a reason.
bool switchOn(FileSystem& files, const QString& programFolder, QString* error);

} // namespace AutoHelp
