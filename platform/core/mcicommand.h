#pragma once

#include "mcierror.h"

#include <QByteArray>
#include <QByteArrayView>

// One command of the sound interface, split at blanks the way the interface always has:
// the verb, the device name, then keywords. So a file name cannot hold a blank.
struct MciCommand
{
    enum class Verb { Open, Play, Close };

    Verb verb = Verb::Open;
    QByteArray name;                 // exactly as written, in code page 1252 like the command
    MciError error = MciError::None; // set when the command cannot be carried out as written

    // The command text in code page 1252. Verbs and keywords are case-insensitive.
    static MciCommand parse(QByteArrayView command);
};
