// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mcierror.h"

#include <QCoreApplication>

// Accepts any number, for callers that hand back a code they stored. The texts are looked up at
// each call, so they follow the translation installed at that moment.
QString mciErrorText(std::uint32_t code)
{
    // MciError has a fixed underlying type, so casting an unknown number is well defined; it
    // matches no case and falls out of the switch. Without a default, compilers can warn when a
    // new code has no text.
    switch (static_cast<MciError>(code)) {
    // Success has no text, just like an unknown code, so an empty result does not tell the two
    // apart.
    case MciError::None:
        return {};
    case MciError::MissingName:
        return QCoreApplication::translate("MciError", "The command names no sound file.");
    case MciError::UnknownCommand:
        //: Open, Play and Close are command words of the sound files' commands: keep them in English.
        return QCoreApplication::translate("MciError", "The command is not one of Open, Play or Close.");
    // Blanks are mentioned because they are the likely cause: "Open my song.wav" is split into
    // three words, and the last one is refused.
    case MciError::UnexpectedWord:
        return QCoreApplication::translate(
            "MciError", "The command has a word too many. A sound file name must not contain blanks.");
    // MciCommand::parse() gives this for a Play with a name and nothing after it; a wrong word in
    // place of wait gives UnexpectedWord instead.
    case MciError::MissingWait:
        return QCoreApplication::translate("MciError",
                                           //: Play and wait are command words: keep them in English.
                                           "Play needs the word wait: a sound can only be played to its end.");
    case MciError::FileNotFound:
        return QCoreApplication::translate("MciError", "The sound file was not found.");
    case MciError::FileUnreadable:
        return QCoreApplication::translate("MciError", "The sound file could not be read.");
    case MciError::FileTooLarge:
        return QCoreApplication::translate("MciError", "The sound file is too large to be played.");
    // Decided from the extension alone, before the file is opened, so a wave file under another
    // extension gets this text too.
    case MciError::UnknownDeviceType:
        return QCoreApplication::translate(
            "MciError", "There is no sound device for this type of file. Only wave files (.wav) can be played.");
    case MciError::InvalidWave:
        return QCoreApplication::translate("MciError", "The file is not a wave file, or it is damaged.");
    case MciError::UnsupportedWave:
        return QCoreApplication::translate(
            "MciError",
            "The wave file is in a format that cannot be played. Use PCM with 8 or 16 bits, mono or stereo.");
    // Also what a Close or Play gets when the name is written differently from the Open, even if
    // only in case.
    case MciError::NotOpen:
        return QCoreApplication::translate("MciError", "No sound device is open under this name.");
    case MciError::AlreadyOpen:
        return QCoreApplication::translate("MciError", "A sound device is already open under this name.");
    case MciError::NoAudioOutput:
        return QCoreApplication::translate("MciError", "No sound output is available.");
    case MciError::PlaybackFailed:
        return QCoreApplication::translate("MciError", "The sound output failed while the sound was playing.");
    case MciError::Timeout:
        return QCoreApplication::translate("MciError", "The sound did not end in the expected time and was stopped.");
    case MciError::OutputNotAnswering:
        return QCoreApplication::translate("MciError", "The sound output does not answer.");
    case MciError::SoundModuleMissing:
        return QCoreApplication::translate("MciError",
                                           "The sound part of the program (quorrel-sound) is missing or damaged.");
    }
    // Reached for numbers that are no MciError, such as 300 or 318, the neighbours of the first
    // and last error codes.
    return {};
}
