// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mci.h"

#include <QString>

#include <map>
#include <memory>

class AudioPlayer;
class FileSystem;
class WaveDevice;

// The text-command sound interface: "Open <name>", "Play <name> wait", "Close <name>".
// Devices are kept open by the name they were opened under; the device type follows from
// the file's extension, and wave files (.wav) are the one type there is. A name without a folder
// is looked for in the sound folders, in their order; until they are set, in the folder the
// program was started in.
class CommandMediaControl : public MediaControl
{
public:
    CommandMediaControl(std::unique_ptr<AudioPlayer> player, FileSystem& files);
    ~CommandMediaControl() override;

    std::uint32_t sendString(const QString& command) override;
    void setSoundFolders(const QStringList& folders) override { m_folders = folders; }
    QString errorText(std::uint32_t code) const override;

    bool isOpen(const QString& name) const { return m_devices.count(name) > 0; }

private:
    std::unique_ptr<AudioPlayer> m_player;
    FileSystem& m_files;
    QStringList m_folders;
    std::map<QString, std::shared_ptr<WaveDevice>> m_devices;
};
