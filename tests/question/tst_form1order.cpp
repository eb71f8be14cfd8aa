// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which questions a run shows, in what rotation, and when it hands over to the result screen.
#include "form1fixture.h"

#include <QSet>

class tst_Form1Order : public QObject
{
    Q_OBJECT
private slots:
    void everyQuestionOnceThenResults();
    void threeOfFortyAreDifferent();
    void rotation_data();
    void rotation();
    void rightAnswerPlacesEvenOverManyQuestions();
    void runOfNoQuestionsShowsOne();
    void answerButtonsLoseAccessLettersAfterFirstQuestion();
};

void tst_Form1Order::everyQuestionOnceThenResults()
{
    Form1Fixture f(5, 5);
    // Draws that land on shown rows are rejected and drawn again.
    f.open({drawRow(2, 5), rotationDraw(0),                               // question 1: row 2
            drawRow(2, 5), drawRow(2, 5), drawRow(0, 5), rotationDraw(1), // question 2: row 0
            drawRow(0, 5), drawRow(4, 5), rotationDraw(2),                // question 3: row 4
            drawRow(4, 5), drawRow(1, 5), rotationDraw(3),                // question 4: row 1
            drawRow(1, 5), drawRow(0, 5), drawRow(2, 5), drawRow(4, 5), drawRow(3, 5), rotationDraw(0)});
    const QList<int> expectedRows = {2, 0, 4, 1, 3};
    QStringList questions;
    for (int k = 1; k <= 5; ++k) {
        QCOMPARE(f.button(7)->caption(), QStringLiteral("Question # %1").arg(k));
        QCOMPARE(f.label(1)->text(), QStringLiteral("Question %1").arg(expectedRows[k - 1]));
        QCOMPARE(f.form->windowTitle(), f.state.appTitle);
        questions << f.label(1)->text();
        QCOMPARE(f.flow.results, 0);
        f.state.appTitle = QStringLiteral("Title at %1").arg(k); // the caption follows it at every question
        f.next();
    }
    QCOMPARE(f.flow.results, 1);
    QCOMPARE(QSet<QString>(questions.begin(), questions.end()).size(), 5);
    QCOMPARE(f.fake.random.seeds(), 5); // reseeded for every question, not for the hand-over
    QCOMPARE(f.state.questionOrdinal, 6);
    QCOMPARE(f.button(7)->caption(), QStringLiteral("Question # 5"));
}

void tst_Form1Order::threeOfFortyAreDifferent()
{
    Form1Fixture f(40, 3);
    f.open();
    QSet<QString> questions;
    for (int r = 0; r < f.state.questionTable.size(); ++r)
        questions << f.state.questionTable.row(r).question;
    QSet<QString> shown;
    for (int k = 1; k <= 3; ++k) {
        QVERIFY(questions.contains(f.label(1)->text()));
        shown << f.label(1)->text();
        f.next();
    }
    QCOMPARE(shown.size(), 3);
    QCOMPARE(f.flow.results, 1);
}

void tst_Form1Order::rotation_data()
{
    QTest::addColumn<int>("s");
    QTest::addColumn<QStringList>("places"); // A to D
    QTest::addColumn<int>("correctPosition");
    QTest::newRow("s 0") << 0 << QStringList{"Right 0", "Wrong 0.1", "Wrong 0.2", "Wrong 0.3"} << 1;
    QTest::newRow("s 1") << 1 << QStringList{"Wrong 0.1", "Wrong 0.2", "Wrong 0.3", "Right 0"} << 4;
    QTest::newRow("s 2") << 2 << QStringList{"Wrong 0.2", "Wrong 0.3", "Right 0", "Wrong 0.1"} << 3;
    QTest::newRow("s 3") << 3 << QStringList{"Wrong 0.3", "Right 0", "Wrong 0.1", "Wrong 0.2"} << 2;
}

void tst_Form1Order::rotation()
{
    QFETCH(int, s);
    QFETCH(QStringList, places);
    QFETCH(int, correctPosition);
    Form1Fixture f(1, 1);
    f.open({0.0, rotationDraw(s)});
    QCOMPARE(f.answerTexts(), places);
    // The place that scores is the one that shows the right answer.
    QTest::mouseClick(f.button(correctPosition), Qt::LeftButton);
    QCOMPARE(f.marker(correctPosition)->face(), MarkerBox::Face::Smiling);
    QCOMPARE(f.state.score, 1);
}

void tst_Form1Order::rightAnswerPlacesEvenOverManyQuestions()
{
    constexpr int Questions = 400;
    Form1Fixture f(Questions, Questions);
    f.open(); // the fake's fixed pseudo-random sequence
    std::array<int, 4> rightAt{};
    QSet<QString> shown;
    for (int k = 1; k <= Questions; ++k) {
        const int place = f.rightPlace();
        QVERIFY(place >= 1);
        ++rightAt[size_t(place - 1)];
        shown << f.label(1)->text();
        QTest::mouseClick(f.button(place), Qt::LeftButton); // the place shown right is the one that scores
        QCOMPARE(f.state.score, k);
        f.next();
    }
    QCOMPARE(shown.size(), Questions);
    // 100 expected at each place; the bound is four standard deviations wide.
    for (int count : rightAt)
        QVERIFY2(count > 65 && count < 135, qPrintable(QStringLiteral("%1 of %2").arg(count).arg(Questions)));
    QCOMPARE(f.flow.results, 1);
}

void tst_Form1Order::runOfNoQuestionsShowsOne()
{
    Form1Fixture f(4, 0);
    f.open({drawRow(3, 4), rotationDraw(2)});
    QCOMPARE(f.label(1)->text(), QStringLiteral("Question 3"));
    QCOMPARE(f.button(7)->caption(), QStringLiteral("Question # 1"));
    f.next();
    QCOMPARE(f.flow.results, 1);
    QCOMPARE(f.fake.random.seeds(), 1);
    QCOMPARE(f.state.questionOrdinal, 2);
}

void tst_Form1Order::answerButtonsLoseAccessLettersAfterFirstQuestion()
{
    Form1Fixture f(3, 3);
    f.open();
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(f.button(i)->caption(), QStringLiteral("&") + QChar(u'A' + i - 1));
    for (int question = 2; question <= 3; ++question) {
        f.next();
        for (int i = 1; i <= 4; ++i) {
            QCOMPARE(f.button(i)->caption(), QString(QChar(u'A' + i - 1)));
            QCOMPARE(f.button(i)->captionColour(), paletteColour(9));
        }
    }
}

QTEST_MAIN(tst_Form1Order)
#include "tst_form1order.moc"
