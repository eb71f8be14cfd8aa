// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>

// The result codes of the command-string sound interface. Callers keep a code as a 16-bit
// integer, so every code stays well inside that range and none is a multiple of 65536.
enum class MciError : std::uint32_t {
    None = 0,
    MissingName = 301,
    UnknownCommand,
    UnexpectedWord,
    MissingWait,
    FileNotFound,
    FileUnreadable,
    FileTooLarge,
    UnknownDeviceType,
    InvalidWave,
    UnsupportedWave,
    NotOpen,
    AlreadyOpen,
    NoAudioOutput,
    PlaybackFailed,
    Timeout,
    OutputNotAnswering,
    SoundModuleMissing,
};

inline std::uint32_t code(MciError error)
{
    return static_cast<std::uint32_t>(error);
}

// Our own wording, at most 128 characters; empty for a code we do not know.
QString mciErrorText(std::uint32_t code);
