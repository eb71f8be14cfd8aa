// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mcierror.h"

QString mciErrorText(std::uint32_t code)
{
    switch (static_cast<MciError>(code)) {
    case MciError::None:
        return {};
    case MciError::MissingName:
        return QStringLiteral("The command names no sound file.");
    case MciError::UnknownCommand:
        return QStringLiteral("The command is not one of Open, Play or Close.");
    case MciError::UnexpectedWord:
        return QStringLiteral("The command has a word too many. A sound file name must not contain blanks.");
    case MciError::MissingWait:
        return QStringLiteral("Play needs the word wait: a sound can only be played to its end.");
    case MciError::FileNotFound:
        return QStringLiteral("The sound file was not found.");
    case MciError::FileUnreadable:
        return QStringLiteral("The sound file could not be read.");
    case MciError::FileTooLarge:
        return QStringLiteral("The sound file is too large to be played.");
    case MciError::UnknownDeviceType:
        return QStringLiteral("There is no sound device for this type of file. Only wave files (.wav) can be played.");
    case MciError::InvalidWave:
        return QStringLiteral("The file is not a wave file, or it is damaged.");
    case MciError::UnsupportedWave:
        return QStringLiteral(
            "The wave file is in a format that cannot be played. Use PCM with 8 or 16 bits, mono or stereo.");
    case MciError::NotOpen:
        return QStringLiteral("No sound device is open under this name.");
    case MciError::AlreadyOpen:
        return QStringLiteral("A sound device is already open under this name.");
    case MciError::NoAudioOutput:
        return QStringLiteral("No sound output is available.");
    case MciError::PlaybackFailed:
        return QStringLiteral("The sound output failed while the sound was playing.");
    case MciError::Timeout:
        return QStringLiteral("The sound did not end in the expected time and was stopped.");
    case MciError::OutputNotAnswering:
        return QStringLiteral("The sound output does not answer.");
    case MciError::SoundModuleMissing:
        return QStringLiteral("The sound part of the program (quorrel-sound) is missing or damaged.");
    }
    return {};
}
