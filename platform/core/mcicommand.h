// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mcierror.h"

#include <QString>

// One command of the sound interface, split at blanks the way the interface always has:
// the verb, the device name, then keywords. So a file name cannot hold a blank.
struct MciCommand
{
    enum class Verb { Open, Play, Close };

    Verb verb = Verb::Open;
    QString name;                    // exactly as written
    MciError error = MciError::None; // set when the command cannot be carried out as written

    // Verbs and keywords are case-insensitive.
    static MciCommand parse(QStringView command);
};
