#pragma once

// The largest test the runner takes: 32 766 questions, every field full to its width.
#include "testfile.h"
#include "testrecord.h"

#include <QFile>
#include <QString>

inline QString fullText(int width, char letter)
{
    return QString(width, QChar::fromLatin1(letter));
}

inline bool writeLargestTest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    TestRecord header;
    header.setField(1, fullText(256, 'T'));
    header.setField(2, QStringLiteral("20"));
    for (int f : {3, 5, 7, 9})
        header.setField(f, fullText(256, 'h'));
    for (int f : {4, 6, 8, 10})
        header.setField(f, fullText(20, 's'));
    header.setField(11, QStringLiteral("1"));
    file.write(header.bytes().data(), TestRecord::RecordLength);
    for (int k = 1; k <= TestFile::MaxQuestions; ++k) {
        TestRecord r;
        for (int f : {1, 3, 5, 7, 9})
            r.setField(f, fullText(256, char('a' + (k + f) % 26)));
        for (int f : {2, 4, 6, 8, 10})
            r.setField(f, fullText(20, 'w'));
        r.setField(11, QString::number(k).left(2));
        file.write(r.bytes().data(), TestRecord::RecordLength);
    }
    return file.error() == QFileDevice::NoError;
}
