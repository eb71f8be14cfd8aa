// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandmediacontrol.h"

#include "audioplayer.h"
#include "mcicommand.h"
#include "soundname.h"
#include "wavedevice.h"

#include <QDir>
#include <QFileInfo>

// Carries out text commands that open, play and close sound files, and answers each with a number,
// 0 for success. A command is parsed first, and a parse error goes back before any device is
// touched. Open finds the file and keeps its device in a map under the name as written; Play and
// Close look up that same spelling, so opening "a.wav" and playing "A.wav" gives NotOpen (311).
CommandMediaControl::CommandMediaControl(std::unique_ptr<AudioPlayer> player, FileSystem& files)
    : m_player(std::move(player)), m_files(files)
{
}

// Defined here because destroying the unique_ptr needs the complete AudioPlayer, which the header
// only forward-declares.
CommandMediaControl::~CommandMediaControl() = default;

std::uint32_t CommandMediaControl::sendString(const QString& command)
{
    const MciCommand cmd = MciCommand::parse(command);
    if (cmd.error != MciError::None)
        return code(cmd.error);

    const QString& name = cmd.name;
    switch (cmd.verb) {
    case MciCommand::Verb::Open: {
        if (isOpen(name))
            return code(MciError::AlreadyOpen);
        if (!SoundName::isFileName(name))
            return code(MciError::FileNotFound);
        // Where the rule finds no file, the open fails on the name as the first folder gives it.
        const QStringList folders = m_folders.isEmpty() ? QStringList{QDir::currentPath()} : m_folders;
        const auto found = SoundName::find(m_files, name, folders);
        const QString fileName = found ? found->path : SoundName::pathIn(name, folders.front());
        // Checked before opening, so a name ending in ".mid" gives UnknownDeviceType (308) even
        // when no file was found.
        if (QFileInfo(fileName).suffix().compare(QLatin1String("wav"), Qt::CaseInsensitive) != 0)
            return code(MciError::UnknownDeviceType);
        MciError error = MciError::None;
        std::unique_ptr<WaveDevice> device = WaveDevice::open(m_files, fileName, error);
        // A failed open stores nothing, so the same name can be tried again.
        if (device)
            m_devices.emplace(name, std::move(device));
        return code(error);
    }
    case MciCommand::Verb::Play: {
        const auto it = m_devices.find(name);
        if (it == m_devices.end())
            return code(MciError::NotOpen);
        // Held while it plays, so that a Close from an event handled meanwhile cannot pull it away.
        const std::shared_ptr<WaveDevice> device = it->second;
        return code(device->play(*m_player));
    }
    case MciCommand::Verb::Close: {
        const auto it = m_devices.find(name);
        if (it == m_devices.end())
            return code(MciError::NotOpen);
        // Drops only the map's share: a device still playing lives until its play returns, while
        // its name is free at once.
        m_devices.erase(it);
        return 0;
    }
    }
    return code(MciError::UnknownCommand);
}

QString CommandMediaControl::errorText(std::uint32_t errorCode) const
{
    return mciErrorText(errorCode);
}
