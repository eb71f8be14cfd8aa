#include "installsettings.h"
#include "programfolder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_InstallSettings : public QObject
{
    Q_OBJECT
private slots:
    void initialAuthorizeCode_data();
    void initialAuthorizeCode();
    void stagedProgramFolderShipsPlover();
};

void tst_InstallSettings::initialAuthorizeCode_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("code");

    QTest::newRow("no settings file") << false << QByteArray() << "plover";
    QTest::newRow("shipped file") << true << QByteArray("[authorize]\r\ninitial_code=plover\r\n") << "plover";
    QTest::newRow("changed at installation") << true << QByteArray("[authorize]\ninitial_code=Heron 7\n") << "Heron 7";
    QTest::newRow("quoted keeps blanks") << true << QByteArray("[authorize]\ninitial_code=\" gull \"\n") << " gull ";
    QTest::newRow("comma") << true << QByteArray("[authorize]\ninitial_code=tern,skua\n") << "tern,skua";
    QTest::newRow("key missing") << true << QByteArray("[authorize]\nother=1\n") << "plover";
    QTest::newRow("other section") << true << QByteArray("[general]\ninitial_code=heron\n") << "plover";
    QTest::newRow("empty value is a value") << true << QByteArray("[authorize]\ninitial_code=\n") << "";
}

void tst_InstallSettings::initialAuthorizeCode()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, content);
    QFETCH(QString, code);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (present) {
        QFile f(dir.filePath(QString::fromLatin1(ProgramFolder::InstallSettingsFileName)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QCOMPARE(InstallSettings::initialAuthorizeCode(dir.path()), code);
}

// The build puts the settings file beside the programs, with the shipped value in it.
void tst_InstallSettings::stagedProgramFolderShipsPlover()
{
    const QString stage = QStringLiteral(QUORREL_STAGE_DIR);
    QVERIFY(QFile::exists(ProgramFolder::file(stage, QString::fromLatin1(ProgramFolder::InstallSettingsFileName))));
    QCOMPARE(InstallSettings::initialAuthorizeCode(stage), QStringLiteral("plover"));
}

QTEST_GUILESS_MAIN(tst_InstallSettings)
#include "tst_installsettings.moc"
