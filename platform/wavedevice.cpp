// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wavedevice.h"

#include "audioplayer.h"
#include "filesystem.h"
#include "localfile.h"

#include <QFile>

// Turns a file name into a wave ready to play, or into one error code. The checks go from cheap to
// costly: look-up, kind and size, then the opening, a bounded read and the decoding; the first to
// fail sets error and returns null. A device exists only when decoding found no problem, so play
// checks nothing itself and hands the decoded wave to the player.
std::unique_ptr<WaveDevice> WaveDevice::open(FileSystem& files, const QString& fileName, MciError& error)
{
    FileStatus info;
    if (files.lookUp(fileName, info, Links::Follow) != 0) {
        error = MciError::FileNotFound;
        return nullptr;
    }
    if (info.kind != FileKind::Regular) {
        error = MciError::FileUnreadable;
        return nullptr;
    }
    if (info.size > MaxFileBytes) {
        error = MciError::FileTooLarge;
        return nullptr;
    }
    // Opened without waiting: a FIFO put under the name after the look above never blocks.
    QFile file;
    if (!LocalFile::openRegular(files, file, fileName)) {
        error = MciError::FileUnreadable;
        return nullptr;
    }
    // One byte more than the limit is asked for, so a file that grew after the look-up comes back
    // as 134,217,729 bytes and is refused below, not played cut off.
    const QByteArray bytes = file.read(MaxFileBytes + 1);
    // A failed read may still return some bytes, so the error state is asked before their number
    // is judged.
    if (file.error() != QFileDevice::NoError) {
        error = MciError::FileUnreadable;
        return nullptr;
    }
    if (bytes.size() > MaxFileBytes) {
        error = MciError::FileTooLarge;
        return nullptr;
    }

    WavFile wav = WavFile::decode(bytes);
    switch (wav.problem()) {
    case WavFile::Problem::None:
        error = MciError::None;
        // The constructor is private, so std::make_unique could not call it.
        return std::unique_ptr<WaveDevice>(new WaveDevice(std::move(wav)));
    case WavFile::Problem::NotPcm:
    case WavFile::Problem::UnsupportedBits:
    case WavFile::Problem::UnsupportedChannels:
    case WavFile::Problem::BadRate:
        error = MciError::UnsupportedWave;
        return nullptr;
    case WavFile::Problem::NotRiffWave:
    case WavFile::Problem::MissingFormat:
    case WavFile::Problem::MissingData:
        break;
    }
    error = MciError::InvalidWave;
    return nullptr;
}

MciError WaveDevice::play(AudioPlayer& player) const
{
    return player.play(m_wav);
}
