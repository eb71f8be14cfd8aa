// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mci.h"

#include "audioplayer.h"
#include "commandmediacontrol.h"
#include "module.h"

namespace {

// Loads the sound module at the first sound played.
class ModuleAudioPlayer : public AudioPlayer
{
public:
    explicit ModuleAudioPlayer(QString folder) : m_folder(std::move(folder)) {}

    // The error text of a failed load is dropped, because play() can answer only with a code. The
    // failure is not remembered: m_player stays null, so the next sound tries the module again.
    MciError play(const WavFile& wav) override
    {
        if (!m_player)
            m_player = Module::make<AudioPlayer>(m_folder, Module::Sound, "quorrelMakeAudioPlayer", nullptr);
        return m_player ? m_player->play(wav) : MciError::SoundModuleMissing;
    }

private:
    QString m_folder;
    std::unique_ptr<AudioPlayer> m_player;
};

} // namespace

std::unique_ptr<MediaControl> makeSystemMediaControl(const QString& moduleFolder, FileSystem& files)
{
    // Nothing is loaded here; the player only notes the folder until its first play().
    return std::make_unique<CommandMediaControl>(std::make_unique<ModuleAudioPlayer>(moduleFolder), files);
}
