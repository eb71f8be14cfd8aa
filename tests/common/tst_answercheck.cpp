// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answercheck.h"

#include <QTest>

// Doubtful questions: an empty text, or an answer the same as an earlier one.
class tst_AnswerCheck : public QObject
{
    Q_OBJECT
private slots:
    void findings_data();
    void findings();
};

void tst_AnswerCheck::findings_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("answers");
    // Field 1 is the question, and the first three answers are fields 3, 5 and 7. A sameAs of 0
    // marks an empty text rather than a twin.
    QTest::addColumn<QStringList>("found"); // field:sameAs:text

    QTest::newRow("all well") << "Q" << QStringList{"a", "b", "c", "d"} << QStringList{};
    QTest::newRow("empty question") << "" << QStringList{"a", "b", "c", "d"} << QStringList{"1:0:"};
    QTest::newRow("blanks are empty") << "   " << QStringList{"a", "  ", "c", "d"} << QStringList{"1:0:", "5:0:"};
    QTest::newRow("wrong the same as correct") << "Q" << QStringList{"a", "b", "a", "d"} << QStringList{"7:3:a"};
    QTest::newRow("blanks at the ends do not count")
        << "Q" << QStringList{"Paris", "b", " Paris ", "d"} << QStringList{"7:3:Paris"};
    // The third x has two earlier twins, fields 3 and 5, but is reported once, against 3.
    QTest::newRow("named once, at its first twin")
        << "Q" << QStringList{"x", "x", "x", "d"} << QStringList{"5:3:x", "7:3:x"};
    QTest::newRow("case counts") << "Q" << QStringList{"Paris", "paris", "c", "d"} << QStringList{};
}

void tst_AnswerCheck::findings()
{
    QFETCH(QString, question);
    // Every row needs four answers, since they are taken by index 0 to 3 below.
    QFETCH(QStringList, answers);
    QFETCH(QStringList, found);
    QStringList got;
    for (const AnswerCheck::Finding& f :
         AnswerCheck::findings(question, {answers[0], answers[1], answers[2], answers[3]}))
        got << QStringLiteral("%1:%2:%3").arg(f.field).arg(f.sameAs).arg(f.text);
    // Whole lists are compared, so an extra finding or another order fails too; the rows list
    // findings by rising field number.
    QCOMPARE(got, found);
}

QTEST_APPLESS_MAIN(tst_AnswerCheck)
#include "tst_answercheck.moc"
