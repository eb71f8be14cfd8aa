// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordlayout.h"

#include <QTest>

class tst_RecordLayout : public QObject
{
    Q_OBJECT
private slots:
    void views_data();
    void views();
    void readOnly();
};

// The last argument may be left out and then means an editable file. Setting it adds "
// (read-only)" to the title and leaves the choice of boxes as it was.
void tst_RecordLayout::readOnly()
{
    const RecordLayout plain = RecordLayout::of(QStringLiteral("t.txt"), 2, 3, QStringLiteral("20"));
    QVERIFY(!plain.readOnly);
    const RecordLayout layout = RecordLayout::of(QStringLiteral("t.txt"), 2, 3, QStringLiteral("20"), true);
    QVERIFY(layout.readOnly);
    QCOMPARE(layout.title, QStringLiteral("t.txt: Question  1 of  2 (read-only)"));
    QCOMPARE(layout.shown, plain.shown);
}

// Strings and lists are indexed by box, eleven entries per row. The record count passed in views()
// is 4 with the header, so record 4 is question 3 of 3.
void tst_RecordLayout::views_data()
{
    QTest::addColumn<qint64>("current");
    QTest::addColumn<QString>("fontSize");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shown"); // a box's letter: x shown, - hidden
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<int>>("points");
    QTest::addColumn<QString>("number");
    // {} makes a null string and stands for a box without a caption; "" is a caption that is
    // present but empty. The header's last box needs the second kind, and views() tells them apart
    // with isNull().
    const QStringList header{"Title", "Font Size", "Introduction #1", {}, {}, {}, "Help #1 Text", {}, {}, {}, ""};
    const QStringList question{"Question",    {}, "Correct Ans.", {}, "Wrong Ans1.",    {},
                               "Wrong Ans2.", {}, "Wrong Ans3.",  {}, "Question Number"};
    QTest::newRow("header") << qint64(1) << "20"
                            << "t.txt: Question  0 of  3"
                            << "xxx---x----" << header << QList<int>{12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 0} << "";
    // The header's font size applies to the five text boxes of a question; the header view above
    // stays at 12 even with "20". Hidden boxes and the number box get 0.
    QTest::newRow("question at its size")
        << qint64(2) << "20"
        << "t.txt: Question  1 of  3"
        << "x-x-x-x-x-x" << question << QList<int>{20, 0, 20, 0, 20, 0, 20, 0, 20, 0, 0} << "1";
    // A size that is no number, or is zero as in the next row, falls back to 12.
    QTest::newRow("question, size no number")
        << qint64(4) << "big"
        << "t.txt: Question  3 of  3"
        << "x-x-x-x-x-x" << question << QList<int>{12, 0, 12, 0, 12, 0, 12, 0, 12, 0, 0} << "3";
    QTest::newRow("question, size zero") << qint64(3) << "0"
                                         << "t.txt: Question  2 of  3"
                                         << "x-x-x-x-x-x" << question
                                         << QList<int>{12, 0, 12, 0, 12, 0, 12, 0, 12, 0, 0} << "2";
}

// The title, the boxes and captions and the sizes of each view, for a file of three questions.
void tst_RecordLayout::views()
{
    QFETCH(qint64, current);
    QFETCH(QString, fontSize);
    QFETCH(QString, title);
    QFETCH(QString, shown);
    QFETCH(QStringList, captions);
    QFETCH(QList<int>, points);
    QFETCH(QString, number);
    const RecordLayout layout = RecordLayout::of(QStringLiteral("t.txt"), current, 4, fontSize);
    QCOMPARE(layout.title, title);
    QCOMPARE(layout.question, current != 1);
    for (int i = 0; i < RecordLayout::Boxes; ++i) {
        QCOMPARE(layout.shown[i], shown[i] == u'x');
        // Presence is compared first, then the text, since an empty optional must not be
        // dereferenced.
        QCOMPARE(layout.captions[i].has_value(), !captions[i].isNull());
        if (layout.captions[i])
            QCOMPARE(*layout.captions[i], captions[i]);
        QCOMPARE(layout.points[i], points[i]);
    }
    QCOMPARE(layout.numberText, number);
}

QTEST_GUILESS_MAIN(tst_RecordLayout)
#include "tst_recordlayout.moc"
