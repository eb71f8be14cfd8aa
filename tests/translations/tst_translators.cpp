// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "installsettings.h"
#include "programfolder.h"
#include "translators.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Runs under a German desktop (LANG, LANGUAGE set by CTest): which catalogue is chosen, and
// [ui] language=en keeping English whatever the desktop says.
class tst_Translators : public QObject
{
    Q_OBJECT
private slots:
    void catalogueFor_data();
    void catalogueFor();
    void systemLanguageIsGerman();
    // In this order: once a catalogue is installed it stays for the process.
    void forcedEnglishUnderGermanDesktop();
    void germanDesktopGetsGerman();
};

namespace {

const QString Stage = QStringLiteral(QUORREL_STAGE_DIR);

// A program folder with the staged catalogues and the given installation settings.
bool makeProgramFolder(const QTemporaryDir& dir, const QByteArray& settings)
{
    QDir(dir.path()).mkdir(QString::fromLatin1(Translators::FolderName));
    const QDir from(Stage + u'/' + QString::fromLatin1(Translators::FolderName));
    for (const QString& name : from.entryList({QStringLiteral("*.qm")}, QDir::Files))
        if (!QFile::copy(from.filePath(name), dir.filePath(QString::fromLatin1(Translators::FolderName) + u'/' + name)))
            return false;
    QFile ini(ProgramFolder::file(dir.path(), QString::fromLatin1(ProgramFolder::InstallSettingsFileName)));
    return ini.open(QIODevice::WriteOnly) && ini.write(settings) == settings.size();
}

} // namespace

void tst_Translators::catalogueFor_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("catalogue"); // empty: English, no catalogue

    QTest::newRow("German of Germany") << QStringList{"de-DE", "de"} << "quorrel_de";
    QTest::newRow("German of Austria") << QStringList{"de-AT"} << "quorrel_de";
    QTest::newRow("Russian, underscore") << QStringList{"ru_RU"} << "quorrel_ru";
    QTest::newRow("Japanese") << QStringList{"ja-JP", "ja"} << "quorrel_ja";
    QTest::newRow("no catalogue, then French") << QStringList{"pt-BR", "pt", "fr-CA"} << "quorrel_fr";
    QTest::newRow("English before German") << QStringList{"en-GB", "de-DE"} << "";
    QTest::newRow("C locale") << QStringList{"C"} << "";
    QTest::newRow("nothing asked") << QStringList{} << "";
    QTest::newRow("no catalogue at all") << QStringList{"zh-Hant-TW", "ko"} << "";
}

void tst_Translators::catalogueFor()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, catalogue);
    QCOMPARE(Translators::catalogueFor(languages, Stage + QStringLiteral("/translations")), catalogue);
}

void tst_Translators::systemLanguageIsGerman()
{
    const QStringList wanted = Translators::wantedLanguages(std::nullopt);
    QVERIFY2(!wanted.isEmpty() && wanted.first().startsWith(u"de"), qPrintable(wanted.join(u',')));
    QCOMPARE(Translators::wantedLanguages(QStringLiteral("en")), QStringList{"en"});
}

void tst_Translators::forcedEnglishUnderGermanDesktop()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(makeProgramFolder(dir, "[ui]\nlanguage=en\n"));
    QCOMPARE(Translators::installForProgram(dir.path()), QStringLiteral("en"));
    QCOMPARE(QCoreApplication::translate("Form1", "&NEXT QUESTION"), QStringLiteral("&NEXT QUESTION"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

void tst_Translators::germanDesktopGetsGerman()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(makeProgramFolder(dir, "[ui]\nlanguage=\n"));
    QCOMPARE(Translators::installForProgram(dir.path()), QStringLiteral("de"));
    QCOMPARE(QCoreApplication::translate("Form1", "&NEXT QUESTION"), QString::fromUtf8("&NÄCHSTE FRAGE"));
    // Qt's own texts come in the same language, from the system's Qt catalogues.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

QTEST_GUILESS_MAIN(tst_Translators)
#include "tst_translators.moc"
