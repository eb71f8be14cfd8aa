// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "codepage.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <QTest>

// The test files of tests/data/codepages, written by Python's own codecs (make.py there), with
// the texts their fields hold as UTF-8 in JSON beside them.
struct CodePageFixture
{
    QString name; // "cyrillic"
    int number = 0;
    QString path;               // the test file
    QList<QStringList> records; // the eleven texts of each record, as a program reads them
    QStringList sounds;         // the sound file names the records hold
    int editRecord = 0;         // an edit of one field, with the bytes Python writes for it
    int editField = 0;
    QString editText;
    QByteArray editBytes;

    CodePage codePage() const { return *CodePage::fromNumber(number); }
    QByteArray bytes() const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static QStringList names()
    {
        return {QStringLiteral("cyrillic"), QStringLiteral("greek"),    QStringLiteral("hebrew"),
                QStringLiteral("arabic"),   QStringLiteral("japanese"), QStringLiteral("korean")};
    }

    static CodePageFixture load(const QString& name)
    {
        const QString folder = QStringLiteral(QUORREL_TEST_DATA "/codepages/");
        QFile json(folder + name + QStringLiteral(".json"));
        if (!json.open(QIODevice::ReadOnly))
            qFatal("no fixture %s", qPrintable(json.fileName()));
        const QJsonObject o = QJsonDocument::fromJson(json.readAll()).object();
        CodePageFixture f;
        f.name = name;
        f.number = o.value(QLatin1String("codepage")).toInt();
        f.path = folder + o.value(QLatin1String("file")).toString();
        for (const QJsonValue& r : o.value(QLatin1String("records")).toArray()) {
            QStringList fields;
            for (const QJsonValue& text : r.toArray())
                fields.append(text.toString());
            f.records.append(fields);
        }
        for (const QJsonValue& s : o.value(QLatin1String("sounds")).toArray())
            f.sounds.append(s.toString());
        const QJsonObject edit = o.value(QLatin1String("edit")).toObject();
        f.editRecord = edit.value(QLatin1String("record")).toInt();
        f.editField = edit.value(QLatin1String("field")).toInt();
        f.editText = edit.value(QLatin1String("text")).toString();
        f.editBytes = QByteArray::fromHex(edit.value(QLatin1String("hex")).toString().toLatin1());
        return f;
    }

    // One row per fixture, the name as the column "fixture".
    static void rows()
    {
        QTest::addColumn<QString>("fixture");
        for (const QString& n : names())
            QTest::newRow(qPrintable(n)) << n;
    }
};
