// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The results window's tables below the runs, and what its menus do.
#include "resultswindow.h"

#include "dialogs.h"
#include "exportfile.h"
#include "filesystem.h"
#include "printer.h"
#include "questiontexts.h"
#include "runsfilter.h"
#include "runstable.h"
#include "statistics.h"

#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>

#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// Makes a cell that can be selected but not edited. A valid sort value is stored under DisplayRole
// and so replaces the text: cell(QString(), 12) shows 12 and is compared as the number 12, so that
// 9 comes before 12. Without one, the cell shows its text and sorts by it.
QTableWidgetItem* cell(const QString& text, const QVariant& sort = {})
{
    auto* item = new QTableWidgetItem(text);
    if (sort.isValid())
        item->setData(Qt::DisplayRole, sort);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

// A figure sorts as a number, not as its text; one that is not defined sorts below every number.
class FigureItem : public QTableWidgetItem
{
public:
    // Text and sort value are kept apart: the text is the formatted figure, while m_value keeps
    // the number unrounded. A missing value is stored as -1e9, far below any percentage or
    // discrimination, so undefined figures gather at one end of a sorted column.
    explicit FigureItem(const std::optional<double>& value)
        : QTableWidgetItem(Results::Csv::figure(value, 1)), m_value(value.value_or(-1e9))
    {
        setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // The table compares items through this operator. The cast fails for a plain cell, which has
    // no m_value, and the comparison then falls back to the base class.
    bool operator<(const QTableWidgetItem& other) const override
    {
        const auto* figure = dynamic_cast<const FigureItem*>(&other);
        return figure ? m_value < figure->m_value : QTableWidgetItem::operator<(other);
    }

private:
    double m_value;
};

QTableWidgetItem* figureCell(const std::optional<double>& value)
{
    return new FigureItem(value);
}

} // namespace

void ResultsWindow::showItems(const std::vector<Results::Statistics::Question>& items)
{
    // Sorting stays off while the rows are filled. With it on, setting an item in the sorted
    // column could move the row at once, and the remaining setItem calls for r would land in
    // another row.
    m_items->setSortingEnabled(false);
    // This deletes the old items and the header labels as well, so the labels are set again on
    // each call.
    m_items->clear();
    m_items->setColumnCount(6);
    m_items->setHorizontalHeaderLabels({tr("Record"), tr("Asked"), tr("Facility %"), tr("Discrimination"),
                                        tr("Wrong answer picked first most"), tr("No pick")});
    m_items->setRowCount(int(items.size()));
    for (int r = 0; r < int(items.size()); ++r) {
        const auto& q = items[size_t(r)];
        auto* record = cell(QString(), q.record);
        // The record number travels with the row, so showQuestion finds the right question after
        // the user has sorted the table and row r no longer matches items[r].
        record->setData(Qt::UserRole, q.record);
        m_items->setItem(r, 0, record);
        m_items->setItem(r, 1, cell(QString(), q.asked));
        m_items->setItem(r, 2, figureCell(q.facility));
        m_items->setItem(r, 3, figureCell(q.discrimination));
        //: The wrong answer picked first most often, and how often.
        const QString wrong = tr("answer %1 (%n time(s))", nullptr, int(q.commonWrongCount)).arg(q.commonWrong);
        // A commonWrong of 0 means there is no such answer and gives a dash. Answer 3 picked 5
        // times gives "answer 3" followed by the count of 5.
        m_items->setItem(r, 4, cell(q.commonWrong ? wrong : QStringLiteral("\u2013")));
        m_items->setItem(r, 5, cell(QString(), q.notPicked));
    }
    // Turning sorting back on also sorts the filled rows by the column the header currently marks.
    m_items->setSortingEnabled(true);
    m_items->resizeColumnsToContents();
}

// The figures come from two sources: the summary is computed from the runs handed in, while the
// early and unfinished ones are counted here from v.runs, whose entries are indexes into
// m_collected.runs.
void ResultsWindow::showStatistics(const Results::TestVersion& v,
                                   const std::vector<Results::Statistics::RunAnswers>& runs)
{
    const Results::Statistics::Summary s = Results::Statistics::summary(runs, v.questions);
    int left = 0;
    int notFinished = 0;
    for (int i : v.runs) {
        // Each comparison adds 0 or 1, so a run with any other status changes neither count.
        left += m_collected.runs[size_t(i)].status == Results::Run::Status::Left;
        notFinished += m_collected.runs[size_t(i)].status == Results::Run::Status::NotFinished;
    }
    // Only the name is escaped here; the value goes into the HTML as it is. The values passed
    // below are formatted numbers, and a row that shows text from a record would have to escape it
    // first.
    const auto row = [](const QString& name, const QString& value) {
        return QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td></tr>").arg(name.toHtmlEscaped(), value);
    };
    QString html = QStringLiteral("<h3>%1</h3><p>%2</p><table cellspacing=\"6\">")
                       .arg(v.title.toHtmlEscaped(), tr("Version %1 of %2, %n question(s)", nullptr, int(v.questions))
                                                         .arg(v.digest.toHtmlEscaped(), v.file.toHtmlEscaped()));
    // The rows are kept in a member because report() prints the same list for the Statistics and
    // Charts views; the page and the printed report thus show the same figures.
    m_statisticsRows = {
        {tr("Finished runs"), QString::number(s.runs)},
        {tr("Runs left early"), QString::number(left)},
        {tr("Runs not finished"), QString::number(notFinished)},
        {tr("Mean per cent"), Results::Csv::figure(s.mean, 1)},
        {tr("Median per cent"), Results::Csv::figure(s.median, 1)},
        {tr("Standard deviation"), Results::Csv::figure(s.deviation, 1)},
        {tr("KR-20 (over the %n run(s) that asked every question)", nullptr, int(s.completeRuns)),
         Results::Csv::figure(s.kr20, 2)},
    };
    for (const auto& [name, value] : m_statisticsRows)
        html += row(name, value);
    html += QStringLiteral("</table>");
    // This count belongs to the whole folder, not to the version shown, and a count of zero adds
    // no paragraph.
    if (m_collected.unpaired)
        html += tr("<p>Records that belong to no run, or end a run a second time, left out: %1.</p>")
                    .arg(m_collected.unpaired);
    // Every text in it that a record brought is escaped: a learner writes the records.
    m_statistics->setTextFormat(Qt::RichText);
    m_statistics->setText(html);
}

// Lists every file of the folder, whichever test is selected. The checks on a file are
// independent, so one file can collect several remarks, which are joined with semicolons; a file
// with none is shown as read.
void ResultsWindow::showFiles()
{
    const auto& files = m_collected.folder.files;
    m_fileTable->clear();
    m_fileTable->setColumnCount(4);
    m_fileTable->setHorizontalHeaderLabels({tr("File"), tr("Owner"), tr("Full name"), tr("State")});
    m_fileTable->setRowCount(int(files.size()));
    int noted = 0;
    // The notes are matched to the files by position: notes[r] belongs to files[r].
    const std::vector<QStringList> notes = Results::recordNotes(m_collected);
    for (int r = 0; r < int(files.size()); ++r) {
        const Results::FileReport& f = files[size_t(r)];
        QStringList state;
        if (!f.readable)
            state << tr("unreadable: %1").arg(f.problem);
        if (!f.nameMatchesOwner)
            state << tr("owned by %1, not by the account its name says").arg(f.owner);
        // The mode is printed in octal, padded with zeros to four digits, to compare with 0640: a
        // value of 420 appears as 0644.
        if (!f.modeAsWritten)
            state << tr("mode %1, not 0640: changed by somebody").arg(f.mode, 4, 8, QChar(u'0'));
        if (!f.sameAs.isEmpty())
            state << tr("the same file as %1: its runs are read once, there").arg(f.sameAs);
        // A file over the budget gets one of two remarks: nothing was read of it, or its first
        // part was. The size is given in units of 1024 * 1024 bytes, so 5242880 bytes appear as 5
        // MB.
        if (f.overBudget && f.bytesRead == 0)
            state << tr("not read: the 1 GiB read of a folder, shared out by owner, is spent on its owner's other "
                        "files");
        else if (f.overBudget)
            state << tr("read only in part, its first %1 MB: the 1 GiB read of a folder, shared out by owner, is spent")
                         .arg(f.bytesRead / (1024 * 1024));
        if (f.cutAtCap)
            state << tr("larger than 64 MB: only its first 64 MB read");
        if (f.damaged)
            state << tr("lines that are no record: %1").arg(f.damaged);
        if (f.laterVersion)
            state << tr("records of a later version left out: %1").arg(f.laterVersion);
        state << notes[size_t(r)];
        m_fileTable->setItem(r, 0, cell(f.name));
        m_fileTable->setItem(r, 1, cell(f.owner.isEmpty() ? tr("unknown") : f.owner));
        m_fileTable->setItem(r, 2, cell(f.ownerFullName));
        m_fileTable->setItem(r, 3, cell(state.isEmpty() ? tr("read") : state.join(QStringLiteral("; "))));
        // This counts files, not remarks: a file with three remarks adds 1.
        noted += !state.isEmpty();
    }
    //: In the status bar; a click shows the Files tab.
    m_fileProblems->setText(tr("%n file(s) damaged, unreadable or not as written: see Files", nullptr, noted));
    // The status bar button appears only when at least one file has a remark.
    m_fileProblems->setVisible(noted > 0);
    m_fileTable->resizeColumnsToContents();
    m_fileTable->horizontalHeader()->setStretchLastSection(true);
}

// Needs a test shown and a filled row; a row outside the table has no item and is ignored.
void ResultsWindow::showQuestion(int row)
{
    if (m_current < 0 || !m_items->item(row, 0))
        return;
    const Results::TestVersion& v = m_collected.tests[size_t(m_current)];
    const int record = m_items->item(row, 0)->data(Qt::UserRole).toInt();
    const QuestionTexts::Shown shown = QuestionTexts::of(m_files, v.file, v.digest, record, m_codePage);
    // The text is shown whether or not the question was found; found only chooses the icon.
    m_dialogs.message(this, shown.text, tr("Record %1 of %2").arg(record).arg(v.title), MsgButtons::Ok,
                      shown.found ? MsgIcon::Information : MsgIcon::Exclamation);
}

void ResultsWindow::chooseFolder()
{
    // The Open dialog picks files: any results file stands for its folder.
    FileDialogRequest request;
    request.title = tr("Open folder: choose one of its results files");
    request.filter = tr("Results files|*.jsonl");
    // The dialog starts in the folder now open. A cancelled dialog returns an empty path and
    // leaves the window as it was.
    request.initialFolder = m_collected.folder.folder;
    const QString chosen = m_dialogs.openFile(this, request);
    if (!chosen.isEmpty())
        openFolder(QFileInfo(chosen).absolutePath());
}

// For example, " ../Unit 1: a/b " is trimmed, its slashes and colon become underscores, and the
// two leading dots are dropped, leaving "_Unit 1_ a_b". The result can be empty, as for "...".
QString ResultsWindow::fileNameOf(const QString& text)
{
    QString name;
    // Trimming comes first, so a line break at either end disappears instead of becoming an
    // underscore. Unprintable characters inside the text do become underscores.
    for (const QChar c : text.trimmed())
        name += c.isPrint() && !QStringLiteral("/\\:*?\"<>|").contains(c) ? c : u'_';
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    return name.trimmed();
}

// Reads the menu's check marks at the moment of an export, so a changed choice applies from the
// next export on.
Results::Csv::Format ResultsWindow::csvFormat() const
{
    Results::Csv::Format f;
    f.byteOrderMark = m_byteOrderMark->isChecked();
    f.separator = m_semicolons->isChecked() ? u';' : u',';
    return f;
}

QString ResultsWindow::savePath(const QString& title, const QString& filter, const QString& suffix, const QString& kind)
{
    FileDialogRequest request;
    request.title = title;
    request.filter = filter;
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The system may name no documents folder, or one that does not exist; the home folder is used
    // then.
    if (documents.isEmpty() || !QFileInfo(documents).isDir())
        documents = QDir::homePath();
    // With no test shown, or one without a title, the suggested name starts with the word for
    // results instead.
    QString test = m_current >= 0 ? m_collected.tests[size_t(m_current)].title : QString();
    //: A file name suggested in the Save dialog: the test's title, the kind of export, the date.
    QString name =
        fileNameOf(tr("%1 - %2 - %3")
                       .arg(test.isEmpty() ? tr("results") : test, kind, QDate::currentDate().toString(Qt::ISODate)));
    // The field carries both the folder and the suggested name. The name has been through
    // fileNameOf, so a title such as "Unit 1/2" becomes "Unit 1_2" and cannot point into a
    // subfolder.
    request.initialFolder = QDir(documents).filePath(name + u'.' + suffix);
    request.mode = FileDialogRequest::Mode::Save;
    QString path = m_dialogs.openFile(this, request);
    // "marks" becomes "marks.csv" for a CSV export, while "marks.txt" keeps the ending the user
    // typed.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += u'.' + suffix;
    return path;
}

void ResultsWindow::save(const QString& title, const QByteArray& csv, const QString& kind)
{
    const QString path = savePath(title, tr("CSV files|*.csv"), QStringLiteral("csv"), kind);
    if (path.isEmpty())
        return;
    // Zero means success; any other value is an error code, which fileErrorText turns into the
    // reason shown.
    if (const int err = Results::writeExport(m_files, path, csv, m_collected.folder.folder))
        m_dialogs.message(this, tr("%1 could not be written: %2").arg(path, fileErrorText(err)), title, MsgButtons::Ok,
                          MsgIcon::Exclamation);
}

void ResultsWindow::exportRuns()
{
    if (m_current < 0)
        return;
    // The export takes all runs of the version shown; the date and learner filter of the Runs tab
    // does not narrow it.
    save(tr("Export runs"), Results::Csv::runs(m_collected, m_collected.tests[size_t(m_current)].runs, csvFormat()),
         tr("runs"));
}

void ResultsWindow::exportItems()
{
    // The braces make a list of one version, so the analysis covers only the test shown.
    if (m_current >= 0)
        save(tr("Export item analysis"), Results::Csv::items(m_collected, {m_current}, csvFormat()),
             tr("item analysis"));
}

void ResultsWindow::exportGradebook(Results::Csv::Choice choice)
{
    if (m_current < 0)
        return;
    // A test edited between runs is still one column: the gradebook goes by title.
    const std::vector<int> runs = Results::runsOfTitle(m_collected, m_collected.tests[size_t(m_current)].title);
    // The menu's check mark decides whether learners are identified by certificate name or by
    // account.
    const auto identity =
        m_byCertificate->isChecked() ? Results::Csv::Identity::CertificateName : Results::Csv::Identity::Account;
    const Results::Csv::Gradebook g = Results::Csv::gradebook(m_collected, runs, choice, identity, csvFormat());
    save(tr("Export gradebook"), g.csv, tr("gradebook"));
}

// The cast relies on the tabs standing in the order of View; report() casts the tab index back the
// same way, so the two orders must change together.
void ResultsWindow::showView(View view)
{
    m_tabs->setCurrentIndex(int(view));
}

// Builds the heading first, then the filter line and table of the tab now open. It reads the
// widgets as they stand, so the result follows the current sorting and filter.
PrintedReport::Content ResultsWindow::report() const
{
    PrintedReport::Content c;
    c.made = QDateTime::currentDateTime();
    const View view = View(m_tabs->currentIndex());
    // The ampersand marks the keyboard shortcut in a tab's label and is removed for print.
    const QString viewName = m_tabs->tabText(m_tabs->currentIndex()).remove(u'&');
    // The Files view is tested first because it describes the folder and needs no test.
    if (view == View::Files) {
        c.title = tr("Files of %1").arg(QDir::toNativeSeparators(m_collected.folder.folder));
    } else if (m_current >= 0) {
        const Results::TestVersion& v = m_collected.tests[size_t(m_current)];
        c.title = (v.title.isEmpty() ? tr("(no title)") : v.title) + QStringLiteral(" - ") + viewName;
        c.subtitle = tr("Version %1 of %2, %n question(s)", nullptr, int(v.questions))
                         .arg(v.digest, QDir::toNativeSeparators(v.file));
    } else {
        c.title = tr("No runs recorded yet in %1").arg(QDir::toNativeSeparators(m_collected.folder.folder));
    }
    PrintedReport::Table& t = c.table;
    // Copies the header and every row as displayed text, in the model's own order. The second
    // argument lists the columns to align right.
    auto fromModel = [&t](const QAbstractItemModel& model, const std::vector<int>& right) {
        for (int col = 0; col < model.columnCount(); ++col)
            t.header << model.headerData(col, Qt::Horizontal).toString();
        t.rightAligned.assign(size_t(model.columnCount()), false);
        // A column number beyond the model is skipped, so it cannot write past the end of
        // rightAligned.
        for (int col : right)
            if (col < model.columnCount())
                t.rightAligned[size_t(col)] = true;
        t.rows.reserve(size_t(model.rowCount()));
        for (int r = 0; r < model.rowCount(); ++r) {
            QStringList cells;
            for (int col = 0; col < model.columnCount(); ++col)
                cells << model.index(r, col).data().toString();
            t.rows.push_back(std::move(cells));
        }
    };
    switch (view) {
    case View::Runs: {
        const QString from = QLocale().toString(m_from->date(), QLocale::ShortFormat);
        const QString to = QLocale().toString(m_to->date(), QLocale::ShortFormat);
        const QString learner = m_learner->text().trimmed();
        //: The filter in force, above a printed list of runs.
        c.filter = tr("Runs from %1 to %2, learner %3: %4 of %5 shown")
                       .arg(from, to, learner.isEmpty() ? tr("any") : u'"' + learner + u'"')
                       .arg(m_runFilter->rowCount())
                       .arg(m_runModel->rowCount());
        // The rows come from the filter model, not from m_runModel, so the printed list holds just
        // the runs that pass the filter, in the order shown on screen.
        fromModel(*m_runFilter,
                  {RunsTable::column(Results::RunColumn::Questions), RunsTable::column(Results::RunColumn::Percent),
                   RunsTable::column(Results::RunColumn::Time)});
        break;
    }
    case View::Items:
        c.filter = tr("Over every finished run of this version");
        // Column 4, the wrong answer picked most, is text and stays left-aligned; the other five
        // hold numbers.
        fromModel(*m_items->model(), {0, 1, 2, 3, 5});
        break;
    case View::Statistics:
    case View::Charts:
        c.filter = tr("Over every finished run of this version");
        t.header = QStringList{tr("Figure"), tr("Value")};
        t.rightAligned = {false, true};
        // Without a test the table keeps only its header, whatever m_statisticsRows still holds
        // from before.
        if (m_current >= 0)
            for (const auto& [name, value] : m_statisticsRows)
                t.rows.push_back({name, value});
        break;
    case View::Files:
        fromModel(*m_fileTable->model(), {});
        break;
    }
    return c;
}

bool ResultsWindow::writeReport(const QString& path, QString* error)
{
    const QByteArray pdf = PrintedReport::pdf(report());
    // An empty PDF is reported as an input/output error and nothing is written, so an existing
    // file at the path is left alone.
    const int err = pdf.isEmpty() ? EIO : m_files.replaceSmallFile(path, pdf, ReplaceRule::UserFile);
    // The reason is set only on failure, and a caller that does not want it may pass null.
    if (err && error)
        *error = fileErrorText(err);
    return err == 0;
}

void ResultsWindow::printReport()
{
    if (!m_printer)
        return;
    // The report is built once, so the print job's title and the pages come from the same content.
    const PrintedReport::Content content = report();
    QString error;
    if (!m_printer->printPdf(PrintedReport::pdf(content), content.title, &error))
        m_dialogs.message(this, tr("The page could not be printed: %1").arg(error), tr("Print"), MsgButtons::Ok,
                          MsgIcon::Exclamation);
}

void ResultsWindow::saveReportAsPdf()
{
    const QString title = tr("Save the page shown as PDF");
    // The tab's name serves as the kind of export in the suggested file name, so reports of
    // different views get different names.
    const QString view = m_tabs->tabText(m_tabs->currentIndex()).remove(u'&');
    const QString path = savePath(title, tr("PDF files|*.pdf"), QStringLiteral("pdf"), view);
    if (path.isEmpty())
        return;
    QString error;
    // The report is built only after a path has been chosen; cancelling the dialog costs no
    // rendering.
    if (!writeReport(path, &error))
        m_dialogs.message(this, tr("%1 could not be written: %2").arg(path, error), title, MsgButtons::Ok,
                          MsgIcon::Exclamation);
}
