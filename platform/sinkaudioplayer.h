#pragma once

#include "audioplayer.h"

#include <memory>

class QObject;
class QThread;

// Plays through the desktop's default sound output. While the sound plays the program
// paints but takes no user input. The sound output is driven from a thread of its own,
// because a sound server that hangs also hangs the calls that connect to it; the wait for
// it ends at the sound's length plus a margin at the latest, so the program never hangs.
class SinkAudioPlayer : public AudioPlayer
{
public:
    static constexpr int DefaultMarginMs = 5000;
    explicit SinkAudioPlayer(int marginMs = DefaultMarginMs);
    ~SinkAudioPlayer() override;

    MciError play(const WavFile& wav) override;

private:
    struct Job;
    int m_marginMs = DefaultMarginMs;
    QThread* m_thread = nullptr;  // owned, but left running at the end if the server hung it
    QObject* m_context = nullptr; // lives in m_thread; the sound output is used from there only
    std::shared_ptr<Job> m_job;   // the last sound handed to the thread
};
