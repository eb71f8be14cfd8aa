// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sinkaudioplayer.h"

#include "wavfile.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <limits>

namespace {

// How often a wait looks whether the sound has ended.
constexpr int PollMs = 10;
// Slack for rounding in the sink's play position.
constexpr qint64 EndToleranceUs = 2000;
// Extra time the caller gives the sound thread to report, beyond its own deadline.
constexpr int ReportGraceMs = 1000;
// How long a stopped sink is kept before it is deleted.
constexpr int RetireMs = 2000;
// How long the program's end waits for the sound thread to end.
constexpr int EndWaitMs = 2000;

int deadlineMs(const WavFile& wav, int marginMs)
{
    return int(qBound<qint64>(0, wav.durationMs() + marginMs, qint64(std::numeric_limits<int>::max() / 2)));
}

// A stopped sink is deleted a while later on the sound thread, once the sound library has
// finished with it.
void retire(QAudioSink* sink)
{
    QTimer::singleShot(RetireMs, sink, &QObject::deleteLater);
}

// Runs on the sound thread; the sink is keeper's until it is deleted.
MciError playHere(const WavFile& wav, int marginMs, QObject* keeper)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return MciError::NoAudioOutput;
    QAudioFormat format;
    format.setSampleRate(wav.sampleRate());
    format.setChannelCount(wav.channels());
    format.setSampleFormat(wav.bitsPerSample() == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return MciError::UnsupportedWave;

    // Deleted later, not here: the sound library's own thread may still call into a sink
    // that has just stopped, and the sink may still hold its source.
    auto* sink = new QAudioSink(device, format, keeper);
    auto* source = new QBuffer(sink);
    source->setData(wav.samples());
    source->open(QIODevice::ReadOnly);
    QEventLoop loop;
    MciError result = MciError::None;

    // The sink goes idle when it has taken the last sample, while its buffer still plays;
    // the sound has ended when the play position reaches the sound's length.
    const qint64 lengthUs = wav.frameCount() * 1'000'000 / wav.sampleRate();
    QTimer drain;
    drain.setInterval(PollMs);
    QObject::connect(&drain, &QTimer::timeout, &loop, [&] {
        if (sink->processedUSecs() + EndToleranceUs >= lengthUs)
            loop.quit();
    });
    QObject::connect(sink, &QAudioSink::stateChanged, &loop, [&](QAudio::State state) {
        if (state == QAudio::IdleState && source->atEnd()) {
            drain.start();
        } else if (state == QAudio::StoppedState) {
            if (sink->error() != QAudio::NoError)
                result = MciError::PlaybackFailed;
            loop.quit();
        }
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        result = MciError::Timeout;
        loop.quit();
    });

    sink->start(source);
    if (sink->error() != QAudio::NoError || sink->state() == QAudio::StoppedState) {
        retire(sink);
        return MciError::NoAudioOutput;
    }
    deadline.start(deadlineMs(wav, marginMs));
    loop.exec();
    drain.stop();
    deadline.stop();
    QObject::disconnect(sink, nullptr, &loop, nullptr);
    sink->stop();
    retire(sink);
    return result;
}

// One sound thread for the whole process. The sound library keeps state of its own that
// belongs to the thread that first used it, so that thread must outlive every player: it ends
// with the application, after the sounds it still keeps have been deleted on it. Nothing of
// ours then runs while the process takes its libraries down.
struct SoundThread
{
    QThread* thread = nullptr;
    QObject* keeper = nullptr; // lives on the thread; parent of the sinks not yet deleted
};

// Touched from the programs' own thread only.
SoundThread& soundThread()
{
    static SoundThread sound;
    return sound;
}

void endSoundThread()
{
    SoundThread& sound = soundThread();
    if (!sound.thread)
        return;
    sound.thread->quit();
    // A thread stuck in a hung sound server cannot be ended: it is left to go with the
    // process, as it always went, once the exit has waited this long for it.
    if (!sound.thread->wait(QDeadlineTimer(EndWaitMs)))
        return;
    delete sound.thread;
    sound = {};
}

QObject* soundContext()
{
    SoundThread& sound = soundThread();
    if (!sound.thread) {
        sound.thread = new QThread;
        sound.thread->setObjectName(QStringLiteral("sound"));
        sound.keeper = new QObject;
        sound.keeper->moveToThread(sound.thread);
        // Deleted on the thread as it ends, and with it every sink it still holds.
        QObject::connect(sound.thread, &QThread::finished, sound.keeper, &QObject::deleteLater);
        sound.thread->start();
        qAddPostRoutine(endSoundThread);
    }
    return sound.keeper;
}

} // namespace

struct SinkAudioPlayer::Job
{
    std::atomic<bool> done = false;
    std::atomic<MciError> result = MciError::None;
};

SinkAudioPlayer::SinkAudioPlayer(int marginMs) : m_marginMs(marginMs) {}

SinkAudioPlayer::~SinkAudioPlayer() = default;

MciError SinkAudioPlayer::play(const WavFile& wav)
{
    if (!wav.isValid())
        return MciError::InvalidWave;
    if (wav.frameCount() == 0)
        return MciError::None;
    if (m_job && !m_job->done)
        return MciError::OutputNotAnswering;

    const auto job = std::make_shared<Job>();
    m_job = job;
    const int marginMs = m_marginMs;
    QObject* const keeper = soundContext();
    QMetaObject::invokeMethod(
        keeper,
        [job, wav, marginMs, keeper] {
            job->result = playHere(wav, marginMs, keeper);
            job->done = true;
        },
        Qt::QueuedConnection);

    // Paint events and timers go on while the sound plays; input waits until it has ended.
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (job->done)
            loop.quit();
    });
    poll.start(PollMs);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(deadlineMs(wav, m_marginMs) + ReportGraceMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job->done ? job->result.load() : MciError::OutputNotAnswering;
}
