// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mcicommand.h"

#include <QSet>
#include <QTest>

using Verb = MciCommand::Verb;

// Checks the command parser and the error texts, without an application object. Each row of
// parse_data() goes once through MciCommand::parse(), and parse() compares the error first, then
// the verb and name where the row gives them a meaning. errorTexts() uses no rows: it walks the
// numeric codes themselves. The tests share no state, so they can run alone or in any order.
class tst_MciCommand : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void errorTexts();
};

void tst_MciCommand::parse_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<MciError>("error");
    QTest::addColumn<Verb>("verb");
    QTest::addColumn<QString>("name");

    QTest::newRow("open") << QStringLiteral("Open q01.wav") << MciError::None << Verb::Open << "q01.wav";
    QTest::newRow("play wait") << QStringLiteral("Play q01.wav wait") << MciError::None << Verb::Play << "q01.wav";
    QTest::newRow("close") << QStringLiteral("Close q01.wav") << MciError::None << Verb::Close << "q01.wav";
    // Verb and keyword match in any case, but the name keeps its capitals.
    QTest::newRow("any case") << QStringLiteral("pLAY Q01.WAV WaIt") << MciError::None << Verb::Play << "Q01.WAV";
    QTest::newRow("runs of blanks and tabs")
        << QStringLiteral("  open\t sounds/q01.wav  ") << MciError::None << Verb::Open << "sounds/q01.wav";
    QTest::newRow("path kept as written")
        << QStringLiteral("Open C:\\QUORREL\\Q01.WAV") << MciError::None << Verb::Open << "C:\\QUORREL\\Q01.WAV";
    QTest::newRow("name in any script") << QStringLiteral("Open 音声表示ソ.wav") << MciError::None << Verb::Open
                                        << QStringLiteral("音声表示ソ.wav");
    // U+3000 counts as a space in Unicode, so splitting at every Unicode space would cut this name
    // in two and report UnexpectedWord.
    QTest::newRow("a blank of another script is no blank") << QStringLiteral("Open 音声\u3000表.wav") << MciError::None
                                                           << Verb::Open << QStringLiteral("音声\u3000表.wav");

    // The verb and the empty name of the UnknownCommand rows are placeholders, which parse() does
    // not compare.
    QTest::newRow("empty command") << QString() << MciError::UnknownCommand << Verb::Open << "";
    QTest::newRow("blanks only") << QStringLiteral("   ") << MciError::UnknownCommand << Verb::Open << "";
    QTest::newRow("unknown verb") << QStringLiteral("Stop q01.wav") << MciError::UnknownCommand << Verb::Open << "";
    QTest::newRow("verb as prefix") << QStringLiteral("Opening q01.wav") << MciError::UnknownCommand << Verb::Open
                                    << "";
    QTest::newRow("open with empty name") << QStringLiteral("Open ") << MciError::MissingName << Verb::Open << "";
    QTest::newRow("open alone") << QStringLiteral("Open") << MciError::MissingName << Verb::Open << "";
    // A run of blanks separates only once, so "wait" becomes the name and the keyword is what is
    // missing.
    QTest::newRow("play with empty name")
        << QStringLiteral("Play  wait") << MciError::MissingWait << Verb::Play << "wait";
    QTest::newRow("close alone") << QStringLiteral("Close") << MciError::MissingName << Verb::Close << "";
    QTest::newRow("blank in name") << QStringLiteral("Open my sound.wav") << MciError::UnexpectedWord << Verb::Open
                                   << "my";
    // The word after the name is judged by itself: "sound.wav" stands where "wait" belongs, and
    // the "wait" behind it does not help.
    QTest::newRow("play blank in name") << QStringLiteral("Play my sound.wav wait") << MciError::UnexpectedWord
                                        << Verb::Play << "my";
    QTest::newRow("play without wait") << QStringLiteral("Play q01.wav") << MciError::MissingWait << Verb::Play
                                       << "q01.wav";
    QTest::newRow("play other keyword") << QStringLiteral("Play q01.wav notify") << MciError::UnexpectedWord
                                        << Verb::Play << "q01.wav";
    QTest::newRow("play word after wait")
        << QStringLiteral("Play q01.wav wait now") << MciError::UnexpectedWord << Verb::Play << "q01.wav";
    QTest::newRow("close with keyword") << QStringLiteral("Close q01.wav wait") << MciError::UnexpectedWord
                                        << Verb::Close << "q01.wav";
}

void tst_MciCommand::parse()
{
    QFETCH(QString, command);
    QFETCH(MciError, error);

    const MciCommand cmd = MciCommand::parse(command);
    QCOMPARE(cmd.error, error);
    if (error != MciError::UnknownCommand) {
        QTEST(cmd.verb, "verb");
        QTEST(cmd.name, "name");
    }
}

// Callers keep the code in 16 bits and show the text: every error has both, within bounds.
void tst_MciCommand::errorTexts()
{
    // Zero is success, and 1 and the code after the last error belong to no error, so none of them
    // has a text.
    QVERIFY(mciErrorText(0).isEmpty());
    QVERIFY(mciErrorText(code(MciError::SoundModuleMissing) + 1).isEmpty());
    QVERIFY(mciErrorText(1).isEmpty());
    QSet<QString> seen;
    // Counting by number means the codes must have no gaps: an unused one would give an empty text
    // and fail. An error added after SoundModuleMissing needs this bound and the check above moved
    // along.
    for (std::uint32_t c = code(MciError::MissingName); c <= code(MciError::SoundModuleMissing); ++c) {
        const QString text = mciErrorText(c);
        QVERIFY2(!text.isEmpty(), qPrintable(QString::number(c)));
        QVERIFY2(text.size() <= 128, qPrintable(text));
        QVERIFY2(!seen.contains(text), qPrintable(text));
        seen.insert(text);
        // A code such as 0x10000 would become 0 in 16 bits and pass for success.
        QVERIFY(std::uint16_t(c) != 0);
    }
}

QTEST_APPLESS_MAIN(tst_MciCommand)
#include "tst_mcicommand.moc"
