// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questiontable.h"
#include "reviewplan.h"
#include "testfilebuilder.h"

#include <QTest>

using Review = InstallSettings::Review;
Q_DECLARE_METATYPE(InstallSettings::Review)

namespace {

// One question as the run's log has it: record, rotation, first place picked (0: none).
Results::AskedQuestion asked(int record, int rotation, int firstPlace)
{
    Results::AskedQuestion q;
    q.record = record;
    q.rotation = std::int8_t(rotation);
    q.firstPlace = std::int8_t(firstPlace);
    q.firstAnswer = std::int8_t(firstPlace ? (rotation + firstPlace - 1) % 4 : 0);
    q.right = firstPlace && q.firstAnswer == 0;
    q.picks = firstPlace ? 1 : 0;
    return q;
}

// A run of four questions of a five-question test: record 4 right, record 2 picked wrong,
// record 6 not answered, record 3 right.
const std::vector<Results::AskedQuestion> Planned = {asked(4, 0, 1), asked(2, 1, 1), asked(6, 3, 0), asked(3, 2, 3)};

// "ordinal record first right A|B|C|D", the answers as shown.
QString itemText(const ReviewItem& item)
{
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(item.ordinal)
        .arg(item.record)
        .arg(item.firstPick)
        .arg(item.rightPlace)
        .arg(QStringList(item.answers.begin(), item.answers.end()).join(u'|'));
}

} // namespace

// The review's content for a planned run, without a window.
class tst_ReviewPlan : public QObject
{
    Q_OBJECT
private slots:
    void plan_data();
    void plan();
    void missedRows_data();
    void missedRows();
    void rightPlaceMatchesTheDraw();
};

void tst_ReviewPlan::plan_data()
{
    QTest::addColumn<Review>("review");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("no review") << Review::No << QStringList{};
    // Rotation 1: A shows answer 1 (a wrong one), the right one stands at D.
    QTest::newRow("missed: the wrong pick and the one not answered, in the order asked")
        << Review::Missed
        << QStringList{"2 2 1 4 Wrong 1.1|Wrong 1.2|Wrong 1.3|Right 1",
                       "3 6 0 2 Wrong 5.3|Right 5|Wrong 5.1|Wrong 5.2"};
    QTest::newRow("all: every question as seen")
        << Review::All
        << QStringList{"1 4 1 1 Right 3|Wrong 3.1|Wrong 3.2|Wrong 3.3", "2 2 1 4 Wrong 1.1|Wrong 1.2|Wrong 1.3|Right 1",
                       "3 6 0 2 Wrong 5.3|Right 5|Wrong 5.1|Wrong 5.2",
                       "4 3 3 3 Wrong 2.2|Wrong 2.3|Right 2|Wrong 2.1"};
}

void tst_ReviewPlan::plan()
{
    QFETCH(Review, review);
    QFETCH(QStringList, items);
    std::vector<TestRecord> records = numberedTest(5);
    records.erase(records.begin()); // the table holds the questions only
    const QuestionTable table = QuestionTable::fromRecords(records, CodePage());
    QStringList got;
    for (const ReviewItem& item : ReviewPlan::plan(Planned, table, review))
        got << itemText(item);
    QCOMPARE(got, items);
}

void tst_ReviewPlan::missedRows_data()
{
    QTest::addColumn<Review>("review");
    QTest::addColumn<int>("tableRows");
    QTest::addColumn<std::vector<int>>("rows");
    QTest::newRow("no review, no second go") << Review::No << 5 << std::vector<int>{};
    QTest::newRow("missed") << Review::Missed << 5 << std::vector<int>{0, 4};
    QTest::newRow("all reviews every one, practises the missed") << Review::All << 5 << std::vector<int>{0, 4};
    QTest::newRow("a record beyond the table is left out") << Review::All << 4 << std::vector<int>{0};
}

void tst_ReviewPlan::missedRows()
{
    QFETCH(Review, review);
    QFETCH(int, tableRows);
    QFETCH(std::vector<int>, rows);
    QCOMPARE(ReviewPlan::missedRows(Planned, tableRows, review), rows);
}

// The review puts the right answer where the question screen put it.
void tst_ReviewPlan::rightPlaceMatchesTheDraw()
{
    for (int rotation = 0; rotation < 4; ++rotation) {
        const int place = ReviewPlan::rightPlace(rotation);
        QCOMPARE((rotation + place - 1) % 4, 0);
    }
}

QTEST_GUILESS_MAIN(tst_ReviewPlan)
#include "tst_reviewplan.moc"
