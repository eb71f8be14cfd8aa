// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "codepage.h"

#include <QFont>
#include <QStringList>

// How the texts of a test show in the code page's script: the faces that cover it, and the
// direction of Hebrew and Arabic texts.

// Faces that cover the script, serif or sans, to fall back on after the face the program names.
// Liberation covers Latin, Greek, Cyrillic, Hebrew and Vietnamese itself.
QStringList scriptFamilies(CodePage::Script script, bool serif);

// font with the faces of the code page's script behind its own, so that every character of a
// test text has a glyph; CJK faces of the code page's region, since Han characters are drawn
// differently in Japan, China, Korea and Taiwan.
QFont scriptFont(const QFont& font, const CodePage& codePage);

// Right to left for a text of a Hebrew or Arabic test, unless it starts with a left-to-right
// letter (a Latin word, say); an empty text takes the test's direction, so typing starts there.
Qt::LayoutDirection textDirection(QStringView text, const CodePage& codePage);
