// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "codechange.h"

#include <QTest>

using Step = CodeChange::Step;
// Makes Step usable as a QVariant, which the column of expected steps and QFETCH need. In each row
// the four boxes and the flag go to CodeChange::decide, and the step it returns is compared with
// that column.
Q_DECLARE_METATYPE(CodeChange::Step)

// "Enter" of the editor's access dialog, without the dialog: the boxes in, the step out.
class tst_CodeChange : public QObject
{
    Q_OBJECT
private slots:
    void decide_data();
    void decide();
};

void tst_CodeChange::decide_data()
{
    QTest::addColumn<QString>("inForce");
    QTest::addColumn<QStringList>("boxes"); // Text1, Old #, New #, Verify New #
    QTest::addColumn<bool>("changeShown");
    QTest::addColumn<Step>("step");

    QTest::newRow("code") << "heron" << QStringList{"heron", "", "", ""} << false << Step::Unlock;
    // Case counts: "Heron" is not "heron", and a wrong code gives Nothing.
    QTest::newRow("wrong code") << "heron" << QStringList{"Heron", "", "", ""} << false << Step::Nothing;
    QTest::newRow("change") << "heron" << QStringList{"", "heron", "kite", "kite"} << true << Step::Change;
    QTest::newRow("change, verify differs")
        << "heron" << QStringList{"", "heron", "kite", "Kite"} << true << Step::Nothing;
    QTest::newRow("change to empty refused")
        << "heron" << QStringList{"", "heron", "", ""} << true << Step::EmptyRefused;
    // A right code in the first box does not rescue a refused change: while the change fields are
    // shown, a right Old # with two empty new boxes gives EmptyRefused, not Unlock.
    QTest::newRow("change to empty, code typed before")
        << "heron" << QStringList{"heron", "heron", "", ""} << true << Step::EmptyRefused;
    QTest::newRow("change to empty, fields hidden: plain entry")
        << "heron" << QStringList{"heron", "heron", "", ""} << false << Step::Unlock;
    QTest::newRow("change to empty, fields hidden, nothing typed")
        << "heron" << QStringList{"", "heron", "", ""} << false << Step::Nothing;
    QTest::newRow("empty code in force, every box empty")
        << "" << QStringList{"", "", "", ""} << false << Step::UnlockWithoutCode;
    // The empty Old # matches the empty code in force, so this counts as a change to an empty
    // code; the same boxes with the fields hidden give UnlockWithoutCode.
    QTest::newRow("empty code in force, change fields shown")
        << "" << QStringList{"", "", "", ""} << true << Step::EmptyRefused;
    QTest::newRow("empty code in force, given a code")
        << "" << QStringList{"", "", "kite", "kite"} << true << Step::Change;
    // "hern" is not the code in force, so no change is made although both new boxes agree; the
    // entry falls back to the first box, whose "heron" unlocks.
    QTest::newRow("wrong old, code typed before")
        << "heron" << QStringList{"heron", "hern", "kite", "kite"} << true << Step::Unlock;
}

void tst_CodeChange::decide()
{
    QFETCH(QString, inForce);
    QFETCH(QStringList, boxes);
    QFETCH(bool, changeShown);
    QFETCH(Step, step);
    const CodeChange::Boxes b{boxes[0], boxes[1], boxes[2], boxes[3], changeShown};
    // decide gets a check to call, not the code in force itself.
    QCOMPARE(CodeChange::decide(b, [&](const QString& code) { return code == inForce; }), step);
}

QTEST_GUILESS_MAIN(tst_CodeChange)
#include "tst_codechange.moc"
