#pragma once

#include "testrecord.h"

#include <QFile>
#include <QString>

#include <vector>

// Builds test files from readable fields, for the tests.
struct QuestionSpec
{
    QString question;
    QString correct;
    QString wrong1, wrong2, wrong3;
    QString number; // field 11
    QString sound;
};

inline TestRecord headerRecord(const QString& title, const QString& fontSize, const QString& intro = {},
                               const QString& help = {}, const QString& mark = QStringLiteral("1"))
{
    TestRecord r;
    r.setField(1, title);
    r.setField(2, fontSize);
    r.setField(3, intro);
    r.setField(7, help);
    r.setField(11, mark);
    return r;
}

inline TestRecord questionRecord(const QuestionSpec& q)
{
    TestRecord r;
    r.setField(1, q.question);
    r.setField(2, q.sound);
    r.setField(3, q.correct);
    r.setField(5, q.wrong1);
    r.setField(7, q.wrong2);
    r.setField(9, q.wrong3);
    r.setField(11, q.number);
    return r;
}

// n questions "Question k" with answers "Right k", "Wrong k.1" .. and numbers "k".
inline std::vector<TestRecord> numberedTest(int n, const QString& fontSize = QStringLiteral("20"))
{
    std::vector<TestRecord> records{headerRecord(QStringLiteral("Numbered"), fontSize)};
    for (int k = 1; k <= n; ++k) {
        const QString s = QString::number(k);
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

inline bool writeTestFile(const QString& path, const std::vector<TestRecord>& records, const QByteArray& tail = {})
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (const TestRecord& r : records)
        f.write(r.bytes().data(), TestRecord::RecordLength);
    f.write(tail);
    return f.error() == QFile::NoError;
}
