// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "csvexport.h"
#include "digest.h"
#include "fakedialogs.h"
#include "fakeowners.h"
#include "fakeplatform.h"
#include "numbers.h"
#include "pictures.h"
#include "recordwriter.h"
#include "reportcommand.h"
#include "resultswindow.h"
#include "runbuilder.h"
#include "runstable.h"
#include "scriptedrun.h"
#include "testenv.h"
#include "testfilebuilder.h"
#include "testsystem.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateEdit>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTranslator>

#include <numeric>

using namespace Results;

namespace {

// The mode is fixed at 0640, the one results files are expected to have. Any other would make the
// window count these files among those not as written, and showsFolder() expects only the FIFO
// there.
bool write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() &&
           f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
}

// Joins the records in order into the bytes of a test file. The digest is taken over these same
// bytes, so they must be complete before it is worked out.
QByteArray bytesOf(const std::vector<TestRecord>& records)
{
    QByteArray out;
    for (const TestRecord& r : records)
        out += QByteArray(r.bytes().data(), r.bytes().size());
    return out;
}

// A fixture folder of two tests: Fractions, whose file is there (alice three runs, bob one
// finished, one left, one never ended), and a geography test (carol), and a FIFO.
struct Fixture
{
    // The first member, so it is destroyed last: the folder is removed after the window that shows
    // it.
    QTemporaryDir dir;
    OwnedFiles files;
    FakeAccounts accounts;
    FakeDialogs dialogs{"Quorrel results"};
    QString testFile;
    QString digest;
    // The last member, so it is destroyed first, before the dialogs, files and accounts it was
    // built with.
    std::unique_ptr<ResultsWindow> window;

    QString folder() const { return dir.filePath("results"); }

    // Makes one finish line whose figures agree with its answers, as the reader demands. R in the
    // answers is right and a digit wrong, so "R1" gives a score of 1 out of 2 and 50 %. The minute
    // moves the start on from 08:00 UTC and so gives the runs an order.
    QByteArray finished(const QString& id, const QString& answers, int minute, const QString& title = "Fractions")
    {
        EndRecord e = ScriptedRun::finish(id);
        // Only Fractions gets the digest of the file on disk, so its question texts can be looked
        // up. Any other title becomes a separate test with a digest of its own.
        e.test = {testFile, title, title == u"Fractions" ? digest : Digest::of("GEOGRAPHY")};
        e.asked = answersOf(answers);
        e.chosen = e.questions = int(e.asked.size());
        e.score = 0;
        for (const AskedQuestion& q : e.asked)
            e.score += q.right;
        // The same rounding as the program's, so that the reader has no need to recompute the per
        // cent.
        e.percent = int(Numbers::percentHalfUp(e.score, e.chosen));
        // Two letters are enough for the 0, 50 and 100 % that the fixture's own runs reach.
        e.grade = e.percent >= 90 ? "A" : "F";
        e.start.utcMs = ScriptedRun::utc("2026-12-26T08:00:00.000Z") + minute * 60000;
        return RecordWriter::line(e);
    }

    // Writes the test file and the results files, then names their owners and shows the window. No
    // folder is opened yet, so a test can still change files or owners first.
    Fixture()
    {
        QDir(dir.path()).mkdir("results");
        testFile = dir.filePath("fractions.txt");
        const QByteArray test = bytesOf(numberedTest(2));
        write(testFile, test);
        // This has to come before the calls of finished() below, which put testFile and digest
        // into their records.
        digest = Digest::of(test);
        EndRecord left = ScriptedRun::finish("b2");
        left.outcome = EndRecord::Outcome::Left;
        left.test = {testFile, "Fractions", digest};
        // Left after one of two questions, with a score to match.
        left.asked.resize(1);
        left.score = 0;
        // A start without an end: the run that shows as not finished.
        StartRecord never = ScriptedRun::start("b3");
        never.test = left.test;
        // alice has 50, 100 and 0 %, and a certificate for the second run.
        write(folder() + "/alice.jsonl", finished("a1", "R1", 1) + finished("a2", "RR", 2) +
                                             RecordWriter::line(CertificateRecord{"a2", {}, "Alice L."}) +
                                             finished("a3", "11", 3));
        write(folder() + "/bob.jsonl", finished("b1", "R1", 4) + RecordWriter::line(left) + RecordWriter::line(never));
        write(folder() + "/carol.jsonl", finished("c1", "R", 5, "Geography, maps"));
        // A FIFO can never be read as results, so this entry stays unreadable whoever runs the
        // tests, root included.
        TestSystem::makeFifo(folder() + "/dave.jsonl");
        files.owners = {{"alice.jsonl", 1000}, {"bob.jsonl", 1001}, {"carol.jsonl", 1002}};
        accounts.known = {{1000, {"alice", "Alice Liddell"}}, {1001, {"bob", "Bob"}}, {1002, {"carol", "Carol"}}};
        // Messages are accepted by themselves, so a test needs to script answers only for file
        // dialogs.
        dialogs.setAutoAcceptOk(true);
        window = std::make_unique<ResultsWindow>(dialogs, files, accounts, CodePage());
        window->show();
    }

    // Looks a control up by its object name and type together. Null comes back if either is
    // different, so renaming a control in the window breaks the tests that use it.
    template <typename T> T* find(const char* name) { return window->findChild<T*>(QLatin1StringView(name)); }

    // The text has to match in full, with the ampersand of the keyboard shortcut and the dots.
    // Null means no such action.
    QAction* action(const QString& text)
    {
        for (QAction* a : window->findChildren<QAction*>())
            if (a->text() == text)
                return a;
        return nullptr;
    }
};

// The text of a PDF file as pdftotext lays it out, pages apart by form feeds.
QString pdfText(const QString& path)
{
    const QString tool = QStandardPaths::findExecutable("pdftotext");
    // On a CI machine the tool must be there, and its absence ends the whole test program.
    // Elsewhere the text is simply empty.
    if (tool.isEmpty()) {
        if (TestEnv::underCi())
            qFatal("pdftotext (poppler-utils) is needed to read the reports");
        return {};
    }
    QProcess p;
    // The "-" sends the text to standard output, and -layout keeps each table row on one line,
    // which the row patterns below depend on.
    p.start(tool, {"-layout", path, "-"});
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return QStringLiteral("pdftotext failed: ") + QString::fromLocal8Bit(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Reads the bar values of one set, in category order. A chart without a series gives an empty
// list, as before its tab was first shown. The cast holds because the charts asked for here are
// bar charts.
QList<qreal> valuesOf(QChartView* view, int set)
{
    const auto series = view->chart()->series();
    if (series.isEmpty())
        return {};
    const auto sets = static_cast<QAbstractBarSeries*>(series.front())->barSets();
    QList<qreal> out;
    for (int i = 0; i < sets.at(set)->count(); ++i)
        out << sets.at(set)->at(i);
    return out;
}

} // namespace

// Each test builds its own Fixture, opens a folder in the window and looks at the controls by
// object name. FakeDialogs answers the file dialogs in the order scripted and keeps what was
// shown, so messages can be checked without anyone at the screen. Reports are checked by turning
// the PDF back into text. Tabs are reached by number: 0 runs, 1 item analysis, 2 statistics, 3
// charts, 4 files.
class tst_ResultsWindow : public QObject
{
    Q_OBJECT

private slots:
    void showsFolder();
    void chartsFit();
    void filtersRuns();
    void practiceRuns();
    void questionTexts();
    void exports();
    void fileNames_data();
    void fileNames();
    void unreadableFolder();
    void ownersUnknownOnShare();
    void recordTextsStayText();
    void openFolderMenu();
    void printsReport();
    void reportHasEveryRow();
    void reportCommand();
    void fitsInEveryLanguage_data();
    void fitsInEveryLanguage();
};

void tst_ResultsWindow::showsFolder()
{
    Fixture f;
    QVERIFY(f.window->openFolder(f.folder()));
    auto* tests = f.find<QListWidget>("tests");
    QCOMPARE(tests->count(), 2);
    // An item's text begins with the test's title; the rest is left open here.
    QVERIFY(tests->item(0)->text().startsWith("Fractions"));
    QVERIFY(tests->item(1)->text().startsWith("Geography, maps"));
    QCOMPARE(f.window->currentTest(), 0);
    // The results window's own icon, as the menu entry shows it.
    const QImage icon = f.window->windowIcon().pixmap(QSize(32, 32), 1.0).toImage();
    // Both images are brought to one format first, since QImage compares pixels fairly only then.
    QCOMPARE(icon.convertToFormat(QImage::Format_ARGB32),
             Pictures::iconImage(32, Pictures::IconBadge::Bars).convertToFormat(QImage::Format_ARGB32));

    auto* runs = f.find<QTableView>("runs");
    // alice's three runs and bob's three; carol's belongs to the other test.
    QCOMPARE(runs->model()->rowCount(), 6);
    // At the window's own size every column stands whole, the status last; no row numbers,
    // which after sorting would be the rows' old places.
    QTest::qWait(0);
    // Lets the pending layout events run, as the column widths are not final before that.
    int width = 0;
    for (int c = 0; c < runs->model()->columnCount(); ++c) {
        // The last column is exempt, as it takes what width is left; the sum below still makes
        // sure the whole table fits.
        QVERIFY2(runs->columnWidth(c) >= runs->horizontalHeader()->sectionSizeHint(c) ||
                     c == runs->model()->columnCount() - 1,
                 qPrintable(QString::number(c)));
        width += runs->columnWidth(c);
    }
    QVERIFY2(width <= runs->viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(width).arg(runs->viewport()->width())));
    QVERIFY(runs->verticalHeader()->isHidden());
    QStringList statuses;
    for (int r = 0; r < 6; ++r)
        statuses << runs->model()->index(r, RunsTable::column(Results::RunColumn::Status)).data().toString();
    // Four finished runs: a1, a2, a3 and b1. bob's other two have the statuses checked next.
    QCOMPARE(statuses.count("finished"), 4);
    QVERIFY(statuses.contains("left after 1 of 2"));
    QVERIFY(statuses.contains("not finished"));

    // The figures are the library's, as the converter prints them.
    auto* items = f.find<QTableWidget>("items");
    QCOMPARE(items->rowCount(), 2);
    // Question 1 is record 2 of the test file, and rows are labelled by record.
    QCOMPARE(items->item(0, 0)->text(), "2");
    // The first question was right in a1, a2 and b1 and wrong in a3: 3 of 4, 75 %. The run that
    // was left does not enter these figures.
    QCOMPARE(items->item(0, 2)->text(), "75.0");
    QCOMPARE(items->item(0, 3)->text(), "33.3");
    // Only a2 had the second question right: 1 of 4. The other three runs all picked answer 1,
    // hence "3 times" below.
    QCOMPARE(items->item(1, 2)->text(), "25.0");
    QCOMPARE(items->item(0, 4)->text(), "answer 1 (once)");
    QCOMPARE(items->item(1, 4)->text(), "answer 1 (3 times)");

    const QString stats = f.find<QLabel>("statistics")->text();
    // The "<" after the figure closes the cell, so 4 cannot match the start of 40.
    QVERIFY2(stats.contains("Finished runs</td><td align=\"right\">4<"), qPrintable(stats));
    QVERIFY2(stats.contains("Runs left early</td><td align=\"right\">1<"), qPrintable(stats));

    // Grades A to F of the four finished runs: 100 % is an A, the others F. The charts are
    // drawn when their tab is shown.
    f.find<QTabWidget>("tabs")->setCurrentIndex(3);
    // One value for each of A, B, C, D and F.
    QCOMPARE(valuesOf(f.find<QChartView>("gradeChart"), 0), QList<qreal>({1, 0, 0, 0, 3}));
    // Record 2 (75 %) in the middle band, record 3 (25 %) under 30 %.
    QCOMPARE(valuesOf(f.find<QChartView>("facilityChart"), 0), QList<qreal>({0, 25}));
    // Each band is a set with a place for every record, and a record outside the band has 0 there.
    // That is why the two lists fill each other's gaps.
    QCOMPARE(valuesOf(f.find<QChartView>("facilityChart"), 1), QList<qreal>({75, 0}));

    auto* files = f.find<QTableWidget>("files");
    // The FIFO is listed beside the three files that were read.
    QCOMPARE(files->rowCount(), 4);
    // dave's FIFO, unreadable, is counted in the status bar, which leads to the Files tab.
    auto* noted = f.find<QPushButton>("fileProblems");
    QVERIFY(noted->isVisible());
    QCOMPARE(noted->text(), "1 file damaged, unreadable or not as written: see Files");
    // The click must switch to the Files tab; afterwards the test goes back to the runs.
    noted->click();
    QCOMPARE(f.find<QTabWidget>("tabs")->currentIndex(), 4);
    f.find<QTabWidget>("tabs")->setCurrentIndex(0);
    // Files stand in name order, which puts dave.jsonl last.
    QCOMPARE(files->item(3, 0)->text(), "dave.jsonl");
    QVERIFY(files->item(3, 3)->text().startsWith("unreadable: "));

    // For the documentation's picture of the window.
    if (const QString shots = qEnvironmentVariable("QUORREL_SCREENSHOTS"); !shots.isEmpty()) {
        auto* tabs = f.find<QTabWidget>("tabs");
        // Pictures are saved only when the variable names a folder, one for each tab, numbered
        // from 0.
        for (int t = 0; t < tabs->count(); ++t) {
            tabs->setCurrentIndex(t);
            QVERIFY(f.window->grab().save(QDir(shots).filePath(QStringLiteral("results-%1.png").arg(t))));
        }
    }

    // Choosing the other test must refill both the table and the charts: carol's one run at 100 %
    // is a single A.
    tests->setCurrentRow(1);
    QCOMPARE(runs->model()->rowCount(), 1);
    f.find<QTabWidget>("tabs")->setCurrentIndex(3);
    QCOMPARE(valuesOf(f.find<QChartView>("gradeChart"), 0), QList<qreal>({1, 0, 0, 0, 0}));
}

// The label items of a chart's scene below its plot area (the categories) or left of it (the
// values), the axes' titles left out.
std::vector<QGraphicsTextItem*> labelsOf(QChartView* view, bool below)
{
    // The plot area is in the chart's coordinates and the labels' rectangles are in the scene's,
    // so it is mapped before the two are compared.
    const QRectF plot = view->chart()->mapToScene(view->chart()->plotArea()).boundingRect();
    // Titles lie in the same margins as labels and are told apart by their text.
    QStringList titles;
    for (QAbstractAxis* axis : view->chart()->axes())
        titles << axis->titleText();
    std::vector<QGraphicsTextItem*> out;
    for (QGraphicsItem* item : view->scene()->items()) {
        // The scene holds lines and bars as well; the cast gives null for those, and they are
        // skipped.
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (!text || !text->isVisible() || text->toPlainText().isEmpty() || titles.contains(text->toPlainText()))
            continue;
        const QRectF r = text->sceneBoundingRect();
        // One unit of tolerance allows for rounding at the edge. For labels below, the centre must
        // also lie within the plot's width, which keeps out the value axis' lowest label.
        if (below ? r.top() >= plot.bottom() - 1 && r.center().x() > plot.left() && r.center().x() < plot.right()
                  : r.right() <= plot.left() + 1)
            out.push_back(text);
    }
    return out;
}

void tst_ResultsWindow::chartsFit()
{
    // A 60-question test at the window's own size: every record number stands whole, turned,
    // none over another, the chart scrolling if it must; every axis has its title.
    Fixture f;
    const QString folder = f.dir.filePath("sixty");
    QVERIFY(QDir().mkpath(folder));
    QString answers;
    // Every third question is wrong, beginning with the first: 20 wrong and 40 right, so 67 % for
    // each run.
    for (int q = 0; q < 60; ++q)
        answers += q % 3 ? u'R' : u'1';
    // 25 runs: enough for the value axes to need more than a label a run.
    QByteArray runs;
    for (int r = 0; r < 25; ++r)
        runs += f.finished(QStringLiteral("s%1").arg(r), answers, r);
    QVERIFY(write(folder + "/alice.jsonl", runs));
    QVERIFY(f.window->openFolder(folder));
    f.window->resize(1100, 700);
    f.find<QTabWidget>("tabs")->setCurrentIndex(3);
    // Time for the charts to be laid out and drawn after their tab is shown.
    QTest::qWait(200);
    auto* facility = f.find<QChartView>("facilityChart");
    std::vector<QGraphicsTextItem*> labels = labelsOf(facility, true);
    // The scene gives its items in stacking order, so they are sorted from left to right before
    // neighbours are compared.
    std::sort(labels.begin(), labels.end(), [](QGraphicsTextItem* a, QGraphicsTextItem* b) {
        return a->sceneBoundingRect().left() < b->sceneBoundingRect().left();
    });
    QStringList texts;
    for (QGraphicsTextItem* l : labels)
        texts << l->toPlainText();
    QStringList expected;
    // 60 questions stand in records 2 to 61.
    for (int record = 2; record <= 61; ++record)
        expected << QString::number(record);
    QCOMPARE(texts, expected); // whole: an elided label would read "1…"
    // Each label must end before the next begins, give or take half a unit.
    for (size_t i = 1; i < labels.size(); ++i)
        QVERIFY2(labels[i - 1]->sceneBoundingRect().right() <= labels[i]->sceneBoundingRect().left() + 0.5,
                 qPrintable(texts[qsizetype(i)]));
    for (QGraphicsTextItem* l : labels)
        QVERIFY2(facility->sceneRect().contains(l->sceneBoundingRect()), qPrintable(l->toPlainText()));
    // Reached by scrolling where the window is too narrow for them all.
    auto* scroll = f.find<QScrollArea>("facilityScroll");
    // Either the whole chart is in view or there is something to scroll.
    QVERIFY(facility->width() <= scroll->viewport()->width() || scroll->horizontalScrollBar()->maximum() > 0);

    // The chart must not report shortened labels, and the text is searched for the ellipsis as
    // well.
    for (const char* name : {"gradeChart", "scoreChart", "facilityChart"}) {
        auto* view = f.find<QChartView>(name);
        for (QAbstractAxis* axis : view->chart()->axes()) {
            QVERIFY2(!axis->titleText().isEmpty(), name);
            QVERIFY2(!axis->labelsTruncated(), name);
        }
        // The value axis' labels, too, stand whole.
        for (QGraphicsTextItem* l : labelsOf(view, false))
            QVERIFY2(!l->toPlainText().contains(u'\u2026'), name);
    }
    // The scores in steps of 10 %: 25 runs of 40 of 60 right, 67 %.
    QCOMPARE(valuesOf(f.find<QChartView>("scoreChart"), 0), QList<qreal>({0, 0, 0, 0, 0, 0, 25, 0, 0, 0}));
    for (QGraphicsTextItem* l : labelsOf(f.find<QChartView>("scoreChart"), true))
        QVERIFY2(!l->toPlainText().contains(u'\u2026'), qPrintable(l->toPlainText()));
}

// A second go at the questions missed is listed and marked, and counts nowhere unless asked.
void tst_ResultsWindow::practiceRuns()
{
    Fixture f;
    QByteArray practice = f.finished("b9", "RR", 6);
    // An ordinary finish is turned into a practice one by editing its text: version 2, the mark,
    // and the run it repeats.
    practice.replace(R"({"v":1,"kind":"finish","run":"b9")",
                     R"({"v":2,"kind":"finish","run":"b9","practice":true,"of":"b1")");
    // A replace that finds nothing changes nothing and says nothing. This catches it if the
    // writer's field order ever differs.
    QVERIFY(practice.contains(R"("practice":true)"));
    QFile bob(f.folder() + "/bob.jsonl");
    // Appended, because the fixture has already written bob's three runs to this file.
    QVERIFY(bob.open(QIODevice::Append));
    bob.write(practice);
    // Closed so that the bytes are on disk before the window reads the folder.
    bob.close();

    QVERIFY(f.window->openFolder(f.folder()));
    auto* runs = f.find<QTableView>("runs");
    QCOMPARE(runs->model()->rowCount(), 7);
    QStringList statuses;
    QString practicePercent;
    for (int r = 0; r < 7; ++r) {
        // Column 8 is the status and column 4 the per cent.
        statuses << runs->model()->index(r, 8).data().toString();
        if (statuses.back().contains("practice"))
            practicePercent = runs->model()->index(r, 4).data().toString();
    }
    QCOMPARE(statuses.count("finished; practice run, not counted"), 1);
    QCOMPARE(statuses.count("finished"), 4);
    QCOMPARE(practicePercent, "100%");
    // Takes the one character after the label, which will do while there are fewer than ten
    // finished runs. It reads the label afresh at each call, so it can be used before and after
    // the switch.
    auto finishedRuns = [&] {
        const QString stats = f.find<QLabel>("statistics")->text();
        const QString lead = "Finished runs</td><td align=\"right\">";
        const qsizetype at = stats.indexOf(lead);
        return at < 0 ? QString() : stats.mid(at + lead.size(), 1);
    };
    QCOMPARE(finishedRuns(), "4");
    // bob's best Fractions result, cut from the gradebook text: "bob,Bob," is 8 characters long
    // and the cell ends at the next comma, the one before the geography column.
    auto bobsBest = [&] {
        std::vector<int> all(f.window->collected().runs.size());
        // The gradebook takes indices of runs; 0 to the last of them covers both tests.
        std::iota(all.begin(), all.end(), 0);
        const QByteArray csv =
            Csv::gradebook(f.window->collected(), all, Csv::Choice::Best, Csv::Identity::Account).csv;
        const qsizetype at = csv.indexOf("bob,Bob,");
        return csv.mid(at + 8, csv.indexOf(",", at + 8) - at - 8); // the Fractions column
    };
    // The practice run reached 100 %, but without being counted it leaves bob at the 50 % of b1.
    QCOMPARE(bobsBest(), "50");

    QAction* count = f.window->findChild<QAction*>("countPractice");
    QVERIFY(count && !count->isChecked());
    // Switching it on reads the folder again. The same seven rows remain; what changes is the
    // finished count, the best result and the practice run's status.
    count->setChecked(true);
    QCOMPARE(runs->model()->rowCount(), 7);
    QCOMPARE(finishedRuns(), "5");
    QCOMPARE(bobsBest(), "100");
    bool marked = false;
    for (int r = 0; r < 7; ++r)
        marked = marked || runs->model()->index(r, 8).data().toString() == "finished; practice run, counted";
    QVERIFY(marked);

    // Counting them or not reads the folder again, and keeps the test shown and its filter.
    auto* tests = f.find<QListWidget>("tests");
    // A test, a date and a learner that all differ from the defaults, so a reset of any one of
    // them would show below.
    tests->setCurrentRow(1);
    auto* to = f.find<QDateEdit>("toDate");
    to->setDate(QDate(2026, 12, 28));
    f.find<QLineEdit>("learner")->setText("carol");
    // The second reading, with carol's test shown and filtered.
    count->setChecked(false);
    QCOMPARE(tests->currentRow(), 1);
    QVERIFY(tests->currentItem()->text().startsWith("Geography, maps"));
    QCOMPARE(to->date(), QDate(2026, 12, 28));
    QCOMPARE(runs->model()->rowCount(), 1);
}

void tst_ResultsWindow::filtersRuns()
{
    Fixture f;
    QVERIFY(f.window->openFolder(f.folder()));
    auto* runs = f.find<QTableView>("runs");
    // The date boxes start at the first and last day recorded; a date typed counts when whole.
    QCOMPARE(f.find<QDateEdit>("fromDate")->date(), QDate(2026, 12, 26));
    QCOMPARE(f.find<QDateEdit>("toDate")->date(), QDate(2026, 12, 26));
    QCOMPARE(f.find<QDateEdit>("fromDate")->minimumDate(), QDate(2026, 12, 26));
    // With tracking on, each key typed would filter by a half-entered date.
    QVERIFY(!f.find<QDateEdit>("toDate")->keyboardTracking());
    auto* learner = f.find<QLineEdit>("learner");
    // The filter ignores case, and it matches all three of bob's runs, finished or not.
    learner->setText("BOB");
    QCOMPARE(runs->model()->rowCount(), 3);
    learner->setText("liddell"); // the full name counts too
    QCOMPARE(runs->model()->rowCount(), 3);
    learner->clear();
    // One day after the runs, so none is left.
    f.find<QDateEdit>("fromDate")->setDate(QDate(2026, 12, 27));
    QCOMPARE(runs->model()->rowCount(), 0);
    f.find<QDateEdit>("fromDate")->setDate(QDate(2026, 12, 26));
    f.find<QDateEdit>("toDate")->setDate(QDate(2026, 12, 26));
    QCOMPARE(runs->model()->rowCount(), 6);

    // By per cent, as a number: 0 before 50 before 100, the runs without one first.
    const int percent = RunsTable::column(Results::RunColumn::Percent);
    // Sorted as text, "100%" would come before "50%". The two empty cells are the run bob left and
    // the one he never ended.
    runs->sortByColumn(percent, Qt::AscendingOrder);
    QStringList percents;
    for (int r = 0; r < runs->model()->rowCount(); ++r)
        percents << runs->model()->index(r, percent).data().toString();
    QCOMPARE(percents, QStringList({"", "", "0%", "50%", "50%", "100%"}));

    // Another folder, of one run, replaces the runs the table lists while it is sorted and
    // filtered: it shows that run, never a cell of the runs gone.
    learner->setText("a");
    // Written beside the results folder, not in it. Opening f.dir finds this one file, as the
    // reader does not go into subfolders.
    QVERIFY(write(f.dir.filePath("mallory.jsonl"), RecordWriter::line(ScriptedRun::finish("m1"))));
    QVERIFY(f.window->openFolder(f.dir.path()));
    learner->clear();
    QCOMPARE(runs->model()->rowCount(), 1);
    // The file's name does not match its owner, so the cell adds the name after the account.
    QCOMPARE(runs->model()->index(0, RunsTable::column(Results::RunColumn::Learner)).data().toString(),
             f.window->collected().runs[0].account + " (file mallory.jsonl)");
    QCOMPARE(runs->model()->index(0, percent).data().toString(), "50%");
}

void tst_ResultsWindow::questionTexts()
{
    Fixture f;
    QVERIFY(f.window->openFolder(f.folder()));
    auto* items = f.find<QTableWidget>("items");
    // The signal is sent directly, which saves finding the cell's place on the screen. Row 0 is
    // record 2.
    emit items->cellDoubleClicked(0, 0);
    QCOMPARE(f.dialogs.shown().size(), size_t(1));
    QCOMPARE(f.dialogs.shown().back().title, "Record 2 of Fractions");
    QCOMPARE(f.dialogs.shown().back().text, "Question: Question 1\nRight answer: Right 1\nWrong answer 1: Wrong 1.1\n"
                                            "Wrong answer 2: Wrong 1.2\nWrong answer 3: Wrong 1.3");
    // Edited since the runs: the texts are today's, and the window says so.
    QVERIFY(write(f.testFile, bytesOf(numberedTest(3))));
    emit items->cellDoubleClicked(1, 0);
    QVERIFY(f.dialogs.shown().back().text.startsWith("The test file has been changed since these runs"));
    QVERIFY(f.dialogs.shown().back().text.contains("Question: Question 2"));
    // With the file gone there are no texts to show, and the message names the file instead.
    QFile::remove(f.testFile);
    emit items->cellDoubleClicked(1, 0);
    QVERIFY(f.dialogs.shown().back().text.startsWith("The test file " + f.testFile + " cannot be read"));
}

void tst_ResultsWindow::exports()
{
    Fixture f;
    QVERIFY(f.window->openFolder(f.folder()));
    const Collected& c = f.window->collected();
    const QString runs = f.dir.filePath("runs.csv");
    const QString grades = f.dir.filePath("grades");
    // Answers are used in the order given: the runs first, then the grades. The second has no
    // ending, and the window has to add .csv.
    f.dialogs.answerOpen(runs).answerOpen(grades);
    // Makes sure the action was found before it is triggered through its pointer.
    QVERIFY(f.action("Export &runs..."));
    f.action("Export &runs...")->trigger();
    f.action("&Best run of each learner...")->trigger();
    QVERIFY2(f.dialogs.problems().isEmpty(), qPrintable(f.dialogs.problems().join("; ")));
    QCOMPARE(f.dialogs.shown()[0].request.mode, FileDialogRequest::Mode::Save);
    QFile r(runs);
    QVERIFY(r.open(QIODevice::ReadOnly));
    // The file must hold exactly what the export library gives for the runs of the test shown,
    // byte for byte.
    QCOMPARE(r.readAll(), Csv::runs(c, c.tests[0].runs));
    // The class's runs are kept from everyone else, whatever the mask.
    QCOMPARE(int(r.permissions() & 0x00FF), 0);
    QFile g(grades + ".csv");
    QVERIFY(g.open(QIODevice::ReadOnly));
    // alice's best of 50, 100 and 0 is 100. carol is missing because only the chosen test is
    // exported, and the lines end in CR LF.
    QCOMPARE(g.readAll(), QByteArray("username,full name,Fractions\r\nalice,Alice Liddell,100\r\nbob,Bob,50\r\n"));
    // The Save dialog starts outside the learners' folder, with a name for the file.
    const QFileInfo suggested(f.dialogs.shown()[0].request.initialFolder);
    QCOMPARE(suggested.fileName(), "Fractions - runs - " + QDate::currentDate().toString(Qt::ISODate) + ".csv");
    QVERIFY(suggested.absolutePath() != f.folder());
    QVERIFY(QFileInfo(suggested.absolutePath()).isDir());

    // For a spreadsheet program: a byte order mark and semicolons.
    f.action("With a byte order mar&k (for a spreadsheet program)")->setChecked(true);
    f.action("Semicolo&ns between the cells")->setChecked(true);
    // This time the name already ends in .csv, and it must not get a second one.
    f.dialogs.answerOpen(grades + ".csv");
    f.action("&Best run of each learner...")->trigger();
    // A QFile that is open cannot be opened again, and reading has to start at the beginning of
    // the rewritten file.
    g.close();
    QVERIFY(g.open(QIODevice::ReadOnly));
    QCOMPARE(g.readAll(),
             QByteArray("\xEF\xBB\xBFusername;full name;Fractions\r\nalice;Alice Liddell;100\r\nbob;Bob;50\r\n"));
}

// The rule the rows pin down: separators, characters Windows refuses and control characters each
// become an underscore, and dots at the front are dropped. Letters outside ASCII stay.
void tst_ResultsWindow::fileNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Fractions - runs - 2027-01-03"
                           << "Fractions - runs - 2027-01-03";
    QTest::newRow("separators") << "a/b\\c"
                                << "a_b_c";
    QTest::newRow("leading dots") << "..hidden"
                                  << "hidden";
    // The first two dots go and each slash becomes an underscore. The later dots may stay, since
    // without a separator they are only part of a name.
    QTest::newRow("climbing out") << "../../etc/passwd"
                                  << "_.._etc_passwd";
    QTest::newRow("what Windows refuses") << "a:b*c?d\"e<f>g|h"
                                          << "a_b_c_d_e_f_g_h";
    QTest::newRow("control characters") << "a\nb\tc"
                                        << "a_b_c";
    QTest::newRow("not ASCII") << "Zoë's Prüfung"
                               << "Zoë's Prüfung";
}

void tst_ResultsWindow::fileNames()
{
    QFETCH(QString, text);
    QTEST(ResultsWindow::fileNameOf(text), "name");
}

// A missing folder and a locked one are told apart: openFolder() succeeds for the first without
// any message, and fails for the second with one.
void tst_ResultsWindow::unreadableFolder()
{
    Fixture f;
    // Not there yet (no learner has run a test): nothing recorded, no error.
    QVERIFY(f.window->openFolder(f.dir.filePath("absent")));
    QVERIFY(f.dialogs.shown().empty());
    QCOMPARE(f.find<QLabel>("statistics")->text(), "No runs recorded yet in " + f.dir.filePath("absent"));
    // There but not readable: said.
    const QString locked = f.dir.filePath("locked");
    QVERIFY(QDir().mkpath(locked));
    // Without the read and execute rights the folder can be neither listed nor entered.
    QVERIFY(QFile::setPermissions(locked, QFile::WriteOwner));
    {
        // Needed when the tests run as root, which the mode would not stop.
        TestEnv::AsOrdinaryUser ordinary;
        QVERIFY(!f.window->openFolder(locked));
    }
    QCOMPARE(f.dialogs.shown().size(), size_t(1));
    QVERIFY(f.dialogs.shown()[0].text.startsWith("The results folder " + locked + " cannot be read: "));
}

// A share that shows every file as the account that mounted it: said, once, when the folder opens.
void tst_ResultsWindow::ownersUnknownOnShare()
{
    // Counts the messages with this phrase, so that other messages do not disturb the test.
    auto told = [](const FakeDialogs& dialogs) {
        return dialogs.shownTexts().filter("does not show who wrote each file").size();
    };
    // The counter-example: with no share type set, the message must not appear.
    Fixture local;
    QVERIFY(local.window->openFolder(local.folder()));
    QCOMPARE(told(local.dialogs), 0);

    Fixture f;
    // Set before the folder is opened, as that is when the message is given.
    f.files.shareType = "fuse.smbnetfs";
    QVERIFY(f.window->openFolder(f.folder()));
    QCOMPARE(told(f.dialogs), 1);
    QCOMPARE(f.dialogs.shownTexts().filter("does not show who wrote each file").front(),
             "The results folder " + QDir::toNativeSeparators(f.folder()) +
                 " is on a file system (fuse.smbnetfs) that does not show who wrote each file. The runs are counted "
                 "by the files' names instead, which any learner who may write to the folder can choose.");
}

void tst_ResultsWindow::recordTextsStayText()
{
    // A learner writes their own records, markup included.
    Fixture f;
    EndRecord e = ScriptedRun::finish("x");
    // File name, title and digest all reach the statistics as text, so each carries a different
    // tag.
    e.test = {"<i>file</i>", "<img src=x>", "<b>digest</b>"};
    QVERIFY(write(f.dir.filePath("mallory.jsonl"), RecordWriter::line(e)));
    QVERIFY(f.window->openFolder(f.dir.path()));
    const QString stats = f.find<QLabel>("statistics")->text();
    // The label itself is rich text, so a tag from a record would take effect if it were not
    // escaped. Escaped, it shows as written.
    QVERIFY2(stats.contains("&lt;img src=x&gt;") && stats.contains("&lt;b&gt;digest&lt;/b&gt;") &&
                 stats.contains("&lt;i&gt;file&lt;/i&gt;"),
             qPrintable(stats));
    // The raw tags must be absent as well, in case a text is shown in a second place without being
    // escaped.
    QVERIFY(!stats.contains("<b>") && !stats.contains("<img") && !stats.contains("<i>"));
}

void tst_ResultsWindow::openFolderMenu()
{
    // The Open dialog picks one of the folder's results files.
    Fixture f;
    // Two answers for two uses of the menu: one of the folder's files, then an empty name, which
    // stands for a cancelled dialog.
    f.dialogs.answerOpen(f.folder() + "/bob.jsonl").answerOpen(QString());
    f.action("&Open folder...")->trigger();
    QCOMPARE(f.dialogs.shown().at(0).request.filter, "Results files|*.jsonl");
    QCOMPARE(f.find<QListWidget>("tests")->count(), 2);
    // The file picked only tells the folder: its parent is opened with all its files, hence the
    // two tests.
    QCOMPARE(f.window->collected().folder.folder, f.folder());
    f.action("&Open folder...")->trigger(); // cancelled: the folder stays
    QCOMPARE(f.find<QListWidget>("tests")->count(), 2);
    // Both answers must have been used, so the second dialog really was shown.
    QVERIFY(f.dialogs.scriptUsedUp());
}

void tst_ResultsWindow::printsReport()
{
    // Print and Save as PDF give the view shown as a document: its rows as text.
    Fixture f;
    // Keeps the documents handed to it instead of printing them, as pairs of title and PDF bytes.
    FakePrinter printer;
    f.window->setPrinter(&printer);
    QVERIFY(f.window->openFolder(f.folder()));
    // The title of the document follows the tab shown, here the statistics.
    f.find<QTabWidget>("tabs")->setCurrentIndex(2);
    f.action("&Print the page shown")->trigger();
    QCOMPARE(printer.documents.size(), size_t(1));
    QVERIFY(printer.printed.empty());
    QCOMPARE(printer.documents[0].first, "Fractions - Statistics");
    QVERIFY(f.dialogs.shown().empty());
    const QString printed = f.dir.filePath("printed.pdf");
    // pdftotext reads from a file, so the printed bytes are written to one.
    QVERIFY(write(printed, printer.documents[0].second));
    const QString statistics = pdfText(printed);
    QVERIFY2(statistics.contains(QRegularExpression("Finished runs +4\n")), qPrintable(statistics));

    const QString pdf = f.dir.filePath("report");
    // No ending here; the window adds .pdf, as the name read back below shows.
    f.dialogs.answerOpen(pdf);
    f.find<QTabWidget>("tabs")->setCurrentIndex(1);
    f.action("Save the page shown as P&DF...")->trigger();
    // Saving writes the file itself, without the printer.
    QVERIFY(printer.pdfs.empty());
    const QString items = pdfText(pdf + ".pdf");
    QVERIFY2(items.contains("Fractions - Item analysis"), qPrintable(items));
    // The row of record 3 from its start to its end: 4 runs, 25.0 %, a figure left open, the
    // commonest wrong answer and 0.
    QVERIFY2(items.contains(QRegularExpression("\n *3 +4 +25.0 +-?[0-9.]+ +answer 1 \\(3 times\\) +0\n")),
             qPrintable(items));
    // A printer that fails must lead to a message with its reason.
    printer.succeed = false;
    f.action("&Print the page shown")->trigger();
    QCOMPARE(f.dialogs.shown().back().text, "The page could not be printed: No printer is installed.");
}

void tst_ResultsWindow::reportHasEveryRow()
{
    // 500 learners, each with a name of their own: every one is a row of the report's text,
    // and every page repeats the title, the filter, the header row and its number.
    Fixture f;
    const QString folder = f.dir.filePath("class");
    QVERIFY(QDir().mkpath(folder));
    constexpr int Learners = 500;
    for (int i = 0; i < Learners; ++i) {
        // Padded to three digits, learner007 for 7, so that no learner's name is the beginning of
        // another's.
        const QString name = QStringLiteral("learner%1").arg(i, 3, 10, QChar(u'0'));
        // Even numbers get 100 % and odd ones 50 %. Runs start a minute apart, and 499 minutes
        // after 08:00 UTC it is still the same day, so the report's period is one day.
        QVERIFY(write(folder + "/" + name + ".jsonl", f.finished(name, i % 2 ? "R1" : "RR", i)));
        f.files.owners[name + ".jsonl"] = 2000 + i;
        f.accounts.known[2000 + i] = {name, QStringLiteral("Learner Number %1").arg(i)};
    }
    QVERIFY(f.window->openFolder(folder));
    // A filter that matches everyone: all rows stay, and the heading must still name it.
    f.find<QLineEdit>("learner")->setText("learner");
    const QString pdf = f.dir.filePath("class.pdf");
    QString error;
    QVERIFY2(f.window->writeReport(pdf, &error), qPrintable(error));
    // A form feed ends each page, so the empty part after the last one is dropped.
    const QStringList pages = pdfText(pdf).split(u'\f', Qt::SkipEmptyParts);
    // Enough pages to make the repeated headings worth checking.
    QVERIFY2(pages.size() > 5, qPrintable(QString::number(pages.size())));
    for (int p = 0; p < pages.size(); ++p) {
        const QString& page = pages[p];
        QVERIFY2(page.contains("Fractions - Runs"), qPrintable(page));
        // Formatted through the current locale, as the heading is, so the test holds wherever it
        // runs.
        const QString day = QLocale().toString(QDate(2026, 12, 26), QLocale::ShortFormat);
        QVERIFY2(page.contains("Runs from " + day + " to " + day + ", learner \"learner\": 500 of 500 shown"),
                 qPrintable(page));
        QVERIFY2(page.contains(QRegularExpression("Learner +Full name +Date +Questions +Percent +Grade")),
                 qPrintable(page));
        QVERIFY2(page.contains(QStringLiteral("Page %1 of %2").arg(p + 1).arg(pages.size())), qPrintable(page));
    }
    const QString text = pages.join(u'\n');
    for (int i = 0; i < Learners; ++i) {
        // The name, the full name, 2 questions, the per cent, the grade and the start of the
        // duration must follow one another on one line. The blank demanded after the number keeps
        // Learner Number 1 from matching 10.
        const QRegularExpression row(QStringLiteral("\\blearner%1 +Learner Number %2 +.* 2 +%3% +[AF] +00:0")
                                         .arg(i, 3, 10, QChar(u'0'))
                                         .arg(i)
                                         .arg(i % 2 ? 50 : 100));
        QVERIFY2(text.contains(row), qPrintable(row.pattern()));
    }
}

void tst_ResultsWindow::reportCommand()
{
    Fixture f;
    const QString pdf = f.dir.filePath("items.pdf");
    QString errors;
    // Writes into errors, but through a buffer: the string is up to date only after flush().
    QTextStream err(&errors);
    // The command gets the fixture's files and accounts, so it sees the same owners as the window.
    // The test is chosen by its file.
    QCOMPARE(ReportCommand::run({"--report", f.folder(), "--test", f.testFile, "--view", "items", "-o", pdf}, err,
                                f.files, f.accounts, CodePage()),
             int(ReportCommand::Done));
    err.flush();
    QVERIFY2(errors.endsWith(f.folder() + ": report written to " + pdf + "\n"), qPrintable(errors));
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains("Fractions - Item analysis") && text.contains("answer 1 (3 times)"), qPrintable(text));
    QVERIFY(!f.window->isHidden()); // the fixture's own; the command shows none

    const QString absent = f.dir.filePath("none");
    // Emptied before the next call, so that an old message cannot satisfy the next check.
    errors.clear();
    // A test file that does not exist is a failure of the work, not a mistake in the arguments,
    // and has its own exit code.
    QCOMPARE(
        ReportCommand::run({"--report", f.folder(), "--test", absent, "-o", pdf}, err, f.files, f.accounts, CodePage()),
        int(ReportCommand::Failed));
    err.flush();
    QVERIFY2(errors.contains(absent + ": the file does not exist"), qPrintable(errors));
    // Three mistakes in the arguments: a view that has no report, no output file, and a stray
    // argument.
    for (const QStringList& args :
         {QStringList{"--report", f.folder(), "--view", "charts", "-o", pdf}, QStringList{"--report", f.folder()},
          QStringList{"--report", f.folder(), "x", "-o", pdf}}) {
        errors.clear();
        QCOMPARE(ReportCommand::run(args, err, f.files, f.accounts, CodePage()), int(ReportCommand::Usage));
    }
    errors.clear();
    QCOMPARE(ReportCommand::run({"--report", absent, "-o", pdf}, err, f.files, f.accounts, CodePage()),
             int(ReportCommand::Done));
    err.flush();
    // No runs yet: a report that says so, not a failure.
    QVERIFY2(pdfText(pdf).contains("No runs recorded yet in " + absent), qPrintable(errors));
}

// The main function needs only the class declared above, so member functions may still follow it.
// Widgets need the full QApplication this macro makes.
QTEST_MAIN(tst_ResultsWindow)
// Laid out, the window grows each control to its text: in every language it must still open
// at its own size with nothing squeezed, the menus and tabs whole (no scroll arrows).
void tst_ResultsWindow::fitsInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    // English stands for the texts in the source; each other code is also the ending of a
    // translation file's name.
    for (const char* language : {"en", "de", "es", "fr", "ja", "ru"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void tst_ResultsWindow::fitsInEveryLanguage()
{
    QFETCH(QString, language);
    QTranslator translator;
    if (language != u"en") {
        // English has no translation to load. For the others a missing file fails the test, which
        // would otherwise check English again unnoticed.
        QVERIFY(translator.load("quorrel_" + language, QStringLiteral(QUORREL_STAGE_DIR "/translations")));
        // Installed before the fixture is built, because the window asks for its texts while it is
        // made.
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    Fixture f;
    QVERIFY(f.window->openFolder(f.folder()));
    // For English none was installed, and the call then does nothing.
    QCoreApplication::removeTranslator(&translator);
    QTest::qWait(0);
    // The size the window chose itself; everything below is measured against it.
    const QSize size = f.window->size();
    QVERIFY2(f.window->minimumSizeHint().width() <= size.width(),
             qPrintable(QString::number(f.window->minimumSizeHint().width())));
    QVERIFY2(f.window->menuBar()->sizeHint().width() <= size.width(),
             qPrintable(QString::number(f.window->menuBar()->sizeHint().width())));
    // Faults are gathered and reported together, so one run names all the texts that are too long.
    QStringList faults;
    for (QMenu* menu : f.window->findChildren<QMenu*>())
        if (menu->sizeHint().width() > size.width())
            faults << menu->title();
    auto* tabs = f.find<QTabWidget>("tabs");
    // A tab bar that needs more width than it has would show scroll arrows.
    if (tabs->tabBar()->sizeHint().width() > tabs->width())
        faults << QStringLiteral("tabs: %1 > %2").arg(tabs->tabBar()->sizeHint().width()).arg(tabs->width());
    // Hidden labels have no width that counts, wrapped ones may grow downwards, and rich text is
    // laid out as a document, so these are passed over.
    for (QLabel* label : f.window->findChildren<QLabel*>())
        if (label->isVisible() && !label->wordWrap() && label->textFormat() != Qt::RichText &&
            label->sizeHint().width() > label->width())
            faults << label->text();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

#include "tst_resultswindow.moc"
