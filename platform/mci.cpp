#include "mci.h"

#include "commandmediacontrol.h"
#include "sinkaudioplayer.h"

std::unique_ptr<MediaControl> makeSystemMediaControl()
{
    return std::make_unique<CommandMediaControl>(std::make_unique<SinkAudioPlayer>());
}
