#include "sinkaudioplayer.h"

#include "wavfile.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>

#include <limits>

namespace {

// How often the end of playback is looked for once every sample has been handed over.
constexpr int DrainPollMs = 10;
// Slack for rounding in the sink's play position.
constexpr qint64 EndToleranceUs = 2000;

} // namespace

MciError SinkAudioPlayer::play(const WavFile& wav)
{
    if (!wav.isValid())
        return MciError::InvalidWave;
    if (wav.frameCount() == 0)
        return MciError::None;

    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return MciError::NoAudioOutput;
    QAudioFormat format;
    format.setSampleRate(wav.sampleRate());
    format.setChannelCount(wav.channels());
    format.setSampleFormat(wav.bitsPerSample() == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return MciError::UnsupportedWave;

    QByteArray samples = wav.samples();
    QBuffer source(&samples);
    source.open(QIODevice::ReadOnly);
    QAudioSink sink(device, format);
    QEventLoop loop;
    MciError result = MciError::None;

    // The sink goes idle when it has taken the last sample, while its buffer still plays;
    // the sound has ended when the play position reaches the sound's length.
    const qint64 lengthUs = wav.frameCount() * 1'000'000 / wav.sampleRate();
    QTimer drain;
    drain.setInterval(DrainPollMs);
    QObject::connect(&drain, &QTimer::timeout, &loop, [&] {
        if (sink.processedUSecs() + EndToleranceUs >= lengthUs)
            loop.quit();
    });
    QObject::connect(&sink, &QAudioSink::stateChanged, &loop, [&](QAudio::State state) {
        if (state == QAudio::IdleState && source.atEnd()) {
            drain.start();
        } else if (state == QAudio::StoppedState) {
            if (sink.error() != QAudio::NoError)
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

    sink.start(&source);
    if (sink.error() != QAudio::NoError || sink.state() == QAudio::StoppedState)
        return MciError::NoAudioOutput;
    const qint64 waitMs = qBound<qint64>(0, wav.durationMs() + m_marginMs, qint64(std::numeric_limits<int>::max()));
    deadline.start(int(waitMs));
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    drain.stop();
    deadline.stop();
    sink.stop();
    return result;
}
