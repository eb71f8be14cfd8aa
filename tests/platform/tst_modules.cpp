// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound output and printing live in modules beside the programs, loaded on first use:
// the programs start without the libraries they need, and a module that is missing or
// damaged is said so where it is needed, not at the start.
#include "../sound/wavbuilder.h"
#include "filesystem.h"
#include "mci.h"
#include "mcierror.h"
#include "module.h"
#include "printer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {

const QString Stage = QStringLiteral(QUORREL_STAGE_DIR);

// A module folder with nothing, or with a file of the module's name that is no library.
enum class Folder { Empty, Damaged };

bool prepare(const QTemporaryDir& dir, Folder folder)
{
    if (folder == Folder::Empty)
        return true;
    for (const char* name : {Module::Sound, Module::Print}) {
        QFile file(dir.filePath(QString::fromLatin1(name) + QStringLiteral(".so")));
        if (!file.open(QIODevice::WriteOnly) || file.write("not a library") <= 0)
            return false;
    }
    return true;
}

} // namespace

class tst_Modules : public QObject
{
    Q_OBJECT
private slots:
    void stageHasBoth();
    void programsStartWithoutThem_data();
    void programsStartWithoutThem();
    void unusableModule_data();
    void unusableModule();
};

void tst_Modules::stageHasBoth()
{
    QString error;
    QVERIFY2(Module::resolve(Stage, Module::Sound, "quorrelMakeAudioPlayer", &error), qPrintable(error));
    QVERIFY2(Module::resolve(Stage, Module::Print, "quorrelMakePrinter", &error), qPrintable(error));
}

// The libraries a program needs at its start are named in its file; these two must not be.
void tst_Modules::programsStartWithoutThem_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("runner") << QStringLiteral("quorrel1");
    QTest::newRow("editor") << QStringLiteral("pennick");
}

void tst_Modules::programsStartWithoutThem()
{
    QFETCH(QString, program);
    QFile file(Stage + u'/' + program);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.contains("libQt6Widgets.so")); // the check would find a name
    QVERIFY(!bytes.contains("libQt6Multimedia.so"));
    QVERIFY(!bytes.contains("libQt6PrintSupport.so"));
}

void tst_Modules::unusableModule_data()
{
    QTest::addColumn<Folder>("folder");
    QTest::newRow("missing") << Folder::Empty;
    QTest::newRow("damaged") << Folder::Damaged;
}

void tst_Modules::unusableModule()
{
    QFETCH(Folder, folder);
    QTemporaryDir dir;
    QVERIFY(prepare(dir, folder));

    const QString sound = dir.filePath(QStringLiteral("tone.wav"));
    QFile wav(sound);
    QVERIFY(wav.open(QIODevice::WriteOnly) && wav.write(WavBuilder::tone(1, 8000, 16, 100)) > 0);
    wav.close();
    const std::unique_ptr<MediaControl> media = makeSystemMediaControl(dir.path(), systemFileSystem());
    const QByteArray name = QFile::encodeName(sound);
    QCOMPARE(media->sendString("Open " + name), 0u);
    const std::uint32_t played = media->sendString("Play " + name + " wait");
    QCOMPARE(played, code(MciError::SoundModuleMissing));
    QVERIFY(media->errorText(played).contains(QLatin1String(Module::Sound)));
    QCOMPARE(media->sendString("Close " + name), 0u);

    QWidget window;
    window.resize(100, 50);
    const std::unique_ptr<WindowPrinter> printer = makeSystemPrinter(dir.path(), systemFileSystem());
    for (int attempt = 0; attempt < 2; ++attempt) {
        QString reason;
        const bool printed = attempt == 0
                                 ? printer->printWindow(&window, &reason)
                                 : printer->saveWindowAsPdf(&window, dir.filePath(QStringLiteral("c.pdf")), &reason);
        QVERIFY(!printed);
        QVERIFY2(reason.startsWith(QStringLiteral("The printing part of the program is missing or damaged: ")),
                 qPrintable(reason));
    }
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("c.pdf"))));
}

QTEST_MAIN(tst_Modules)
#include "tst_modules.moc"
