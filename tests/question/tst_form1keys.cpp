// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The question screen sees every key first: letters pick and steer, everything else is dropped.
#include "form1fixture.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

class tst_Form1Keys : public QObject
{
    Q_OBJECT
private slots:
    void key_data();
    void key();
    void accessLetterPicksAtOnce();
    void shortHelpAndHeaderTexts();
    void keysReachMessageBoxShownByTheWindow();
    void questionSound_data();
    void questionSound();
};

void tst_Form1Keys::key_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QList<int>>("marked"); // places whose marker boxes show afterwards
    QTest::addColumn<int>("ordinal");
    QTest::addColumn<int>("ends");
    QTest::addColumn<int>("dialogs");
    QTest::addColumn<int>("mediaCommands");
    const int none = Qt::NoModifier;
    QTest::newRow("a") << int(Qt::Key_A) << none << QList<int>{1} << 1 << 0 << 0 << 0;
    QTest::newRow("Shift+A") << int(Qt::Key_A) << int(Qt::ShiftModifier) << QList<int>{1} << 1 << 0 << 0 << 0;
    QTest::newRow("Shift+B") << int(Qt::Key_B) << int(Qt::ShiftModifier) << QList<int>{2} << 1 << 0 << 0 << 0;
    QTest::newRow("c") << int(Qt::Key_C) << none << QList<int>{3} << 1 << 0 << 0 << 0;
    QTest::newRow("d") << int(Qt::Key_D) << none << QList<int>{4} << 1 << 0 << 0 << 0;
    QTest::newRow("N") << int(Qt::Key_N) << none << QList<int>{} << 2 << 0 << 0 << 0;
    QTest::newRow("E") << int(Qt::Key_E) << none << QList<int>{} << 1 << 1 << 0 << 0;
    QTest::newRow("Q") << int(Qt::Key_Q) << none << QList<int>{} << 1 << 0 << 0 << 3;
    QTest::newRow("F1") << int(Qt::Key_F1) << none << QList<int>{} << 1 << 0 << 3 << 0;
    QTest::newRow("X") << int(Qt::Key_X) << none << QList<int>{} << 1 << 0 << 0 << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return) << none << QList<int>{} << 1 << 0 << 0 << 0;
    QTest::newRow("Space") << int(Qt::Key_Space) << none << QList<int>{} << 1 << 0 << 0 << 0;
}

void tst_Form1Keys::key()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QList<int>, marked);
    QFETCH(int, ordinal);
    QFETCH(int, ends);
    QFETCH(int, dialogs);
    QFETCH(int, mediaCommands);
    Form1Fixture f(3, 3);
    f.open({drawRow(0, 3), rotationDraw(0)});
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    // The focus sits on the button of a wrong answer: it must never see the key itself.
    ThreeDButton* focused = f.button(2);
    focused->setFocus();
    QTRY_VERIFY(focused->hasFocus());
    QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.shownMarkers(), marked);
    const int rightAtA = marked == QList<int>{1} ? 1 : 0;
    QCOMPARE(f.state.score, rightAtA);
    QCOMPARE(f.state.questionOrdinal, ordinal);
    QCOMPARE(f.flow.ends, ends);
    QCOMPARE(int(f.fake.dialogs.shown().size()), dialogs);
    QCOMPARE(int(f.fake.media.commands.size()), mediaCommands);
    QVERIFY(!focused->isDown());
    // A key that picked nothing left the first pick to come: the right answer still scores.
    QTest::mouseClick(f.button(f.rightPlace()), Qt::LeftButton);
    QCOMPARE(f.state.score, marked.isEmpty() ? 1 : rightAtA);
}

void tst_Form1Keys::accessLetterPicksAtOnce()
{
    Form1Fixture f(2, 2);
    f.open({drawRow(0, 2), rotationDraw(0), 0.5, drawRow(1, 2), rotationDraw(1)});
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    // Alt+A is also the access letter of "&A". It must pick there and then, like the key A,
    // not as a delayed button click that would land on the question N brings up.
    QTest::keyClick(f.form.get(), Qt::Key_A, Qt::AltModifier);
    QTest::keyClick(f.form.get(), Qt::Key_N);
    QTest::qWait(300);
    QCOMPARE(f.state.score, 1);
    QCOMPARE(f.state.questionOrdinal, 2);
    QCOMPARE(f.shownMarkers(), QList<int>{});
    // The next question's first pick counts again: its right answer is at D.
    QTest::keyClick(f.form.get(), Qt::Key_D);
    QCOMPARE(f.state.score, 2);
}

void tst_Form1Keys::shortHelpAndHeaderTexts()
{
    Form1Fixture f(1, 1);
    f.open();
    QTest::keyClick(f.form.get(), Qt::Key_F1);
    const auto& shown = f.fake.dialogs.shown();
    QCOMPARE(f.fake.dialogs.shownTexts(), (QStringList{"help", "Intro text", "Help text"}));
    QCOMPARE(shown[0].title, RunState::ProgramTitle);
    QCOMPARE(shown[1].title, QStringLiteral("Geography"));
    QCOMPARE(shown[2].title, QStringLiteral("Geography"));
    for (const ShownDialog& box : shown) {
        QCOMPARE(box.buttons, MsgButtons::Ok);
        QCOMPARE(box.icon, MsgIcon::None);
    }
}

// A box the window shows while it handles a key takes its own keys: here a real message
// box, closed by a key typed into it.
void tst_Form1Keys::keysReachMessageBoxShownByTheWindow()
{
    Form1Fixture f(1, 1);
    f.open({0.0, rotationDraw(0)});
    f.fake.dialogs.setAutoAcceptOk(false);
    bool boxClosedByKey = false;
    auto realBox = [&](const ShownDialog& shown) {
        QMessageBox box(QMessageBox::NoIcon, shown.title, shown.text, QMessageBox::Ok, f.form.get());
        QTimer::singleShot(0, &box, [&box] {
            // 'a' is a pick on the window behind; in the box it must do nothing, and Escape closes it.
            QTest::keyClick(&box, Qt::Key_A);
            QTest::keyClick(&box, Qt::Key_Escape);
        });
        QTimer::singleShot(3000, &box, [&box] { box.done(-1); }); // should the keys never arrive
        boxClosedByKey = box.exec() != -1;
        return MsgAnswer::Ok;
    };
    f.fake.dialogs.answerMessage(realBox).answerMessage(MsgAnswer::Ok);
    QTest::mouseDClick(f.label(1), Qt::LeftButton);
    QVERIFY(boxClosedByKey);
    QCOMPARE(f.shownMarkers(), QList<int>{});
    QVERIFY(f.fake.dialogs.problems().isEmpty());
}

void tst_Form1Keys::questionSound_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("plays");
    QTest::newRow("record 20") << 18 << true;
    QTest::newRow("record 51, the last with sound") << 49 << true;
    QTest::newRow("record 52") << 50 << false;
    QTest::newRow("record 60") << 58 << false;
}

void tst_Form1Keys::questionSound()
{
    QFETCH(int, row);
    QFETCH(bool, plays);
    Form1Fixture f(60, 1);
    f.open({drawRow(row, 60), rotationDraw(0)});
    QCOMPARE(f.label(1)->text(), QStringLiteral("Question %1").arg(row));
    QTest::keyClick(f.form.get(), Qt::Key_Q);
    const QString name = QStringLiteral("sound%1.wav").arg(row);
    const QStringList expected =
        plays ? QStringList{"Open " + name, "Play " + name + " wait", "Close " + name} : QStringList{};
    QCOMPARE(f.fake.media.commands, expected);
}

QTEST_MAIN(tst_Form1Keys)
#include "tst_form1keys.moc"
