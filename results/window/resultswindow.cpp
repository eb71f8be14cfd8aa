// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultswindow.h"

#include "dialogs.h"
#include "filesystem.h"
#include "pictures.h"
#include "questiontexts.h"
#include "reportcharts.h"
#include "runsfilter.h"
#include "runstable.h"
#include "statistics.h"

#include <QChartView>
#include <QDateEdit>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimeZone>

namespace {

// The local dates of the first and the last run recorded; today's where there is none.
std::pair<QDate, QDate> datesOf(const Results::Collected& c)
{
    QDate first;
    QDate last;
    for (const Results::Run& r : c.runs) {
        const QDate day = QDateTime::fromMSecsSinceEpoch(r.start.utcMs, QTimeZone(r.start.offsetMinutes * 60)).date();
        if (!first.isValid() || day < first)
            first = day;
        if (!last.isValid() || day > last)
            last = day;
    }
    if (!first.isValid())
        first = last = QDate::currentDate();
    return {first, last};
}

// Picks the answers of the finished runs, in the order of v.runs. Runs left early or not finished
// are passed over, so the item analysis and the summary do not count them.
std::vector<Results::Statistics::RunAnswers> finishedAnswers(const Results::Collected& c, const Results::TestVersion& v)
{
    std::vector<Results::Statistics::RunAnswers> out;
    for (int i : v.runs)
        if (c.runs[size_t(i)].finished())
            out.emplace_back(c.runs[size_t(i)].asked);
    return out;
}

} // namespace

ResultsWindow::ResultsWindow(Dialogs& dialogs, FileSystem& files, Results::AccountDirectory& accounts,
                             CodePage codePage, QWidget* parent)
    : QMainWindow(parent), m_dialogs(dialogs), m_files(files), m_accounts(accounts), m_codePage(codePage)
{
    setObjectName(QStringLiteral("ResultsWindow"));
    setWindowTitle(tr("Quorrel results"));
    setWindowIcon(Pictures::windowIcon(Pictures::IconBadge::Bars));
    buildMenus();

    m_tests = new QListWidget;
    m_tests->setObjectName(QStringLiteral("tests"));
    connect(m_tests, &QListWidget::currentRowChanged, this,
            [this](int row) { showTest(row < 0 ? -1 : m_tests->item(row)->data(Qt::UserRole).toInt()); });

    auto* tabs = m_tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->addTab(buildRunsTab(), tr("Runs"));
    m_items = new QTableWidget;
    m_items->setObjectName(QStringLiteral("items"));
    m_items->setSortingEnabled(true);
    m_items->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_items, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { showQuestion(row); });
    tabs->addTab(m_items, tr("Item analysis"));
    m_statistics = new QLabel;
    m_statistics->setObjectName(QStringLiteral("statistics"));
    m_statistics->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_statistics->setTextInteractionFlags(Qt::TextSelectableByMouse);
    tabs->addTab(m_statistics, tr("Statistics"));
    // The grades and the scores side by side; below them the facility of each question, as
    // wide as its questions need, scrolling where the window is narrower.
    auto* charts = new QWidget;
    auto* chartLayout = new QVBoxLayout(charts);
    auto* top = new QHBoxLayout;
    m_gradeChart = new QChartView;
    m_gradeChart->setObjectName(QStringLiteral("gradeChart"));
    m_scoreChart = new QChartView;
    m_scoreChart->setObjectName(QStringLiteral("scoreChart"));
    top->addWidget(m_gradeChart, 2);
    top->addWidget(m_scoreChart, 3);
    chartLayout->addLayout(top, 1);
    m_facilityChart = new QChartView;
    m_facilityChart->setObjectName(QStringLiteral("facilityChart"));
    m_facilityScroll = new QScrollArea;
    m_facilityScroll->setObjectName(QStringLiteral("facilityScroll"));
    m_facilityScroll->setWidgetResizable(true);
    m_facilityScroll->setFrameShape(QFrame::NoFrame);
    m_facilityScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_facilityScroll->setWidget(m_facilityChart);
    chartLayout->addWidget(m_facilityScroll, 1);
    tabs->addTab(charts, tr("Charts"));
    connect(tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == int(View::Charts) && m_chartsStale)
            showCharts();
    });
    m_fileTable = new QTableWidget;
    m_fileTable->setObjectName(QStringLiteral("files"));
    m_fileTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabs->addTab(m_fileTable, tr("Files"));

    // What the Files tab holds of note is counted where it is seen without looking for it.
    m_fileProblems = new QPushButton;
    m_fileProblems->setObjectName(QStringLiteral("fileProblems"));
    m_fileProblems->setFlat(true);
    m_fileProblems->hide();
    connect(m_fileProblems, &QPushButton::clicked, this, [this] { showView(View::Files); });
    statusBar()->addWidget(m_fileProblems);

    auto* splitter = new QSplitter;
    splitter->addWidget(m_tests);
    splitter->addWidget(tabs);
    splitter->setStretchFactor(1, 3);
    splitter->setSizes({200, 900});
    setCentralWidget(splitter);
    resize(1100, 700);
}

ResultsWindow::~ResultsWindow() = default;

void ResultsWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&Open folder..."), this, &ResultsWindow::chooseFolder);
    file->addSeparator();
    file->addAction(tr("Export &runs..."), this, &ResultsWindow::exportRuns);
    file->addAction(tr("Export &item analysis..."), this, &ResultsWindow::exportItems);
    QMenu* gradebook = file->addMenu(tr("Export &gradebook"));
    gradebook->addAction(tr("&First run of each learner..."), this,
                         [this] { exportGradebook(Results::Csv::Choice::First); });
    gradebook->addAction(tr("&Last run of each learner..."), this,
                         [this] { exportGradebook(Results::Csv::Choice::Last); });
    gradebook->addAction(tr("&Best run of each learner..."), this,
                         [this] { exportGradebook(Results::Csv::Choice::Best); });
    gradebook->addSeparator();
    m_byCertificate = gradebook->addAction(tr("Learners by the &certificate name (a shared account)"));
    m_byCertificate->setCheckable(true);
    // A spreadsheet program wants what a learning platform's import does not.
    QMenu* form = file->addMenu(tr("CSV for&m"));
    m_byteOrderMark = form->addAction(tr("With a byte order mar&k (for a spreadsheet program)"));
    m_byteOrderMark->setCheckable(true);
    m_semicolons = form->addAction(tr("Semicolo&ns between the cells"));
    m_semicolons->setCheckable(true);
    file->addSeparator();
    //: Practice runs are second goes at the questions missed; they are listed always.
    m_countPractice = file->addAction(tr("Count p&ractice runs in the figures and the gradebook"));
    m_countPractice->setObjectName(QStringLiteral("countPractice"));
    m_countPractice->setCheckable(true);
    connect(m_countPractice, &QAction::toggled, this, &ResultsWindow::recountPractice);
    file->addSeparator();
    file->addAction(tr("&Print the page shown"), this, &ResultsWindow::printReport);
    file->addAction(tr("Save the page shown as P&DF..."), this, &ResultsWindow::saveReportAsPdf);
    file->addSeparator();
    file->addAction(tr("E&xit"), this, &QWidget::close);
}

QWidget* ResultsWindow::buildRunsTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* bar = new QHBoxLayout;
    auto dateBox = [&](const char* name) {
        auto* box = new QDateEdit;
        box->setObjectName(QLatin1StringView(name));
        box->setCalendarPopup(true);
        // A date typed is taken when it is whole, not at each digit.
        box->setKeyboardTracking(false);
        connect(box, &QDateEdit::dateChanged, this, &ResultsWindow::applyFilter);
        return box;
    };
    m_from = dateBox("fromDate");
    m_to = dateBox("toDate");
    m_learner = new QLineEdit;
    m_learner->setObjectName(QStringLiteral("learner"));
    m_learner->setPlaceholderText(tr("account or name"));
    connect(m_learner, &QLineEdit::textChanged, this, &ResultsWindow::applyFilter);
    bar->addWidget(new QLabel(tr("From:")));
    bar->addWidget(m_from);
    bar->addWidget(new QLabel(tr("To:")));
    bar->addWidget(m_to);
    bar->addWidget(new QLabel(tr("Learner:")));
    bar->addWidget(m_learner, 1);
    layout->addLayout(bar);

    m_runModel = new RunsTable(this);
    m_runFilter = new RunsFilter(this);
    m_runFilter->setSourceModel(m_runModel);
    m_runs = new QTableView;
    m_runs->setObjectName(QStringLiteral("runs"));
    m_runs->setModel(m_runFilter);
    m_runs->setSortingEnabled(true);
    m_runs->sortByColumn(RunsTable::column(Results::RunColumn::Started), Qt::AscendingOrder);
    m_runs->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_runs->horizontalHeader()->setStretchLastSection(true);
    // A row's number would be its place before sorting: none is shown.
    m_runs->verticalHeader()->hide();
    // Column widths from the first rows: measuring 100 000 of them would take seconds.
    m_runs->horizontalHeader()->setResizeContentsPrecision(200);
    layout->addWidget(m_runs);
    return page;
}

void ResultsWindow::fitRunsColumns(int columnsWidth)
{
    // The window grows, as far as the screen has room, until every column stands whole.
    if (!isVisible() || isMaximized() || isFullScreen() || !screen())
        return;
    const int needed = columnsWidth + 2 * m_runs->frameWidth() + m_runs->verticalScrollBar()->sizeHint().width();
    const int missing = needed - m_runs->width();
    if (missing <= 0)
        return;
    const int room = screen()->availableGeometry().width() - frameGeometry().width();
    if (room > 0)
        resize(width() + std::min(missing, room), height());
}

void ResultsWindow::applyFilter()
{
    m_runFilter->setDates(m_from->date(), m_to->date());
    m_runFilter->setLearner(m_learner->text());
}

bool ResultsWindow::openFolder(const QString& folder)
{
    Results::FolderContents contents = Results::readFolder(folder, m_files, m_accounts);
    // Before any learner's first run the folder may not be there yet: nothing is recorded.
    if (!contents.problem.isEmpty() && !QFileInfo::exists(folder)) {
        contents = {};
        contents.folder = folder;
    }
    if (!contents.problem.isEmpty()) {
        m_dialogs.message(this, tr("The results folder %1 cannot be read: %2").arg(folder, contents.problem),
                          tr("Quorrel results"), MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    const int overBudget = contents.overBudget;
    const bool ownersUnknown = contents.ownersUnknown;
    const QString fileSystem = contents.fileSystem;
    // The table points into the runs it lists: it lets go of them before they are replaced.
    m_runModel->clear();
    m_folder = folder;
    m_collected = Results::collect(std::move(contents), m_countPractice->isChecked() ? Results::PracticeRuns::Counted
                                                                                     : Results::PracticeRuns::Apart);
    // Not every run is the reader's just because the share shows every file as the reader's.
    if (ownersUnknown)
        m_dialogs.message(this,
                          tr("The results folder %1 is on a file system (%2) that does not show who wrote each "
                             "file. The runs are counted by the files' names instead, which any learner who may "
                             "write to the folder can choose.")
                              .arg(QDir::toNativeSeparators(folder), fileSystem),
                          tr("Quorrel results"), MsgButtons::Ok, MsgIcon::Exclamation);
    if (overBudget)
        m_dialogs.message(this,
                          tr("%n file(s) of this folder were not read, or only in part: the 1 GiB read of a folder, "
                             "shared out by owner, was spent. The Files tab lists them.",
                             nullptr, overBudget),
                          tr("Quorrel results"), MsgButtons::Ok, MsgIcon::Exclamation);
    // The boxes start at the first and the last day recorded, the calendars with them.
    const auto [first, last] = datesOf(m_collected);
    for (QDateEdit* box : {m_from, m_to}) {
        const QSignalBlocker quiet(box);
        box->setMinimumDate(first);
        box->clearMaximumDate();
        box->setDate(box == m_from ? first : last);
    }
    applyFilter();
    setWindowTitle(tr("Quorrel results - %1").arg(QDir::toNativeSeparators(folder)));
    m_tests->blockSignals(true);
    m_tests->clear();
    for (size_t v = 0; v < m_collected.tests.size(); ++v) {
        const Results::TestVersion& t = m_collected.tests[v];
        QString text = t.title.isEmpty() ? tr("(no title)") : t.title;
        if (t.versionsOfTitle > 1)
            //: A test's title, then which version of it.
            text = tr("%1 (version %2)").arg(text, Results::Csv::shortDigest(t.digest));
        //: A test's title (and version), then how many runs of it are recorded.
        text = tr("%1 - %n run(s)", nullptr, int(t.runs.size())).arg(text);
        auto* item = new QListWidgetItem(text, m_tests);
        item->setData(Qt::UserRole, int(v));
        item->setToolTip(t.file);
    }
    m_tests->blockSignals(false);
    showFiles();
    m_tests->setCurrentRow(m_tests->count() ? 0 : -1);
    if (!m_tests->count())
        showTest(-1);
    return true;
}

void ResultsWindow::recountPractice()
{
    if (m_folder.isEmpty())
        return;
    // Counting the practice runs or not is no new view: the dates, the learner and the test shown stay.
    const QDate from = m_from->date();
    const QDate to = m_to->date();
    QString title;
    QString digest;
    if (m_current >= 0 && m_current < int(m_collected.tests.size())) {
        title = m_collected.tests[size_t(m_current)].title;
        digest = m_collected.tests[size_t(m_current)].digest;
    }
    if (!openFolder(m_folder))
        return;
    for (auto [box, date] : {std::pair{m_from, from}, std::pair{m_to, to}}) {
        const QSignalBlocker quiet(box);
        box->setDate(date);
    }
    applyFilter();
    for (int row = 0; row < m_tests->count(); ++row) {
        const Results::TestVersion& t = m_collected.tests[size_t(m_tests->item(row)->data(Qt::UserRole).toInt())];
        if (t.title == title && t.digest == digest) {
            m_tests->setCurrentRow(row);
            break;
        }
    }
}

void ResultsWindow::showTest(int version)
{
    m_current = version;
    if (version < 0 || version >= int(m_collected.tests.size())) {
        m_runModel->clear();
        m_items->clear();
        m_items->setRowCount(0);
        m_statistics->setText(
            tr("No runs recorded yet in %1").arg(QDir::toNativeSeparators(m_collected.folder.folder)));
        return;
    }
    const Results::TestVersion& v = m_collected.tests[size_t(version)];
    m_runModel->show(m_collected, v.runs, QLocale());
    // Measured unstretched: the last column's own width counts.
    m_runs->horizontalHeader()->setStretchLastSection(false);
    m_runs->resizeColumnsToContents();
    const int length = m_runs->horizontalHeader()->length();
    m_runs->horizontalHeader()->setStretchLastSection(true);
    fitRunsColumns(length);
    const auto answers = finishedAnswers(m_collected, v);
    const auto items = Results::Statistics::items(answers);
    showItems(items);
    showStatistics(v, answers);
    // The charts are drawn when their tab is first shown: building them takes longer than
    // everything else the window shows of a large class.
    m_chartItems = items;
    m_chartsStale = true;
    if (m_tabs->currentIndex() == int(View::Charts))
        showCharts();
}

void ResultsWindow::showCharts()
{
    m_chartsStale = false;
    if (m_current < 0)
        return;
    QStringList grades;
    std::vector<int> percents;
    for (int i : m_collected.tests[size_t(m_current)].runs) {
        if (m_collected.runs[size_t(i)].finished()) {
            grades << m_collected.runs[size_t(i)].grade;
            percents.push_back(m_collected.runs[size_t(i)].percent);
        }
    }
    // Room for the axis and its title beside the questions.
    m_facilityChart->setMinimumWidth(160 + ReportCharts::PixelsPerQuestion * int(m_chartItems.size()));
    // A chart view lets go of its chart without deleting it.
    for (auto [view, chart] : {std::pair{m_gradeChart, ReportCharts::grades(grades)},
                               std::pair{m_scoreChart, ReportCharts::scores(percents)},
                               std::pair{m_facilityChart, ReportCharts::facility(m_chartItems)}}) {
        QChart* old = view->chart();
        view->setChart(chart);
        delete old;
    }
}
