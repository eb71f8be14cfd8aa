// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mci.h"

#include <QString>

#include <map>
#include <memory>

class AudioPlayer;
class WaveDevice;

// The text-command sound interface: "Open <name>", "Play <name> wait", "Close <name>".
// Devices are kept open by the name they were opened under; the device type follows from
// the file's extension, and wave files (.wav) are the one type there is.
class CommandMediaControl : public MediaControl
{
public:
    explicit CommandMediaControl(std::unique_ptr<AudioPlayer> player);
    ~CommandMediaControl() override;

    std::uint32_t sendString(const QString& command) override;
    QString errorText(std::uint32_t code) const override;

    bool isOpen(const QString& name) const { return m_devices.count(name) > 0; }

private:
    std::unique_ptr<AudioPlayer> m_player;
    std::map<QString, std::shared_ptr<WaveDevice>> m_devices;
};
