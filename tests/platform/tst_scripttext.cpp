// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geometry.h"
#include "scripttext.h"

#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

// Texts of every code page in the faces of their script, and Hebrew and Arabic from the right.
class tst_ScriptText : public QObject
{
    Q_OBJECT
private slots:
    void facesCoverTheScript_data();
    void facesCoverTheScript();
    void direction_data();
    void direction();
};

void tst_ScriptText::facesCoverTheScript_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("face"); // the face that draws the letters, serif

    QTest::newRow("874 Thai") << 874 << u"ภาษาไทย ข้อสอบ"_qs << "Noto Serif Thai";
    QTest::newRow("1250 Central European") << 1250 << u"Żółć Čeština Łódź"_qs << "Liberation Serif";
    QTest::newRow("1251 Cyrillic") << 1251 << u"Москва и Київ"_qs << "Liberation Serif";
    QTest::newRow("1252 Western") << 1252 << u"Café œuvre ß €"_qs << "Liberation Serif";
    QTest::newRow("1253 Greek") << 1253 << u"Αθήνα, Ελλάδα"_qs << "Liberation Serif";
    QTest::newRow("1254 Turkish") << 1254 << u"Ağaç ılık İstanbul"_qs << "Liberation Serif";
    QTest::newRow("1255 Hebrew with points") << 1255 << u"שָׁלוֹם ירושלים"_qs << "Liberation Serif";
    QTest::newRow("1256 Arabic") << 1256 << u"ما هي عاصمة مصر؟"_qs << "Noto Naskh Arabic";
    QTest::newRow("1257 Baltic") << 1257 << u"Ąžuolas, Rīga"_qs << "Liberation Serif";
    QTest::newRow("1258 Vietnamese, tone marks apart") << 1258 << u"Tiê\u0301ng Viê\u0323t"_qs << "Liberation Serif";
    QTest::newRow("932 Japanese") << 932 << u"日本の首都はどこですか"_qs << "Noto Serif CJK JP";
    QTest::newRow("936 Simplified Chinese") << 936 << u"中国的首都是哪里"_qs << "Noto Serif CJK SC";
    QTest::newRow("949 Korean") << 949 << u"대한민국의 수도"_qs << "Noto Serif CJK KR";
    QTest::newRow("950 Traditional Chinese") << 950 << u"臺灣的首都是哪裡"_qs << "Noto Serif CJK TC";
}

// Every character has a glyph, and the letters come from the script's own face: for Han characters
// the one of the code page's region, whose shapes its readers expect.
void tst_ScriptText::facesCoverTheScript()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    QFETCH(QString, face);
    // Qt keeps one fallback face per first family and size, whatever families follow; each program
    // has one code page, but this test has them all, so each draws at a size of its own.
    const double points = 10 + number % 50;
    const QFont font =
        scriptFont(platformFont(QStringLiteral("Times New Roman"), points), *CodePage::fromNumber(number));
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int letters = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (quint32 glyph : run.glyphIndexes())
            QVERIFY2(glyph != 0, qPrintable(run.rawFont().familyName()));
        if (run.rawFont().familyName() == face)
            letters += int(run.glyphIndexes().size());
    }
    QVERIFY2(letters >= text.size() / 2, qPrintable(QString::number(letters)));
}

void tst_ScriptText::direction_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("rightToLeft");

    QTest::newRow("Hebrew") << 1255 << u"שלום"_qs << true;
    QTest::newRow("Hebrew after digits") << 1255 << u"12. שלום"_qs << true;
    QTest::newRow("a Latin word first, in a Hebrew test") << 1255 << u"Word שלום"_qs << false;
    QTest::newRow("digits only, in a Hebrew test") << 1255 << u"123"_qs << true;
    QTest::newRow("empty box of a Hebrew test") << 1255 << u""_qs << true;
    QTest::newRow("Arabic") << 1256 << u"ما هي"_qs << true;
    QTest::newRow("French in an Arabic test") << 1256 << u"Où est"_qs << false;
    QTest::newRow("Western") << 1252 << u"abc"_qs << false;
    QTest::newRow("empty box of a Western test") << 1252 << u""_qs << false;
    QTest::newRow("Japanese") << 932 << u"日本"_qs << false;
}

void tst_ScriptText::direction()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    QFETCH(bool, rightToLeft);
    QCOMPARE(textDirection(text, *CodePage::fromNumber(number)), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

QTEST_MAIN(tst_ScriptText)
#include "tst_scripttext.moc"
