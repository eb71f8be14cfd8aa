// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QCoreApplication>
#include <QTranslator>

namespace {

// English's plural forms ("1 question", "2 questions") are there from the application's start
// in every program and test: the counted texts are written once, with %n, for all languages.
// A language's catalogue, installed later, is asked first.
void installEnglishPlurals()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("quorrel_en"), QStringLiteral(":/i18n")) ||
        !QCoreApplication::installTranslator(translator))
        delete translator;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installEnglishPlurals)
