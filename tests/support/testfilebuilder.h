// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "testrecord.h"

#include <QFile>
#include <QString>

#include <vector>

// Builds test files from readable fields, for the tests.
struct QuestionTexts
{
    QString question;
    QString correct;
    QString wrong1, wrong2, wrong3;
    QString number; // field 11
    QString sound;
};

// Only fields 1, 2, 3, 7 and 11 are set; the rest stay as a new TestRecord has them. Each text is
// encoded in codePage, so it must be the code page the reader of the file will use.
inline TestRecord headerRecord(const QString& title, const QString& fontSize, const QString& intro = {},
                               const QString& help = {}, const QString& mark = QStringLiteral("1"),
                               const CodePage& codePage = CodePage())
{
    TestRecord r;
    r.setField(1, title, codePage);
    r.setField(2, fontSize, codePage);
    r.setField(3, intro, codePage);
    r.setField(7, help, codePage);
    r.setField(11, mark, codePage);
    return r;
}

// The correct answer goes to field 3 and the wrong ones to 5, 7 and 9. Fields 4, 6, 8 and 10 are
// left as a new TestRecord has them.
inline TestRecord questionRecord(const QuestionTexts& q, const CodePage& codePage = CodePage())
{
    TestRecord r;
    r.setField(1, q.question, codePage);
    r.setField(2, q.sound, codePage);
    r.setField(3, q.correct, codePage);
    r.setField(5, q.wrong1, codePage);
    r.setField(7, q.wrong2, codePage);
    r.setField(9, q.wrong3, codePage);
    r.setField(11, q.number, codePage);
    return r;
}

// n questions "Question k" with answers "Right k", "Wrong k.1" .. and numbers "k".
inline std::vector<TestRecord> numberedTest(int n, const QString& fontSize = QStringLiteral("20"))
{
    // The header comes first, so the result holds n + 1 records and question k stands at index k.
    std::vector<TestRecord> records{headerRecord(QStringLiteral("Numbered"), fontSize)};
    for (int k = 1; k <= n; ++k) {
        const QString s = QString::number(k);
        // The number keeps only the first two characters of k: question 100 carries "10", while
        // its texts still say 100.
        records.push_back(questionRecord({"Question " + s,
                                          "Right " + s,
                                          "Wrong " + s + ".1",
                                          "Wrong " + s + ".2",
                                          "Wrong " + s + ".3",
                                          s.left(2),
                                          {}}));
    }
    return records;
}

// The bytes of a test file made of these records.
inline QByteArray joined(const std::vector<TestRecord>& records)
{
    QByteArray bytes;
    for (const TestRecord& r : records)
        bytes += r.bytes().toByteArray();
    return bytes;
}

// An existing file is replaced. The records follow one another without separators, and tail is
// appended as raw bytes after the last one. False means that the file could not be opened or that
// the write reported an error.
inline bool writeTestFile(const QString& path, const std::vector<TestRecord>& records, const QByteArray& tail = {})
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.write(joined(records) + tail);
    return f.error() == QFile::NoError;
}
