// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Playing a sound file by text commands, and turning each outcome into a short text.
#include "fakeplatform.h"
#include "wave.h"

#include <QTest>

// Plays a sound through a fake media interface that records each command and fails the verbs a
// test names. PlayWav sends Open, Play and Close in that order, and a failed Open ends it with
// that error's text alone. Otherwise the result is the outcome of Play followed directly by that
// of Close, where a step that went well adds a single space. A failed Play must still be followed
// by Close.
class tst_Wave : public QObject
{
    Q_OBJECT
private slots:
    void playWav_data();
    void playWav();
    void soundNamesAsTheTestHoldsThem();
};

using Failures = QMap<QString, std::uint32_t>;
using Texts = QMap<std::uint32_t, QString>;

void tst_Wave::playWav_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Failures>("failures");
    QTest::addColumn<Texts>("texts");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("commands");
    const QStringList all = {"Open bell.wav", "Play bell.wav wait", "Close bell.wav"};
    const QString longText(300, u'x');
    // The two spaces are one from Play and one from Close; a successful Open adds nothing.
    QTest::newRow("success") << "bell.wav" << Failures{} << Texts{} << "  " << all;
    QTest::newRow("open fails: its text, no close")
        << "bell.wav" << Failures{{"Open", 275}} << Texts{{275, "Cannot find the specified file."}}
        << "Cannot find the specified file." << QStringList{"Open bell.wav"};
    // The trailing space comes from the successful Close.
    QTest::newRow("play fails: still closed") << "bell.wav" << Failures{{"Play", 277}}
                                              << Texts{{277, "The device is busy."}} << "The device is busy. " << all;
    // Here the space leads, as Play went well and its outcome comes first.
    QTest::newRow("close fails") << "bell.wav" << Failures{{"Close", 263}} << Texts{{263, "Not open."}} << " Not open."
                                 << all;
    QTest::newRow("code without text") << "bell.wav" << Failures{{"Open", 999}} << Texts{} << "Unknown error"
                                       << QStringList{"Open bell.wav"};
    QTest::newRow("long text cut to 128") << "bell.wav" << Failures{{"Open", 300}} << Texts{{300, longText}}
                                          << longText.left(128) << QStringList{"Open bell.wav"};
    // Only the low 16 bits are zero: still a failure, never a success.
    QTest::newRow("code above 16 bits") << "bell.wav" << Failures{{"Open", 0x10000}} << Texts{{0x10000, "Odd code."}}
                                        << "Odd code." << QStringList{"Open bell.wav"};
    // An empty name is not caught beforehand: the command goes out with nothing after the space,
    // and the refusal comes from the media interface.
    QTest::newRow("empty name") << "" << Failures{{"Open", 274}} << Texts{{274, "No file name."}} << "No file name."
                                << QStringList{"Open "};
}

void tst_Wave::playWav()
{
    QFETCH(QString, name);
    QFETCH(Failures, failures);
    QFETCH(Texts, texts);
    QFETCH(QString, result);
    QFETCH(QStringList, commands);
    FakeMedia media;
    // A verb missing from the map succeeds, so each data row lists only the step that fails.
    media.failVerb = failures;
    media.texts = texts;
    QCOMPARE(PlayWav(media, name), result);
    // The result alone cannot show whether Close was sent after a failure; the command list can.
    QCOMPARE(media.commands, commands);
}

// The name goes to the sound interface as text, in whatever script the test's code page wrote it.
void tst_Wave::soundNamesAsTheTestHoldsThem()
{
    FakeMedia media;
    QCOMPARE(PlayWav(media, QStringLiteral("音声表.wav")), QStringLiteral("  "));
    QCOMPARE(media.commands, (QStringList{QStringLiteral("Open 音声表.wav"), QStringLiteral("Play 音声表.wav wait"),
                                          QStringLiteral("Close 音声表.wav")}));
}

QTEST_MAIN(tst_Wave)
#include "tst_wave.moc"
