// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audioplayer.h"
#include "check.h"
#include "commandmediacontrol.h"
#include "fakeplatform.h"
#include "loadtest.h"
#include "plainview.h"
#include "runstate.h"
#include "soundname.h"
#include "testfilebuilder.h"
#include "wavbuilder.h"
#include "wavfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

class FakePlayer : public AudioPlayer
{
public:
    QList<WavFile> played;
    MciError play(const WavFile& wav) override
    {
        played.append(wav);
        return MciError::None;
    }
};

// Each folder's sounds last as long as the folder's own number of tenths of a second, so the
// sound played tells where it was found.
const QStringList Folders = {QStringLiteral("tests"), QStringLiteral("program"), QStringLiteral("start")};
int framesIn(const QString& folder)
{
    return 800 * (int(Folders.indexOf(folder)) + 1);
}

} // namespace

// Where a question's sound is, one rule for the runner that plays it, the editor that keeps its
// name and the converter's check that warns of it: the test's folder, then the program folder,
// then the folder the program was started in.
class tst_SoundPlaces : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void places_data();
    void places();

private:
    QString folder(const QString& name) const { return m_dir.filePath(name); }
    bool put(const QString& where, const QString& name);

    QTemporaryDir m_dir;
};

bool tst_SoundPlaces::put(const QString& where, const QString& name)
{
    QFile f(QDir(folder(where)).filePath(name));
    return f.open(QIODevice::WriteOnly) &&
           f.write(WavBuilder::tone(1, 8000, 16, 100 * (Folders.indexOf(where) + 1))) > 0;
}

void tst_SoundPlaces::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (const QString& f : Folders + QStringList{QStringLiteral("tests/sub"), QStringLiteral("start/sub")})
        QVERIFY(QDir().mkpath(folder(f)));
    QVERIFY(put(QStringLiteral("tests"), QStringLiteral("q01.wav")));
    QVERIFY(put(QStringLiteral("program"), QStringLiteral("q02.wav")));
    QVERIFY(put(QStringLiteral("start"), QStringLiteral("q03.wav")));
    QVERIFY(put(QStringLiteral("tests"), QStringLiteral("q04.wav")));
    QVERIFY(put(QStringLiteral("program"), QStringLiteral("q04.wav")));
    QVERIFY(put(QStringLiteral("program"), QStringLiteral("q05.wav")));
    QVERIFY(put(QStringLiteral("start"), QStringLiteral("q05.wav")));
    QVERIFY(put(QStringLiteral("tests"), QStringLiteral("sub/q07.wav")));
    QVERIFY(put(QStringLiteral("start"), QStringLiteral("sub/q08.wav")));
}

void tst_SoundPlaces::places_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("started"); // the folder the program was started in
    QTest::addColumn<QString>("found");   // the folder the sound is found in; empty: nowhere
    for (const QString& started : {QStringLiteral("program"), QStringLiteral("start")}) {
        const bool inProgram = started == u"program";
        const QString run =
            inProgram ? QStringLiteral(", started in the program folder") : QStringLiteral(", started elsewhere");
        auto row = [&](const char* what, const char* name, const QString& found) {
            QTest::newRow(qPrintable(QString::fromLatin1(what) + run)) << QString::fromLatin1(name) << started << found;
        };
        row("beside the test", "q01.wav", QStringLiteral("tests"));
        row("in the program folder", "q02.wav", QStringLiteral("program"));
        row("in the start folder", "q03.wav", inProgram ? QString() : QStringLiteral("start"));
        row("the test's folder before the program's", "q04.wav", QStringLiteral("tests"));
        row("the program's folder before the start folder", "q05.wav", QStringLiteral("program"));
        row("nowhere", "q06.wav", QString());
        row("a Windows folder beside the test", "sub\\q07.wav", QStringLiteral("tests"));
        row("a Windows folder in the start folder", "sub\\q08.wav", inProgram ? QString() : QStringLiteral("start"));
    }
}

void tst_SoundPlaces::places()
{
    QFETCH(QString, name);
    QFETCH(QString, started);
    QFETCH(QString, found);
    const QString program = folder(QStringLiteral("program"));
    const QString start = folder(started);
    const QString test = folder(QStringLiteral("tests/test.txt"));
    auto records = numberedTest(1);
    records[1].setField(2, name, CodePage());
    QVERIFY(writeTestFile(test, records));

    // The rule itself.
    const QStringList folders = SoundName::folders(test, program, start);
    const auto where = SoundName::find(systemFileSystem(), name, folders);
    QCOMPARE(where.has_value(), !found.isEmpty());
    if (where)
        QCOMPARE(where->path, QDir(folder(found)).filePath(SoundName::localPath(name)));

    // The runner: the load hands the folders to the sound interface, which plays what they hold.
    {
        FakePlatform fake;
        RunState state;
        state.testFileName = test;
        state.programFolder = program;
        state.startFolder = start;
        fake.dialogs.answerInput(QStringLiteral("1"));
        QCOMPARE(LoadTest(state, fake.platform, nullptr), LoadOutcome::Loaded);
        QCOMPARE(fake.media.soundFolders, folders);
        auto owned = std::make_unique<FakePlayer>();
        FakePlayer& player = *owned;
        CommandMediaControl media(std::move(owned), fake.files);
        media.setSoundFolders(fake.media.soundFolders);
        const std::uint32_t opened = media.sendString(QStringLiteral("Open ") + state.questionTable.sound(0));
        QCOMPARE(opened, found.isEmpty() ? code(MciError::FileNotFound) : 0u);
        if (!found.isEmpty()) {
            QCOMPARE(media.sendString(QStringLiteral("Play ") + name + QStringLiteral(" wait")), 0u);
            QCOMPARE(player.played.size(), 1);
            QCOMPARE(player.played[0].frameCount(), framesIn(found));
        }
    }

    // The converter's check warns of the name exactly when the runner would not find it.
    {
        const Check::Report report = Check::run(systemFileSystem(), test, CodePage(), program, start);
        QVERIFY(report.accepted);
        const bool warned = std::any_of(report.findings.begin(), report.findings.end(),
                                        [](const Check::Finding& f) { return f.record == 2 && f.field == 2; });
        QCOMPARE(warned, found.isEmpty());
    }

    // The editor keeps the name exactly when the runner plays it (last: its save drops the name).
    {
        StoreFixture f;
        f.store.setProgramFolder(program);
        f.store.setStartFolder(start);
        f.open(test);
        f.showRecord(2);
        QCOMPARE(f.view.boxes[1], found.isEmpty() ? QString() : name);
        f.store.SaveRecord();
        TestRecord onDisk;
        onDisk.setBytes(fileBytes(test).sliced(TestRecord::offsetOf(2), TestRecord::RecordLength));
        QCOMPARE(onDisk.field(2, CodePage()), found.isEmpty() ? QString() : name);
    }
}

QTEST_MAIN(tst_SoundPlaces)
#include "tst_soundplaces.moc"
