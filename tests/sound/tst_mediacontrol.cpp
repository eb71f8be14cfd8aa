// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audioplayer.h"
#include "commandmediacontrol.h"
#include "filesystem.h"
#include "mci.h"
#include "wavbuilder.h"
#include "wavfile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace WavBuilder;

namespace {

// Takes the place of the sound output: it keeps a copy of each sound it is handed and answers with
// the result the test has set, so a play's outcome does not depend on the machine.
class FakePlayer : public AudioPlayer
{
public:
    QList<WavFile> played;
    MciError result = MciError::None;
    // Runs inside play(), so while the sendString() that started the play has not returned yet.
    // May stay empty.
    std::function<void()> whilePlaying;

    MciError play(const WavFile& wav) override
    {
        // Calling an empty std::function would throw.
        if (whilePlaying)
            whilePlaying();
        played.append(wav); // after the events, so a freed sound would show under the sanitizers
        return result;
    }
};

// A failed check returns from this helper alone by default, not from its caller, but still marks
// the running test function as failed. Empty bytes are fine: 0 written equals a size of 0.
void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

// Two ways in: commands() sends the table's rows to the system's own interface and compares codes,
// while the last two tests build a CommandMediaControl around a FakePlayer to see what a play
// hands over.
class tst_MediaControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void commands_data();
    void commands();
    void playHandsTheDecodedSoundToThePlayer();
    void closeWhilePlaying();

private:
    // Holds the sounds and is the current folder while the tests run, so the relative names in the
    // commands are looked up here.
    QTemporaryDir m_dir;
    QString m_oldCurrent;
};

void tst_MediaControl::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString d = m_dir.path();
    // 100 ms at 8000 frames a second, so 800 frames, which the play test counts.
    const QByteArray good = tone(1, 8000, 16, 100);
    write(d + "/tone.wav", good);
    write(d + "/LOUD.WAV", good);
    write(d + "/my sound.wav", good);
    // The first word of "my sound.wav" is a file as well, so the refusal of that name cannot come
    // from a missing file.
    write(d + "/my", good);
    // Good wave bytes here and in the file without an extension: what gets these two refused is
    // the name, not the content.
    write(d + "/tone.mp3", good);
    write(d + "/tone", good);
    write(d + "/garbage.wav", "not a wave file at all");
    write(d + "/empty.wav", {});
    // In a standard wave header the format tag is at offset 20, after 12 bytes of RIFF header and
    // 8 of chunk header; 3 means floating point instead of PCM.
    write(d + "/float.wav", pcmFile(1, 8000, 32, QByteArray(64, '\0')).replace(20, 2, le16(3)));
    write(d + QString::fromUtf8("/café.wav"), good);
    write(d + QString::fromUtf8("/音声表.wav"), good); // 表 is 0x95 0x5C in code page 932: no backslash here
    // A folder whose name ends like a sound's, to tell "there but unreadable" from "not found".
    QVERIFY(QDir(d).mkpath("sub/folder.wav"));
    write(d + "/sub/tone.wav", good);
    // Has to be read before the change below, or cleanupTestCase() would go back to the wrong
    // folder.
    m_oldCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(d));
}

void tst_MediaControl::cleanupTestCase()
{
    // Leaves the temporary folder before m_dir removes it; some systems do not delete a process's
    // current folder.
    QDir::setCurrent(m_oldCurrent);
}

// Each command has its expected result at the same index, so both lists of a row need the same
// length. A row's commands go to one interface in order, and a later Close shows what the earlier
// ones left open.
void tst_MediaControl::commands_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QList<MciError>>("results");
    using E = MciError;
    using C = QStringList;
    using R = QList<MciError>;

    QTest::newRow("open and close") << C{"Open tone.wav", "Close tone.wav"} << R{E::None, E::None};
    QTest::newRow("verbs in any case") << C{"OPEN tone.wav", "close tone.wav"} << R{E::None, E::None};
    QTest::newRow("extension in capitals") << C{"Open LOUD.WAV", "Close LOUD.WAV"} << R{E::None, E::None};
    QTest::newRow("relative folder") << C{"Open sub/tone.wav", "Close sub/tone.wav"} << R{E::None, E::None};
    QTest::newRow("backslash folder") << C{"Open sub\\tone.wav", "Close sub\\tone.wav"} << R{E::None, E::None};
    QTest::newRow("name in another script") << C{"Open 音声表.wav", "Close 音声表.wav"} << R{E::None, E::None};
    QTest::newRow("empty name") << C{"Open ", "Close "} << R{E::MissingName, E::MissingName};
    // The refused Open leaves nothing open under the first word either, hence NotOpen for "my".
    QTest::newRow("blank in name, file exists")
        << C{"Open my sound.wav", "Close my"} << R{E::UnexpectedWord, E::NotOpen};
    QTest::newRow("missing file") << C{"Open absent.wav", "Close absent.wav"} << R{E::FileNotFound, E::NotOpen};
    QTest::newRow("missing folder") << C{"Open nowhere/tone.wav"} << R{E::FileNotFound};
    // A NUL would end the name at tone.wav for the file system: no file name, never looked up.
    QTest::newRow("a NUL in the name") << C{QString::fromUtf8("Open tone.wav\0.wav", 18)} << R{E::FileNotFound};
    QTest::newRow("folder, not file") << C{"Open sub/folder.wav"} << R{E::FileUnreadable};
    QTest::newRow("unknown extension") << C{"Open tone.mp3"} << R{E::UnknownDeviceType};
    QTest::newRow("no extension") << C{"Open tone"} << R{E::UnknownDeviceType};
    QTest::newRow("not a wave file") << C{"Open garbage.wav", "Close garbage.wav"} << R{E::InvalidWave, E::NotOpen};
    QTest::newRow("empty wave file") << C{"Open empty.wav"} << R{E::InvalidWave};
    QTest::newRow("unplayable format") << C{"Open float.wav"} << R{E::UnsupportedWave};
    QTest::newRow("close without open") << C{"Close tone.wav"} << R{E::NotOpen};
    QTest::newRow("play without open") << C{"Play tone.wav wait"} << R{E::NotOpen};
    // A Play refused for its missing "wait" leaves the device open: the Close after it succeeds.
    QTest::newRow("play without wait") << C{"Open tone.wav", "Play tone.wav", "Close tone.wav"}
                                       << R{E::None, E::MissingWait, E::None};
    // The refused second Open is not counted, so one Close is enough and the next finds nothing
    // open.
    QTest::newRow("double open") << C{"Open tone.wav", "Open tone.wav", "Close tone.wav", "Close tone.wav"}
                                 << R{E::None, E::AlreadyOpen, E::None, E::NotOpen};
    QTest::newRow("open again after close") << C{"Open tone.wav", "Close tone.wav", "Open tone.wav", "Close tone.wav"}
                                            << R{E::None, E::None, E::None, E::None};
    // Both names lead to the same file, but a device goes by its name as written: the second Open
    // is no AlreadyOpen, and each name needs its own Close.
    QTest::newRow("names are distinct devices")
        << C{"Open tone.wav", "Open ./tone.wav", "Close tone.wav", "Close ./tone.wav"}
        << R{E::None, E::None, E::None, E::None};
    QTest::newRow("unknown command") << C{"Seek tone.wav"} << R{E::UnknownCommand};
}

// The system's own interface: none of these commands reaches the sound output.
void tst_MediaControl::commands()
{
    QFETCH(QStringList, commands);
    QFETCH(QList<MciError>, results);

    // Made anew for every row, so no device left open by one row can change the results of the
    // next.
    const std::unique_ptr<MediaControl> media =
        makeSystemMediaControl(QStringLiteral(QUORREL_MODULE_DIR), systemFileSystem());
    // A name the file layer refuses (Qt warns of it) never reaches it.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("[Bb]roken filename")));
    for (qsizetype i = 0; i < commands.size(); ++i) {
        const std::uint32_t result = media->sendString(commands[i]);
        QCOMPARE(result, code(results[i]));
        const QString text = media->errorText(result);
        // Only success has an empty text; every error in the table has to come with a message.
        QCOMPARE(text.isEmpty(), result == 0);
        QVERIFY(text.size() <= 128);
    }
}

void tst_MediaControl::playHandsTheDecodedSoundToThePlayer()
{
    auto owned = std::make_unique<FakePlayer>();
    // Taken before the move, which hands over the pointer and leaves the object where it is. Valid
    // only as long as media keeps the player.
    FakePlayer& player = *owned;
    CommandMediaControl media(std::move(owned), systemFileSystem());

    QCOMPARE(media.sendString("Open sub/tone.wav"), 0u);
    // Open alone must not start a sound.
    QVERIFY(player.played.isEmpty());
    QCOMPARE(media.sendString("Play sub/tone.wav wait"), 0u);
    QCOMPARE(player.played.size(), 1);
    QCOMPARE(player.played[0].sampleRate(), 8000);
    QCOMPARE(player.played[0].frameCount(), 800);

    // The player's error comes back as the command's result, and the failed play does not close
    // the device, so the Close below still succeeds.
    player.result = MciError::NoAudioOutput;
    QCOMPARE(media.sendString("Play sub/tone.wav wait"), code(MciError::NoAudioOutput));
    QVERIFY(media.isOpen("sub/tone.wav"));
    QCOMPARE(media.sendString("Close sub/tone.wav"), 0u);
    QVERIFY(!media.isOpen("sub/tone.wav"));
}

// Events keep being handled while a sound plays; one of them may close the device.
void tst_MediaControl::closeWhilePlaying()
{
    auto owned = std::make_unique<FakePlayer>();
    FakePlayer& player = *owned;
    CommandMediaControl media(std::move(owned), systemFileSystem());
    // Starts as a failure code, so the check for 0 below also fails if the hook never ran.
    std::uint32_t closed = 1;
    // Sends the Close from within the Play, on the same object; set only now because it captures
    // media by reference.
    player.whilePlaying = [&] { closed = media.sendString("Close tone.wav"); };

    QCOMPARE(media.sendString("Open tone.wav"), 0u);
    // The play still succeeds though its device is closed midway: the interface has to keep the
    // sound alive until play() returns, as the player copies it after the hook.
    QCOMPARE(media.sendString("Play tone.wav wait"), 0u);
    QCOMPARE(closed, 0u);
    QCOMPARE(player.played.size(), 1);
    // Shows that the nested Close took effect and that the end of the play did not bring the
    // device back.
    QCOMPARE(media.sendString("Close tone.wav"), code(MciError::NotOpen));
}

QTEST_GUILESS_MAIN(tst_MediaControl)
#include "tst_mediacontrol.moc"
