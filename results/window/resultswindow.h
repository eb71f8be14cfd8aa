// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "codepage.h"
#include "csvexport.h"
#include "printedreport.h"
#include "runs.h"
#include "statistics.h"

#include <QMainWindow>

class Dialogs;
class FileSystem;
class QAction;
class QChartView;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QTableView;
class QTableWidget;
class RunsFilter;
class RunsTable;
class QTabWidget;
class WindowPrinter;

namespace Results {
class AccountDirectory;
}

// quorrel-results: the runs recorded in a results folder, test by test, with the item
// analysis, the test statistics, the charts and the exports. Every figure comes from the
// results library; this only shows it.
class ResultsWindow : public QMainWindow
{
    Q_OBJECT

public:
    ResultsWindow(Dialogs& dialogs, FileSystem& files, Results::AccountDirectory& accounts, CodePage codePage,
                  QWidget* parent = nullptr);
    ~ResultsWindow() override;

    // Reads the folder and shows it; false (and a message) when the folder cannot be read.
    bool openFolder(const QString& folder);
    const Results::Collected& collected() const { return m_collected; }
    // The test version shown (an index into collected().tests), -1 for none.
    int currentTest() const { return m_current; }
    void showTest(int version);
    // Print sends the report of the view shown through it (the print module); none: no printing.
    void setPrinter(WindowPrinter* printer) { m_printer = printer; }

    // The tabs, in order.
    enum class View { Runs, Items, Statistics, Charts, Files };
    void showView(View view);
    // A file name made of a text: separators, characters no file name holds and leading dots
    // replaced.
    static QString fileNameOf(const QString& text);
    // The view shown as a document: every row of it, with the title, the filter and the date
    // (the charts give the statistics they stand on).
    PrintedReport::Content report() const;
    // That report as a PDF file; false with the reason.
    bool writeReport(const QString& path, QString* error);

private:
    void buildMenus();
    QWidget* buildRunsTab();
    void showItems(const std::vector<Results::Statistics::Question>& items);
    void showStatistics(const Results::TestVersion& v, const std::vector<Results::Statistics::RunAnswers>& runs);
    void showFiles();
    void showCharts();
    void showQuestion(int row);
    void chooseFolder();
    void exportRuns();
    void exportItems();
    void exportGradebook(Results::Csv::Choice choice);
    // The Save dialog's answer, with the suffix added where the name has none; empty: cancelled.
    // It starts in the teacher's documents folder with a name of the test's title, the kind of
    // export and the date.
    QString savePath(const QString& title, const QString& filter, const QString& suffix, const QString& kind);
    void save(const QString& title, const QByteArray& csv, const QString& kind);
    // The CSV form chosen in the File menu.
    Results::Csv::Format csvFormat() const;
    void applyFilter();
    // Reads the folder again with the practice runs counted or not, keeping the view's filter and test.
    void recountPractice();
    // The window made wide enough for the runs' columns (as wide as they are together).
    void fitRunsColumns(int columnsWidth);
    void printReport();
    void saveReportAsPdf();

    Dialogs& m_dialogs;
    FileSystem& m_files;
    Results::AccountDirectory& m_accounts;
    CodePage m_codePage;
    Results::Collected m_collected;
    int m_current = -1;

    WindowPrinter* m_printer = nullptr;
    QTabWidget* m_tabs = nullptr;
    QListWidget* m_tests = nullptr;
    RunsTable* m_runModel = nullptr;
    RunsFilter* m_runFilter = nullptr;
    QTableView* m_runs = nullptr;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    QLineEdit* m_learner = nullptr;
    QTableWidget* m_items = nullptr;
    QLabel* m_statistics = nullptr;
    std::vector<std::pair<QString, QString>> m_statisticsRows; // what the statistics page lists
    QChartView* m_gradeChart = nullptr;
    QChartView* m_scoreChart = nullptr;
    QChartView* m_facilityChart = nullptr;
    QScrollArea* m_facilityScroll = nullptr;
    std::vector<Results::Statistics::Question> m_chartItems; // of the test shown
    bool m_chartsStale = false;
    QTableWidget* m_fileTable = nullptr;
    QAction* m_byCertificate = nullptr;
    QPushButton* m_fileProblems = nullptr; // in the status bar: opens the Files tab
    QAction* m_byteOrderMark = nullptr;
    QAction* m_semicolons = nullptr;
    QAction* m_countPractice = nullptr;
    QString m_folder;
};
