// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scripttext.h"

// Chooses fallback faces and a text direction from a code page. scriptFont puts what
// scriptFamilies returns behind the font's own families, so a fallback face serves only characters
// the earlier ones lack. textDirection uses neither of them: it looks at the code page first and
// then at the characters.
QStringList scriptFamilies(CodePage::Script script, bool serif)
{
    using S = CodePage::Script;
    auto pick = [serif](const char* serifFace, const char* sansFace) {
        return QStringList{QString::fromLatin1(serif ? serifFace : sansFace)};
    };
    switch (script) {
    case S::Latin:
    case S::Greek:
    case S::Cyrillic:
    case S::Vietnamese:
        return pick("Noto Serif", "Noto Sans");
    case S::Hebrew:
        return pick("Noto Serif Hebrew", "Noto Sans Hebrew");
    case S::Arabic:
        return pick("Noto Naskh Arabic", "Noto Sans Arabic");
    case S::Thai:
        return pick("Noto Serif Thai", "Noto Sans Thai");
    case S::Japanese:
        return pick("Noto Serif CJK JP", "Noto Sans CJK JP");
    case S::SimplifiedChinese:
        return pick("Noto Serif CJK SC", "Noto Sans CJK SC");
    case S::Korean:
        return pick("Noto Serif CJK KR", "Noto Sans CJK KR");
    case S::TraditionalChinese:
        return pick("Noto Serif CJK TC", "Noto Sans CJK TC");
    }
    return {};
}

QFont scriptFont(const QFont& font, const CodePage& codePage)
{
    // Every hint but SansSerif counts as serif, the default AnyStyle included.
    const bool serif = font.styleHint() != QFont::SansSerif;
    QStringList families = font.families();
    if (families.isEmpty())
        families.append(font.family());
    // A face the font already names keeps its place and is not listed twice.
    for (const QString& face : scriptFamilies(codePage.script(), serif))
        if (!families.contains(face))
            families.append(face);
    QFont withScript = font;
    withScript.setFamilies(families);
    return withScript;
}

Qt::LayoutDirection textDirection(QStringView text, const CodePage& codePage)
{
    if (!codePage.isRightToLeft())
        return Qt::LeftToRight;
    for (const QChar c : text) {
        switch (c.direction()) {
        case QChar::DirL:
            return Qt::LeftToRight;
        case QChar::DirR:
        case QChar::DirAL:
            return Qt::RightToLeft;
        // Digits, spaces and punctuation have no strong direction, so the search goes on: "12 abc"
        // is decided by the "a".
        default:
            break;
        }
    }
    return Qt::RightToLeft;
}
