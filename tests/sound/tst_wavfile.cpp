// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wavbuilder.h"
#include "wavfile.h"

#include <QTest>

using namespace WavBuilder;
using Problem = WavFile::Problem;

// Checks WavFile::decode() on byte arrays built in memory, so no file is read. decode_data() lists
// sound files with their expected format and frame count, then rejected ones with their problem,
// and decode() compares each row with the result. The other two tests look at what rows cannot
// show well: that samples come through unchanged, and that a file cut at any byte gives a sensible
// result.
class tst_WavFile : public QObject
{
    Q_OBJECT

private slots:
    void decode_data();
    void decode();
    void samplesKeptByteForByte();
    void everyTruncationIsSafe();
};

void tst_WavFile::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("bits");
    QTest::addColumn<qint64>("frames");
    QTest::addColumn<bool>("truncated");

    // Two bytes per frame, so the 100 data bytes below make 50 frames wherever this format is
    // used.
    const QByteArray fmt16m = chunk("fmt ", fmtBody(1, 1, 22050, 16));
    const QByteArray hundred(100, '\x10');

    QTest::newRow("8-bit mono") << pcmFile(1, 8000, 8, hundred) << Problem::None << 1 << 8000 << 8 << 100LL << false;
    QTest::newRow("16-bit stereo") << pcmFile(2, 44100, 16, hundred) << Problem::None << 2 << 44100 << 16 << 25LL
                                   << false;
    QTest::newRow("8-bit stereo") << pcmFile(2, 11025, 8, hundred) << Problem::None << 2 << 11025 << 8 << 50LL << false;
    QTest::newRow("odd rate") << pcmFile(1, 7357, 16, hundred) << Problem::None << 1 << 7357 << 16 << 50LL << false;
    // 103 bytes at 4 per frame are 25 frames and 3 bytes over. This is not truncation, since all
    // the declared data is there.
    QTest::newRow("partial last frame dropped")
        << pcmFile(2, 22050, 16, QByteArray(103, '\x01')) << Problem::None << 2 << 22050 << 16 << 25LL << false;
    QTest::newRow("empty data") << pcmFile(1, 22050, 16, {}) << Problem::None << 1 << 22050 << 16 << 0LL << false;
    QTest::newRow("fmt with extra bytes")
        << riff(chunk("fmt ", fmtBody(1, 1, 22050, 16) + le16(0)) + chunk("data", hundred)) << Problem::None << 1
        << 22050 << 16 << 50LL << false;
    // A chunk of 3 bytes is followed by a pad byte that its size does not count. Without skipping
    // it, the search for "fmt " would be one byte off.
    QTest::newRow("odd-sized chunk before fmt, padded") << riff(chunk("LIST", "abc") + fmt16m + chunk("data", hundred))
                                                        << Problem::None << 1 << 22050 << 16 << 50LL << false;
    // The data must be kept until the format is known, as the frame size comes from the format.
    QTest::newRow("data before fmt") << riff(chunk("data", hundred) + fmt16m) << Problem::None << 1 << 22050 << 16
                                     << 50LL << false;
    QTest::newRow("extensible PCM") << riff(chunk("fmt ", extensibleFmtBody(1, 2, 48000, 16)) + chunk("data", hundred))
                                    << Problem::None << 2 << 48000 << 16 << 25LL << false;
    // The size in the RIFF header is ignored: it claims far more than the file holds, yet nothing
    // counts as truncated.
    QTest::newRow("wrong RIFF size") << "RIFF" + le32(0xFFFFFFF0) + "WAVE" + fmt16m + chunk("data", hundred)
                                     << Problem::None << 1 << 22050 << 16 << 50LL << false;
    // The last argument of chunk() is the declared size: 1000 bytes promised and 100 present give
    // 50 frames, marked as truncated.
    QTest::newRow("truncated data") << riff(fmt16m + chunk("data", hundred, 1000)) << Problem::None << 1 << 22050 << 16
                                    << 50LL << true;
    QTest::newRow("huge data size") << riff(fmt16m + chunk("data", hundred, 0xFFFFFFFF)) << Problem::None << 1 << 22050
                                    << 16 << 50LL << true;

    // The zeros only fill the columns, as decode() returns before comparing them for a rejected
    // file.
    const auto bad = [](const char* name, const QByteArray& bytes, Problem p) {
        QTest::newRow(name) << bytes << p << 0 << 0 << 0 << 0LL << false;
    };
    bad("empty file", {}, Problem::NotRiffWave);
    // The length is given because the zero bytes would otherwise end the string. 11 bytes are one
    // short of the RIFF header.
    bad("header cut short", QByteArray("RIFF\x04\0\0\0WAV", 11), Problem::NotRiffWave);
    bad("bad RIFF tag", "RIFX" + pcmFile(1, 8000, 8, hundred).mid(4), Problem::NotRiffWave);
    bad("not WAVE", riff(fmt16m + chunk("data", hundred), "AVI "), Problem::NotRiffWave);
    bad("text file", "Question one. Read the question aloud.", Problem::NotRiffWave);
    bad("missing fmt", riff(chunk("data", hundred)), Problem::MissingFormat);
    // 14 bytes end just before the bits-per-sample field.
    bad("fmt too short", riff(chunk("fmt ", fmtBody(1, 1, 8000, 8).left(14)) + chunk("data", hundred)),
        Problem::MissingFormat);
    // Unlike the data chunk, a format chunk that claims more than the file holds is not used, even
    // though its 16 bytes are there.
    bad("huge fmt size", riff(chunk("fmt ", fmtBody(1, 1, 8000, 8), 0x7FFFFFFF) + chunk("data", hundred)),
        Problem::MissingFormat);
    // In 32 bits, 0xFFFFFFFE plus the 8 header bytes would wrap to 6 and land inside this same
    // chunk.
    bad("huge chunk before fmt", riff(chunk("junk", "xx", 0xFFFFFFFE) + fmt16m + chunk("data", hundred)),
        Problem::MissingFormat);
    bad("missing data", riff(fmt16m), Problem::MissingData);
    bad("float samples", pcmFile(1, 8000, 32, hundred).replace(20, 2, le16(3)), Problem::NotPcm);
    // The format tag is judged before the sample size: 4 bits would be unsupported as well, but
    // NotPcm is reported.
    bad("ADPCM", riff(chunk("fmt ", fmtBody(2, 1, 8000, 4)) + chunk("data", hundred)), Problem::NotPcm);
    bad("extensible float", riff(chunk("fmt ", extensibleFmtBody(3, 2, 48000, 32)) + chunk("data", hundred)),
        Problem::NotPcm);
    // Tag 0xFFFE leaves the real format to a GUID further on, which a 16-byte body does not have.
    bad("extensible without its GUID", riff(chunk("fmt ", fmtBody(0xFFFE, 2, 48000, 16)) + chunk("data", hundred)),
        Problem::NotPcm);
    bad("24-bit PCM", pcmFile(1, 8000, 24, hundred), Problem::UnsupportedBits);
    bad("32-bit PCM", pcmFile(2, 44100, 32, hundred), Problem::UnsupportedBits);
    bad("no channels", pcmFile(0, 8000, 16, hundred), Problem::UnsupportedChannels);
    bad("six channels", pcmFile(6, 8000, 16, hundred), Problem::UnsupportedChannels);
    // A rate of 0 must not get through, because the duration is divided by it.
    bad("rate 0", pcmFile(1, 0, 16, hundred), Problem::BadRate);
    bad("absurd rate", pcmFile(1, 0xFFFFFFFF, 16, hundred), Problem::BadRate);
}

void tst_WavFile::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Problem, problem);

    const WavFile wav = WavFile::decode(bytes);
    QCOMPARE(wav.problem(), problem);
    QCOMPARE(wav.isValid(), problem == Problem::None);
    if (!wav.isValid()) {
        QCOMPARE(wav.frameCount(), 0);
        QVERIFY(wav.samples().isEmpty());
        return;
    }
    QTEST(wav.channels(), "channels");
    QTEST(wav.sampleRate(), "rate");
    QTEST(wav.bitsPerSample(), "bits");
    QTEST(wav.frameCount(), "frames");
    QTEST(wav.truncated(), "truncated");
    QCOMPARE(wav.samples().size(), wav.frameCount() * wav.bytesPerFrame());
    // Rounds down: 50 frames at 22050 Hz give 2 ms.
    QCOMPARE(wav.durationMs(), wav.frameCount() * 1000 / wav.sampleRate());
}

void tst_WavFile::samplesKeptByteForByte()
{
    QByteArray samples;
    // The values reach 189, so bytes above 127 are covered too.
    for (int i = 0; i < 64; ++i)
        samples += char(i * 3);
    // The chunks around the data, one of them padded, must not leak into the samples.
    const WavFile wav = WavFile::decode(riff(chunk("LIST", "x") + chunk("fmt ", fmtBody(1, 2, 22050, 16)) +
                                             chunk("data", samples) + chunk("smpl", "trailing")));
    QVERIFY(wav.isValid());
    QCOMPARE(wav.samples(), samples);

    // 1000 bytes are 500 frames of 2 bytes, which last 500 ms at 1000 Hz.
    const WavFile half = WavFile::decode(pcmFile(1, 1000, 16, QByteArray(1000, '\0')));
    QCOMPARE(half.durationMs(), 500);
}

// Every prefix of a good file decodes without reading past its end (run under the
// sanitizers), and a prefix that cuts into the samples keeps what it holds.
void tst_WavFile::everyTruncationIsSafe()
{
    const QByteArray full =
        riff(chunk("LIST", "abc") + chunk("fmt ", fmtBody(1, 2, 8000, 16)) + chunk("data", QByteArray(40, '\x22')));
    // Holds because the data chunk comes last and its even size needs no pad byte. Here it is 56
    // of 96 bytes.
    const qsizetype dataStart = full.size() - 40;
    for (qsizetype n = 0; n <= full.size(); ++n) {
        const QByteArray prefix = full.left(n);
        const WavFile wav = WavFile::decode(prefix);
        // Up to here the format or the header of the data chunk is incomplete, so there is nothing
        // to play.
        if (n < dataStart) {
            QVERIFY2(!wav.isValid(), qPrintable(QString::number(n)));
            continue;
        }
        QVERIFY2(wav.isValid(), qPrintable(QString::number(n)));
        // At n = 61, 5 sample bytes make 1 whole frame. At n = 56 the file is valid with 0 frames,
        // and truncated.
        QCOMPARE(wav.frameCount(), (n - dataStart) / 4);
        QCOMPARE(wav.truncated(), n < full.size());
    }
}

QTEST_APPLESS_MAIN(tst_WavFile)
#include "tst_wavfile.moc"
