#include "mcicommand.h"

#include <QSet>
#include <QTest>

using Verb = MciCommand::Verb;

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
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<MciError>("error");
    QTest::addColumn<Verb>("verb");
    QTest::addColumn<QByteArray>("name");

    QTest::newRow("open") << QByteArray("Open q01.wav") << MciError::None << Verb::Open << QByteArray("q01.wav");
    QTest::newRow("play wait") << QByteArray("Play q01.wav wait") << MciError::None << Verb::Play
                               << QByteArray("q01.wav");
    QTest::newRow("close") << QByteArray("Close q01.wav") << MciError::None << Verb::Close << QByteArray("q01.wav");
    QTest::newRow("any case") << QByteArray("pLAY Q01.WAV WaIt") << MciError::None << Verb::Play
                              << QByteArray("Q01.WAV");
    QTest::newRow("runs of blanks and tabs")
        << QByteArray("  open\t sounds/q01.wav  ") << MciError::None << Verb::Open << QByteArray("sounds/q01.wav");
    QTest::newRow("path kept as written") << QByteArray("Open C:\\QUORREL\\Q01.WAV") << MciError::None << Verb::Open
                                          << QByteArray("C:\\QUORREL\\Q01.WAV");
    QTest::newRow("code page 1252 name") << QByteArray("Open caf\xe9\x80.wav") << MciError::None << Verb::Open
                                         << QByteArray("caf\xe9\x80.wav");

    QTest::newRow("empty command") << QByteArray() << MciError::UnknownCommand << Verb::Open << QByteArray("");
    QTest::newRow("blanks only") << QByteArray("   ") << MciError::UnknownCommand << Verb::Open << QByteArray("");
    QTest::newRow("unknown verb") << QByteArray("Stop q01.wav") << MciError::UnknownCommand << Verb::Open
                                  << QByteArray("");
    QTest::newRow("verb as prefix") << QByteArray("Opening q01.wav") << MciError::UnknownCommand << Verb::Open
                                    << QByteArray("");
    QTest::newRow("open with empty name")
        << QByteArray("Open ") << MciError::MissingName << Verb::Open << QByteArray("");
    QTest::newRow("open alone") << QByteArray("Open") << MciError::MissingName << Verb::Open << QByteArray("");
    QTest::newRow("play with empty name")
        << QByteArray("Play  wait") << MciError::MissingWait << Verb::Play << QByteArray("wait");
    QTest::newRow("close alone") << QByteArray("Close") << MciError::MissingName << Verb::Close << QByteArray("");
    QTest::newRow("blank in name") << QByteArray("Open my sound.wav") << MciError::UnexpectedWord << Verb::Open
                                   << QByteArray("my");
    QTest::newRow("play blank in name") << QByteArray("Play my sound.wav wait") << MciError::UnexpectedWord
                                        << Verb::Play << QByteArray("my");
    QTest::newRow("play without wait") << QByteArray("Play q01.wav") << MciError::MissingWait << Verb::Play
                                       << QByteArray("q01.wav");
    QTest::newRow("play other keyword") << QByteArray("Play q01.wav notify") << MciError::UnexpectedWord << Verb::Play
                                        << QByteArray("q01.wav");
    QTest::newRow("play word after wait")
        << QByteArray("Play q01.wav wait now") << MciError::UnexpectedWord << Verb::Play << QByteArray("q01.wav");
    QTest::newRow("close with keyword") << QByteArray("Close q01.wav wait") << MciError::UnexpectedWord << Verb::Close
                                        << QByteArray("q01.wav");
}

void tst_MciCommand::parse()
{
    QFETCH(QByteArray, command);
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
    QVERIFY(mciErrorText(0).isEmpty());
    QVERIFY(mciErrorText(code(MciError::SoundModuleMissing) + 1).isEmpty());
    QVERIFY(mciErrorText(1).isEmpty());
    QSet<QString> seen;
    for (std::uint32_t c = code(MciError::MissingName); c <= code(MciError::SoundModuleMissing); ++c) {
        const QString text = mciErrorText(c);
        QVERIFY2(!text.isEmpty(), qPrintable(QString::number(c)));
        QVERIFY2(text.size() <= 128, qPrintable(text));
        QVERIFY2(!seen.contains(text), qPrintable(text));
        seen.insert(text);
        QVERIFY(std::uint16_t(c) != 0);
    }
}

QTEST_APPLESS_MAIN(tst_MciCommand)
#include "tst_mcicommand.moc"
