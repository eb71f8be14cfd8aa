// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The question screen's rules on their own: the draw, the rotations, the marks and the score.
#include "fakerules.h"
#include "questionrun.h"

#include <QTest>

#include <algorithm>

namespace {

// A random value that makes the draw land on a row of n, and one that makes the rotation s.
double drawRow(int row, int rows)
{
    // The half aims at the middle of the row's share of the range 0 to 1, so rounding cannot tip
    // it into a neighbour: row 2 of 5 gives 0.5, and 0.5 x 5 = 2.5 falls in row 2.
    return (row + 0.5) / rows;
}
double rotationDraw(int s)
{
    // The same for the four rotations: s = 3 gives 0.875, and 0.875 x 4 = 3.5 falls in 3.
    return (s + 0.5) / 4;
}

// Turns a mark into short text so that a whole question can be compared as one list and a failure
// can be read at once.
QString describe(const Mark& mark)
{
    switch (mark.face) {
    // A place without a face gives an empty string whatever its ground, so the ground of an
    // unmarked place is not compared.
    case MarkFace::None:
        return {};
    case MarkFace::Straight:
        return QStringLiteral("straight %1").arg(mark.ground);
    case MarkFace::Smiling:
        return QStringLiteral("smiling %1").arg(mark.ground);
    }
    // Reached only by a value outside the three faces; it matches no expected text, so the test
    // fails instead of passing quietly.
    return QStringLiteral("?");
}

QStringList marks(const QuestionRun& run)
{
    QStringList shown;
    // Places are counted from 1 to 4, for A to D, not from 0.
    for (int p = 1; p <= 4; ++p)
        shown << describe(run.mark(p));
    return shown;
}

} // namespace

// The number sequences below follow the order in which a run uses random values. drawQuestion()
// seeds, takes values until one lands on a row not yet used, then takes one for the rotation. A
// pick of the right answer takes one more for the ground colour, and a wrong pick takes none. One
// value too many or too few shifts all that follow.
class tst_QuestionRun : public QObject
{
    Q_OBJECT
private slots:
    void draw_data();
    void draw();
    void rotation_data();
    void rotation();
    void picks_data();
    void picks();
    void ground_data();
    void ground();
    void nextQuestionStartsClear();
    void rightAnswerPlacesEven();
    void runWithoutRows();
    void practiceDrawsOnlyItsRows();
};

void tst_QuestionRun::draw_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<double>>("values"); // what the random source gives, in order
    QTest::addColumn<QList<int>>("shown");     // the row of each question
    QTest::addColumn<QList<int>>("rotations"); // s of each question

    // Of the 18 values, 13 go to rows and 5 to rotations; 8 of the row values land on rows already
    // shown and are dropped.
    QTest::newRow("five of five: a shown row is drawn again")
        << 5 << QList<double>{drawRow(2, 5), rotationDraw(0),                                   // row 2
                              drawRow(2, 5), drawRow(2, 5),   drawRow(0, 5),   rotationDraw(1), // row 0
                              drawRow(0, 5), drawRow(4, 5),   rotationDraw(2),                  // row 4
                              drawRow(4, 5), drawRow(1, 5),   rotationDraw(3),                  // row 1
                              drawRow(1, 5), drawRow(0, 5),   drawRow(2, 5),   drawRow(4, 5),
                              drawRow(3, 5), rotationDraw(0)}
        << QList<int>{2, 0, 4, 1, 3} << QList<int>{0, 1, 2, 3, 0};
    // 0.999999 x 4 = 3.999996 still gives 3, so the top of the range never reaches a row or
    // rotation 4.
    QTest::newRow("ends of the range") << 4 << QList<double>{0.0, 0.0, 0.999999, 0.999999} << QList<int>{0, 3}
                                       << QList<int>{0, 3};
    // 0.7 x 1 stays in row 0, and 0.3 x 4 = 1.2 gives rotation 1.
    QTest::newRow("one row") << 1 << QList<double>{0.7, 0.3} << QList<int>{0} << QList<int>{1};
    // The second question rejects row 0 and takes row 1. By the third both rows are used, so both
    // are open again, and row 1 may come twice running.
    QTest::newRow("more questions than rows start over")
        << 2 << QList<double>{drawRow(0, 2), 0.0, drawRow(0, 2), drawRow(1, 2), 0.0, drawRow(1, 2), 0.0}
        << QList<int>{0, 1, 1} << QList<int>{0, 0, 0};
}

void tst_QuestionRun::draw()
{
    QFETCH(int, rows);
    QFETCH(QList<double>, values);
    QFETCH(QList<int>, shown);
    QFETCH(QList<int>, rotations);
    FakeRandom random;
    random.setSequence({values.begin(), values.end()});
    QuestionRun run(rows, random);
    QCOMPARE(run.UsedFlags(), std::vector<bool>(size_t(rows), false));
    for (qsizetype k = 0; k < shown.size(); ++k) {
        run.drawQuestion();
        QVERIFY(run.hasQuestion());
        QCOMPARE(run.currentRow(), shown[k]);
        QCOMPARE(run.rotation(), rotations[k]);
        // The flags can be indexed by row number here because a run made from a count holds the
        // rows 0 to n - 1 in order.
        QVERIFY(run.UsedFlags()[size_t(run.currentRow())]);
        QCOMPARE(random.seeds(), int(k + 1)); // seeded anew before every draw
    }
    QCOMPARE(random.drawn(), int(values.size())); // every value went to the draw, none elsewhere
    // Left out when the run starts over: the flags are then cleared on the way, and their count no
    // longer equals the number of questions shown.
    if (shown.size() <= rows) {
        const auto used = std::count(run.UsedFlags().begin(), run.UsedFlags().end(), true);
        QCOMPARE(int(used), int(shown.size()));
    }
}

void tst_QuestionRun::rotation_data()
{
    QTest::addColumn<int>("s");
    // Place p shows answer (p - 1 + s) % 4. For s = 1, A shows 1 and D shows (3 + 1) % 4 = 0, the
    // right one.
    QTest::addColumn<QList<int>>("answers"); // shown at A..D; 0 is the right one
    QTest::addColumn<int>("correctPosition");
    QTest::newRow("s 0") << 0 << QList<int>{0, 1, 2, 3} << 1;
    QTest::newRow("s 1: the wrong ones at A to C, in order") << 1 << QList<int>{1, 2, 3, 0} << 4;
    QTest::newRow("s 2") << 2 << QList<int>{2, 3, 0, 1} << 3;
    QTest::newRow("s 3") << 3 << QList<int>{3, 0, 1, 2} << 2;
}

void tst_QuestionRun::rotation()
{
    QFETCH(int, s);
    QFETCH(QList<int>, answers);
    QFETCH(int, correctPosition);
    FakeRandom random;
    random.setSequence({0.0, rotationDraw(s)});
    QuestionRun run(1, random);
    run.drawQuestion();
    QCOMPARE(run.rotation(), s);
    QList<int> shown;
    for (int p = 1; p <= 4; ++p)
        shown << run.answerAt(p);
    QCOMPARE(shown, answers);
    QCOMPARE(run.CorrectPosition(), correctPosition);
    // Ties the two methods together: the place said to be right must be the one that shows answer
    // 0.
    QCOMPARE(run.answerAt(correctPosition), 0);
}

void tst_QuestionRun::picks_data()
{
    QTest::addColumn<int>("s");
    QTest::addColumn<QList<int>>("picks");
    QTest::addColumn<QList<double>>("grounds"); // random values for the right answer's ground
    QTest::addColumn<QStringList>("marks");     // A..D afterwards
    QTest::addColumn<int>("points");

    QTest::newRow("right first pick") << 0 << QList<int>{1} << QList<double>{0.5}
                                      << QStringList{"smiling 8", "", "", ""} << 1;
    // 15 x 0.5 = 7.5 first gives ground 8, then 15 x 0.3 = 4.5 gives 4, and the later one stays.
    QTest::newRow("right again: a new ground, no new point")
        << 0 << QList<int>{1, 1} << QList<double>{0.5, 0.3} << QStringList{"smiling 4", "", "", ""} << 1;
    // The wrong first pick has used up the only chance of a point. Its mark stays when the right
    // answer is marked too.
    QTest::newRow("wrong, then right") << 0 << QList<int>{3, 1} << QList<double>{0.5}
                                       << QStringList{"smiling 8", "", "straight 13", ""} << 0;
    QTest::newRow("wrong twice") << 0 << QList<int>{2, 2} << QList<double>{} << QStringList{"", "straight 13", "", ""}
                                 << 0;
    QTest::newRow("right at D in rotation 1")
        << 1 << QList<int>{4} << QList<double>{0.1} << QStringList{"", "", "", "smiling 2"} << 1;
    QTest::newRow("right, then wrong") << 2 << QList<int>{3, 1} << QList<double>{0.0}
                                       << QStringList{"straight 13", "", "smiling 0", ""} << 1;
    // In rotation 3 the right answer is at B. A is picked first, so nothing is scored, though all
    // four places end up marked.
    QTest::newRow("every place") << 3 << QList<int>{1, 2, 3, 4} << QList<double>{0.99}
                                 << QStringList{"straight 13", "smiling 15", "straight 13", "straight 13"} << 0;
    QTest::newRow("no pick") << 0 << QList<int>{} << QList<double>{} << QStringList{"", "", "", ""} << 0;
}

void tst_QuestionRun::picks()
{
    QFETCH(int, s);
    QFETCH(QList<int>, picks);
    QFETCH(QList<double>, grounds);
    QFETCH(QStringList, marks);
    QFETCH(int, points);
    FakeRandom random;
    std::vector<double> values = {0.0, rotationDraw(s)};
    values.insert(values.end(), grounds.begin(), grounds.end());
    random.setSequence(values);
    QuestionRun run(1, random);
    run.drawQuestion();
    QVERIFY(!run.FirstPickDone());
    int scored = 0;
    // pick() returns true only when it earns the point, not whenever the answer is right.
    for (int place : picks)
        scored += run.pick(place) ? 1 : 0;
    // The :: is needed because the fetched column of the same name hides the function.
    QCOMPARE(::marks(run), marks);
    QCOMPARE(scored, points);
    QCOMPARE(run.FirstPickDone(), !picks.isEmpty());
    // Only a pick of the right answer draws a ground colour.
    QCOMPARE(random.drawn(), int(values.size()));
}

void tst_QuestionRun::ground_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("colour"); // 15 x r, halves to the even neighbour
    QTest::newRow("0") << 0.0 << 0;
    QTest::newRow("0.45 rounds down") << 0.03 << 0;
    QTest::newRow("0.6 rounds up") << 0.04 << 1;
    QTest::newRow("1.5 to the even 2") << 0.1 << 2;
    // This row tells the rule from plain rounding up, which would give 5; the rows for 1.5, 7.5
    // and 13.5 tell it from rounding halves down.
    QTest::newRow("4.5 to the even 4") << 0.3 << 4;
    QTest::newRow("7.5 to the even 8") << 0.5 << 8;
    QTest::newRow("13.5 to the even 14") << 0.9 << 14;
    QTest::newRow("14.85 to 15") << 0.99 << 15;
    // 15 x 0.999999 = 14.999985 rounds up to 15, so the colours run from 0 to 15 although r stays
    // below 1.
    QTest::newRow("just below 1") << 0.999999 << 15;
}

void tst_QuestionRun::ground()
{
    QFETCH(double, r);
    QFETCH(int, colour);
    FakeRandom random;
    random.setSequence({0.0, rotationDraw(0), r});
    QuestionRun run(1, random);
    run.drawQuestion();
    QVERIFY(run.pick(1));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(run.mark(1), (Mark{MarkFace::Smiling, colour}));
}

void tst_QuestionRun::nextQuestionStartsClear()
{
    FakeRandom random;
    // The first 0.5 is for the late pick of the right answer, which takes a ground even though it
    // scores nothing. Without it the second question would start one value too far. Rotation 2
    // then puts the right answer at C, which is place 3.
    random.setSequence({drawRow(0, 2), rotationDraw(0), 0.5, drawRow(1, 2), rotationDraw(2), 0.5});
    QuestionRun run(2, random);
    run.drawQuestion();
    QVERIFY(!run.pick(2)); // a wrong first pick
    QVERIFY(!run.pick(1)); // the right one, too late
    run.drawQuestion();
    QCOMPARE(marks(run), (QStringList{"", "", "", ""}));
    QVERIFY(!run.FirstPickDone());
    QVERIFY(run.pick(3)); // the first pick of this question counts
}

void tst_QuestionRun::rightAnswerPlacesEven()
{
    // The bounds below hang on this number: 4000 x 1/4 x 3/4 = 750, whose root is about 27.4, and
    // four times that is about 110. Change them together.
    constexpr int Questions = 4000;
    FakeRandom random; // its fixed pseudo-random sequence
    QuestionRun run(Questions, random);
    std::array<int, 4> rightAt{};
    for (int k = 0; k < Questions; ++k) {
        run.drawQuestion();
        ++rightAt[size_t(run.CorrectPosition() - 1)];
    }
    // As many questions as rows use each row exactly once. The flags are still all set after the
    // last one, so they are cleared only when a further question is drawn.
    QCOMPARE(run.UsedFlags(), std::vector<bool>(Questions, true));
    // 1000 expected at each place; the bound is four standard deviations wide.
    for (int count : rightAt)
        QVERIFY2(count > 890 && count < 1110, qPrintable(QString::number(count)));
}

void tst_QuestionRun::runWithoutRows()
{
    FakeRandom random;
    QuestionRun run(0, random);
    run.drawQuestion();
    QVERIFY(!run.hasQuestion());
    // The seeding still happens, but no value is taken: looking for an unused row among none would
    // never end, so the draw has to stop before it.
    QCOMPARE(random.seeds(), 1);
    QCOMPARE(random.drawn(), 0);
}

// A second go asks only the rows it is given, each once, in a draw of its own.
void tst_QuestionRun::practiceDrawsOnlyItsRows()
{
    FakeRandom random;
    // The row values choose a position in the list, not a row number: position 2 is row 11, then 2
    // is rejected and 0 is row 7, then 1 is row 2.
    random.setSequence({drawRow(2, 3), rotationDraw(3), drawRow(2, 3), drawRow(0, 3), rotationDraw(1), drawRow(1, 3),
                        rotationDraw(0)});
    QuestionRun run(std::vector<int>{7, 2, 11}, random);
    QList<int> shown;
    QList<int> rotations;
    for (int k = 0; k < 3; ++k) {
        run.drawQuestion();
        shown << run.currentRow();
        rotations << run.rotation();
        // Rotation and right place always make up a multiple of four: 3 + 2 - 1 = 4, 1 + 4 - 1 = 4
        // and 0 + 1 - 1 = 0.
        QCOMPARE((run.rotation() + run.CorrectPosition() - 1) % 4, 0);
    }
    QCOMPARE(shown, (QList<int>{11, 7, 2}));
    QCOMPARE(rotations, (QList<int>{3, 1, 0}));
    // There is one flag for each position in the list, three here, although the row numbers go up
    // to 11.
    QCOMPARE(run.UsedFlags(), std::vector<bool>(3, true));
}

QTEST_GUILESS_MAIN(tst_QuestionRun)
#include "tst_questionrun.moc"
