// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translators.h"

#include "filesystem.h"
#include "installsettings.h"
#include "localfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace Translators {

namespace {

// "de-AT" -> "de_AT", "de" -> "de": the spellings of the catalogue names, most exact first.
QStringList nameForms(const QString& tag)
{
    const QLocale locale(tag);
    const QString name = locale.name(); // language_TERRITORY, as QLocale knows it
    QStringList forms;
    QString exact = tag;
    exact.replace(u'-', u'_');
    forms << exact.toLower();
    if (!forms.contains(name.toLower()))
        forms << name.toLower();
    const QString language = name.section(u'_', 0, 0).toLower();
    if (!forms.contains(language))
        forms << language;
    return forms;
}

bool isEnglish(const QString& tag)
{
    const QLocale locale(tag);
    return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

bool installCatalogue(const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name, folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

QStringList wantedLanguages(const std::optional<QString>& forced)
{
    if (forced && !forced->trimmed().isEmpty())
        return {forced->trimmed()};
    return QLocale::system().uiLanguages();
}

QString catalogueFor(const QStringList& languages, const QString& catalogueFolder)
{
    for (const QString& tag : languages) {
        // English anywhere in the list before a language we have is a wish for English.
        if (isEnglish(tag))
            return {};
        for (const QString& form : nameForms(tag)) {
            if (LocalFile::presenceOf(systemFileSystem(),
                                      QDir(catalogueFolder).filePath(QStringLiteral("quorrel_%1.qm").arg(form))) ==
                LocalFile::Presence::RegularFile)
                return QStringLiteral("quorrel_%1").arg(form);
        }
    }
    return {};
}

QString install(const QString& programFolder, const std::optional<QString>& forced)
{
    const QString folder = QDir(programFolder).filePath(QString::fromLatin1(FolderName));
    const QString catalogue = catalogueFor(wantedLanguages(forced), folder);
    if (catalogue.isEmpty() || !installCatalogue(catalogue, folder))
        return QStringLiteral("en");
    const QString language = catalogue.mid(int(sizeof("quorrel_")) - 1);
    // Qt's own texts in the same language, as far as the system's Qt catalogues hold them.
    installCatalogue(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return language;
}

QString installForProgram(const QString& programFolder)
{
    return install(programFolder, InstallSettings::language(programFolder));
}

} // namespace Translators
