// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers.h"
#include "testfile.h"

#include <QTest>

// Checks three number rules against tables of examples: text to a double, a font size field to
// whole points, and two counts to a percentage. The first and the last are asked of Numbers, the
// font size of TestFile. Where the answer is optional, its presence is compared first and its
// value only if there is one.
class tst_Numbers : public QObject
{
    Q_OBJECT
private slots:
    void parseDecimal_data();
    void parseDecimal();
    void fontSize_data();
    void fontSize();
    void percent_data();
    void percent();
};

void tst_Numbers::parseDecimal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "12" << true << 12.0;
    QTest::newRow("blanks around") << "  5.9\t" << true << 5.9;
    QTest::newRow("signed") << "-3" << true << -3.0;
    QTest::newRow("plus") << "+7" << true << 7.0;
    QTest::newRow("leading dot") << ".5" << true << 0.5;
    QTest::newRow("trailing dot") << "1." << true << 1.0;
    QTest::newRow("exponent") << "1e2" << true << 100.0;
    // From here on the text is refused, and the 0.0 is a filler that is never compared.
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blanks only") << "   " << false << 0.0;
    QTest::newRow("word") << "twelve" << false << 0.0;
    QTest::newRow("trailing letters") << "12a" << false << 0.0;
    QTest::newRow("inner blank") << "1 2" << false << 0.0;
    QTest::newRow("sign only") << "-" << false << 0.0;
    QTest::newRow("inf") << "inf" << false << 0.0;
    QTest::newRow("nan") << "nan" << false << 0.0;
    // The text is well formed, but the value is beyond the range of a double; it must be refused,
    // not returned as infinity.
    QTest::newRow("huge exponent") << "1e999" << false << 0.0;
    QTest::newRow("arabic-indic digits") << QString::fromUtf8("\u0661\u0662") << false << 0.0;
}

void tst_Numbers::parseDecimal()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    const auto got = Numbers::parseDecimal(text);
    QCOMPARE(got.has_value(), ok);
    // QCOMPARE compares doubles with a small tolerance, so a value such as 5.9 need not match to
    // the last bit.
    if (ok)
        QCOMPARE(*got, value);
}

void tst_Numbers::fontSize_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("points"); // -1: the file is refused
    QTest::newRow("in range") << "20" << 20;
    // A size outside 10 to 60 becomes 20, not the nearer limit: 9 gives 20, not 10, and 61 gives
    // 20, not 60.
    QTest::newRow("too small") << "9" << 20;
    QTest::newRow("lowest") << "10" << 10;
    QTest::newRow("highest") << "60" << 60;
    QTest::newRow("too big") << "61" << 20;
    // A tie goes to the even neighbour, so 12.5 falls to 12 while 13.5 rises to 14.
    QTest::newRow("half to even down") << "12.5" << 12;
    QTest::newRow("half to even up") << "13.5" << 14;
    QTest::newRow("capped by the editor") << "45" << 45;
    QTest::newRow("negative") << "-5" << 20;
    // 32767 is the largest signed 16-bit value: it still counts as a number, merely out of range,
    // and gives 20. Past it the field is refused.
    QTest::newRow("16-bit edge") << "32767" << 20;
    QTest::newRow("beyond 16 bits") << "40000" << -1;
    // The tie rounds to the even 32768, so the 16-bit limit has to apply to the rounded value;
    // cutting off the fraction would give 32767 and the fallback of 20.
    QTest::newRow("rounds past 16 bits") << "32767.5" << -1;
    QTest::newRow("blank") << "" << -1;
    QTest::newRow("word") << "big" << -1;
}

void tst_Numbers::fontSize()
{
    QFETCH(QString, field);
    QFETCH(int, points);
    const auto got = TestFile::fontSizeOf(field);
    QCOMPARE(got.has_value(), points >= 0);
    if (got)
        QCOMPARE(int(*got), points);
}

void tst_Numbers::percent_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("of");
    QTest::addColumn<int>("percent");
    QTest::newRow("7 of 8") << 7 << 8 << 88;
    // 5 of 8 is 62.5, which gives 63 here; the half-to-even rule of the font size would give 62.
    QTest::newRow("5 of 8 rounds half up") << 5 << 8 << 63;
    QTest::newRow("1 of 8 rounds half up") << 1 << 8 << 13;
    QTest::newRow("3 of 40") << 3 << 40 << 8;
    // 17 of 19 is about 89.47 and goes down, while 26 of 29 below is about 89.66 and goes up.
    QTest::newRow("17 of 19") << 17 << 19 << 89;
    QTest::newRow("26 of 29") << 26 << 29 << 90;
    QTest::newRow("none") << 0 << 10 << 0;
    QTest::newRow("all") << 10 << 10 << 100;
}

void tst_Numbers::percent()
{
    QFETCH(int, right);
    QFETCH(int, of);
    QFETCH(int, percent);
    QCOMPARE(Numbers::percentHalfUp(right, of), percent);
}

QTEST_APPLESS_MAIN(tst_Numbers)
#include "tst_numbers.moc"
