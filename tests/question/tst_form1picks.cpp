// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Picking answers: the marks, the score, and the header texts behind double clicks.
#include "form1fixture.h"

// Clicks the question form as a user would and checks the marker boxes, their faces and ground
// colours, the score and the dialogs. Each test builds its own Form1Fixture, which holds the form,
// the run state and the fakes, so nothing carries over between tests. The random values are
// scripted before the form opens and used up in order: a row and a rotation for a question, then
// one ground colour for each pick of the right answer. A test must therefore list its values in
// the order in which its clicks will ask for them.
class tst_Form1Picks : public QObject
{
    Q_OBJECT
private slots:
    void rightFirstPickScoresAndRecolours();
    void wrongThenRightScoresNothing();
    void questionLeftWithoutPickScoresNothing();
    void markerBoxClickPicksAgain();
    void doubleClick_data();
    void doubleClick();
    void headerTextsShownEvenWhenEmpty();
};

// One question of one, the right answer at A (rotation 0).
static Form1Fixture& openRightAtA(Form1Fixture& f, std::vector<double> more = {})
{
    // With a single row, 0.0 lands on it. The values in more stay queued for the picks that
    // follow.
    std::vector<double> sequence = {0.0, rotationDraw(0)};
    sequence.insert(sequence.end(), more.begin(), more.end());
    f.open(sequence);
    return f;
}

void tst_Form1Picks::rightFirstPickScoresAndRecolours()
{
    Form1Fixture f(1, 1);
    // Ground colours: 15 x 0.5 = 7.5 rounds to 8; 15 x 0.3 = 4.5 rounds to the even 4.
    openRightAtA(f, {0.5, 0.3});
    QCOMPARE(f.shownMarkers(), QList<int>{});
    QTest::mouseClick(f.button(1), Qt::LeftButton);
    QCOMPARE(f.shownMarkers(), QList<int>{1});
    QCOMPARE(f.marker(1)->face(), MarkerBox::Face::Smiling);
    QCOMPARE(f.marker(1)->ground(), paletteColour(8));
    QCOMPARE(f.state.score, 1);

    // The repeated pick takes the next scripted value, 0.3, so the ground moves from 8 to 4. The
    // score stays at 1 because only the first pick of a question can earn a point.
    QTest::mouseClick(f.button(1), Qt::LeftButton);
    QCOMPARE(f.marker(1)->face(), MarkerBox::Face::Smiling);
    QCOMPARE(f.marker(1)->ground(), paletteColour(4));
    QCOMPARE(f.state.score, 1);
    QCOMPARE(f.shownMarkers(), QList<int>{1});
}

void tst_Form1Picks::wrongThenRightScoresNothing()
{
    Form1Fixture f(1, 1);
    openRightAtA(f, {0.5});
    QTest::mouseClick(f.button(3), Qt::LeftButton);
    QCOMPARE(f.marker(3)->face(), MarkerBox::Face::Straight);
    QCOMPARE(f.marker(3)->ground(), QColor(255, 0, 255));
    // The two values drawn so far are the row and the rotation.
    QCOMPARE(f.fake.random.drawn(), 2); // a wrong pick draws no colour

    // The 0.5 is still waiting, so this pick gets ground 8. The mark at C stays up beside the new
    // one, and the point is already lost.
    QTest::mouseClick(f.button(1), Qt::LeftButton);
    QCOMPARE(f.shownMarkers(), (QList<int>{1, 3}));
    QCOMPARE(f.marker(1)->face(), MarkerBox::Face::Smiling);
    QCOMPARE(f.marker(1)->ground(), paletteColour(8));
    QCOMPARE(f.marker(3)->face(), MarkerBox::Face::Straight);
    QCOMPARE(f.marker(3)->ground(), QColor(255, 0, 255));
    QCOMPARE(f.state.score, 0);
}

void tst_Form1Picks::questionLeftWithoutPickScoresNothing()
{
    Form1Fixture f(2, 2);
    // The closing 0.5 would serve a pick of the right answer; the one pick made here is wrong.
    f.open({drawRow(0, 2), rotationDraw(0), drawRow(1, 2), rotationDraw(0), 0.5});
    QTest::mouseClick(f.button(2), Qt::LeftButton); // wrong, first question
    f.next();
    QCOMPARE(f.shownMarkers(), QList<int>{});
    f.next(); // second question left without a pick
    QCOMPARE(f.state.score, 0);
    QCOMPARE(f.flow.results, 1);
}

void tst_Form1Picks::markerBoxClickPicksAgain()
{
    Form1Fixture f(1, 1);
    openRightAtA(f, {0.5, 0.3});
    QTest::mouseClick(f.button(1), Qt::LeftButton);
    // A click on the box counts as a pick of its answer: it takes the 0.3 and changes the ground
    // to 4. If the box swallowed the click, the ground would still be 8.
    QTest::mouseClick(f.marker(1), Qt::LeftButton);
    QCOMPARE(f.marker(1)->ground(), paletteColour(4));
    QCOMPARE(f.state.score, 1);
}

void tst_Form1Picks::doubleClick_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("headerTexts");
    QTest::newRow("window background") << "Form1" << true;
    QTest::newRow("question") << "Label1" << true;
    QTest::newRow("answer A") << "Label2" << false;
    QTest::newRow("answer D") << "Label5" << false;
    QTest::newRow("answer button") << "Command3D2" << false;
    QTest::newRow("NEXT QUESTION") << "Command3D5" << false;
    QTest::newRow("question number") << "Command3D7" << false;
    QTest::newRow("marker box") << "Picture4" << false;
}

void tst_Form1Picks::doubleClick()
{
    QFETCH(QString, target);
    QFETCH(bool, headerTexts);
    Form1Fixture f(2, 2);
    openRightAtA(f);
    QTest::mouseClick(f.button(2), Qt::LeftButton); // brings up the marker box of B
    // findChild looks only at descendants, so the form itself has to be taken directly.
    QWidget* widget = target == u"Form1" ? f.form.get() : f.form->findChild<QWidget*>(target);
    QVERIFY(widget);
    // The background: a corner that no control covers.
    const QPoint at = widget == f.form.get() ? QPoint(3, 3) : widget->rect().center();
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    // An empty list means that no dialog at all may appear, not one with an empty text.
    const QStringList expected = headerTexts ? QStringList{"Intro text", "Help text"} : QStringList{};
    QCOMPARE(f.fake.dialogs.shownTexts(), expected);
}

void tst_Form1Picks::headerTextsShownEvenWhenEmpty()
{
    Form1Fixture f(1, 1);
    f.state.introText.clear();
    f.state.helpText.clear();
    openRightAtA(f);
    QTest::mouseDClick(f.label(1), Qt::LeftButton);
    const auto& shown = f.fake.dialogs.shown();
    // The count has to be checked first, as the loop below would pass without a single dialog.
    QCOMPARE(shown.size(), size_t(2));
    for (const ShownDialog& box : shown) {
        QCOMPARE(box.text, QString());
        QCOMPARE(box.title, QStringLiteral("Geography"));
        QCOMPARE(box.buttons, MsgButtons::Ok);
    }
}

QTEST_MAIN(tst_Form1Picks)
#include "tst_form1picks.moc"
