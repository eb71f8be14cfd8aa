// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menuswitches.h"

#include "helptext.h"
#include "installsettings.h"
#include "localfile.h"
#include "settingsfile.h"

#include <QCoreApplication>
#include <QDir>

// Carries out the menu switches by writing or deleting a file through the given FileSystem, and
// returns whether that worked with any text to show. Each call starts from an outcome that is not
// done and has no message, so an early return can be a silent refusal. The helpers report why they
// failed; that reason is passed on as it is or set into a translated sentence. Nothing is
// remembered between calls.
SwitchOutcome SelectionSwitch::disable(FileSystem& files, const QString& programFolder, const QString& chosen)
{
    SwitchOutcome outcome;
    if (chosen.isEmpty())
        return outcome;
    outcome.done = SettingsFile::writePredefined(files, programFolder, chosen, &outcome.message);
    // The message also served as the error output of the write, so only a failure may leave text
    // in it.
    if (outcome.done)
        outcome.message.clear();
    return outcome;
}

SwitchOutcome SelectionSwitch::enable(FileSystem& files, const QString& programFolder)
{
    SwitchOutcome outcome;
    const QString path = SettingsFile::path(programFolder);
    QString reason;
    outcome.done = LocalFile::removeUnlessAbsent(files, path, &reason);
    if (!outcome.done)
        outcome.message =
            QCoreApplication::translate("AccessDialog", "Selecting the test file stays disabled: the settings file %1 "
                                                        "could not be deleted (%2).")
                .arg(QDir::toNativeSeparators(path), reason);
    return outcome;
}

SwitchOutcome AutoHelpSwitch::flip(FileSystem& files, const QString& programFolder, bool wasOn)
{
    SwitchOutcome outcome;
    QString error;
    // The state is not looked up again here: wasOn alone picks the direction, so it must be the
    // current state.
    outcome.done =
        wasOn ? AutoHelp::switchOff(files, programFolder, &error) : AutoHelp::switchOn(files, programFolder, &error);
    if (outcome.done)
        return outcome;
    // A state folder that cannot be used is said as it is at the start, with whom to ask.
    if (!InstallSettings::stateFolder(programFolder).usable()) {
        outcome.message = error;
        return outcome;
    }
    const QString marker = QDir::toNativeSeparators(AutoHelp::markerFile(programFolder));
    // The marker file stands for off: switching off creates it and switching on deletes it, hence
    // "stays on" goes with "created".
    const QString text =
        wasOn ? QCoreApplication::translate("startfrm", "Auto help stays on: the file %1 could not be created (%2).")
              : QCoreApplication::translate("startfrm", "Auto help stays off: the file %1 could not be deleted (%2).");
    // Both values go into one arg call, so a "%2" inside the path is not taken for a placeholder.
    outcome.message = text.arg(marker, error) + u' ' +
                      QCoreApplication::translate("startfrm", "Ask your teacher or administrator to change it.");
    return outcome;
}
