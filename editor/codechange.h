// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

// What "Enter" of the editor's access dialog does with the four boxes, apart from the dialog.
// An empty new code is never stored: it would leave the lock open to an empty entry.
class CodeChange
{
public:
    enum class Step {
        Nothing,          // the dialog stays as it is, without a message
        Change,           // store the new code, say so, unlock
        EmptyRefused,     // the change fields are on view: say a code cannot be empty, stay open
        Unlock,           // the code in force was typed
        UnlockWithoutCode // the empty code of an earlier version was typed: unlock, then ask for a code
    };

    struct Boxes
    {
        QString text1; // the code
        QString oldCode;
        QString newCode;
        QString verify;
        bool changeShown = false;
    };

    // matches: whether a text is the code in force. Called only where needed (it is slow on purpose).
    static Step decide(const Boxes& boxes, const std::function<bool(const QString&)>& matches);
};
