// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The language the programs speak: their own catalogue (quorrel_xx.qm in the program folder's
// translations folder) and Qt's (qtbase_xx.qm, for the Open dialog and the standard buttons),
// for the first language of the user's list that is English or has a catalogue of ours.
// English is the language the texts are written in: its catalogue holds only the plural forms
// of the counted texts, built in and installed at the start (englishplurals.cpp).
namespace Translators {

// The folder of the programs' catalogues inside the program folder.
inline constexpr auto FolderName = "translations";

// The languages asked for, best first: the one the settings force, else the system's list
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG on Linux).
QStringList wantedLanguages(const std::optional<QString>& forced);

// The catalogue name to load for those languages ("quorrel_de"), or empty for English.
QString catalogueFor(const QStringList& languages, const QString& catalogueFolder);

// Installs the catalogues at a program's start; returns the language in force ("en" for English).
QString install(const QString& programFolder, const std::optional<QString>& forced);
// The same, with the language that the program folder's installation settings force, if any.
QString installForProgram(const QString& programFolder);

} // namespace Translators
