// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class FileSystem;

// What a menu switch means on disk and what the user is told when it fails, decided without a
// window: the windows only ask and show.
struct SwitchOutcome
{
    bool done = false;
    QString message; // when not done: what to show; empty when there is nothing to say
};

// The access dialog's switch of test file selection, once the code has been accepted.
class SelectionSwitch
{
public:
    // Disabling: the test file chosen becomes the one every run takes. No choice (the file
    // dialog cancelled) is not done and says nothing.
    static SwitchOutcome disable(FileSystem& files, const QString& programFolder, const QString& chosen);
    // Enabling: the settings file goes; an absent one is what enabled means already, and one that
    // stays would keep selection disabled.
    static SwitchOutcome enable(FileSystem& files, const QString& programFolder);
};

// The Help menu's Auto help item.
class AutoHelpSwitch
{
public:
    // From wasOn to the other state: on failure the state stays, with what to tell the user.
    static SwitchOutcome flip(FileSystem& files, const QString& programFolder, bool wasOn);
};
