// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "linefield.h"

#include <QTest>

// Feeds whole file contents to LineField::firstField and checks the optional text that comes back.
// The data method lays out the rows, and Qt Test runs the method of the same name once for each.
// No value means that there is no line at all; a blank line still has a field, which is empty.
class tst_LineField : public QObject
{
    Q_OBJECT
private slots:
    void firstField_data();
    void firstField();
};

void tst_LineField::firstField_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("hasField");
    QTest::addColumn<QString>("field");

    QTest::newRow("quoted path with comma and blanks") << "\"/home/t/My tests, 2026/algebra.txt\"\r\n"
                                                       << true << "/home/t/My tests, 2026/algebra.txt";
    QTest::newRow("quoted keeps inner blanks") << "  \" pass \"\r\n" << true << " pass ";
    QTest::newRow("bare stops at comma") << "plover,extra\r\n" << true << "plover";
    QTest::newRow("bare drops trailing blanks") << "\tplover \t\r\n" << true << "plover";
    QTest::newRow("bare keeps inner blanks") << "two words\r\n" << true << "two words";
    QTest::newRow("empty line") << "\r\n" << true << "";
    QTest::newRow("only the first line") << "first\r\nsecond\r\n" << true << "first";
    QTest::newRow("no line end") << "abc" << true << "abc";
    QTest::newRow("LF only") << "abc\nxyz" << true << "abc";
    // The line end closes the field when no second quote does: the result is abc, without the CR
    // or the x of the next line.
    QTest::newRow("unclosed quote runs to line end") << "\"abc\r\nx" << true << "abc";
    QTest::newRow("text after closing quote ignored") << "\"abc\"def\r\n" << true << "abc";
    QTest::newRow("empty file has no line") << "" << false << "";
}

void tst_LineField::firstField()
{
    QFETCH(QString, content);
    QFETCH(bool, hasField);
    QFETCH(QString, field);
    const auto got = LineField::firstField(content);
    QCOMPARE(got.has_value(), hasField);
    // An empty optional must not be dereferenced, so a row without a field ends with the
    // has_value() check.
    if (hasField)
        QCOMPARE(*got, field);
}

QTEST_APPLESS_MAIN(tst_LineField)
#include "tst_linefield.moc"
