// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The largest test the runner takes: 32 766 questions, every field full to its width, in a
// code page's own letters.
#include "codepage.h"
#include "testfile.h"
#include "testrecord.h"

#include <QFile>
#include <QString>

// A text of its code page that fills width bytes: Latin letters, Cyrillic letters, or kanji.
inline QString fullText(int width, int variant, const CodePage& codePage)
{
    switch (codePage.number()) {
    case 1251:
        return QString(width, QChar(0x0430 + variant % 32));
    case 932: {
        static const QString kanji = QStringLiteral("日本語漢字試験問題答");
        QString text;
        for (int i = 0; i < width / 2; ++i)
            text += kanji[(i + variant) % kanji.size()];
        return text;
    }
    default:
        return QString(width, QChar::fromLatin1(char('a' + variant % 26)));
    }
}

inline bool writeLargestTest(const QString& path, const CodePage& cp = CodePage())
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    TestRecord header;
    header.setField(1, fullText(256, 19, cp), cp);
    header.setField(2, QStringLiteral("20"), cp);
    for (int f : {3, 5, 7, 9})
        header.setField(f, fullText(256, 7, cp), cp);
    for (int f : {4, 6, 8, 10})
        header.setField(f, fullText(20, 18, cp), cp);
    header.setField(11, QStringLiteral("1"), cp);
    file.write(header.bytes().data(), TestRecord::RecordLength);
    for (int k = 1; k <= TestFile::MaxQuestions; ++k) {
        TestRecord r;
        for (int f : {1, 3, 5, 7, 9})
            r.setField(f, fullText(256, k + f, cp), cp);
        for (int f : {2, 4, 6, 8, 10})
            r.setField(f, fullText(20, 22, cp), cp);
        r.setField(11, QString::number(k).left(2), cp);
        file.write(r.bytes().data(), TestRecord::RecordLength);
    }
    return file.error() == QFileDevice::NoError;
}
