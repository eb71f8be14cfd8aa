// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reportcommand.h"

#include "dialogs.h"
#include "digest.h"
#include "resultswindow.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace ReportCommand {

namespace {

QString tr(const char* text)
{
    // The context is fixed here, so each message of this file is looked up under "ReportCommand".
    return QCoreApplication::translate("ReportCommand", text);
}

// What the window would show in a message box goes to standard error.
class ErrorDialogs : public Dialogs
{
public:
    explicit ErrorDialogs(QTextStream& err) : m_err(err) {}
    // Nobody is there to answer, so each message is answered Ok at once and the window title given
    // with it is dropped. A warning that openFolder() gives about a folder it can still read is
    // printed this way and does not stop the report.
    MsgAnswer message(QWidget*, const QString& text, const QString&, MsgButtons, MsgIcon) override
    {
        m_err << "quorrel-results: " << text << '\n';
        return MsgAnswer::Ok;
    }
    QString input(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString openFile(QWidget*, const FileDialogRequest&) override { return {}; }

private:
    // Held by reference: the stream must outlive this object.
    QTextStream& m_err;
};

// Returns the Usage status itself, so that a caller can print and leave in one statement.
int usageError(QTextStream& err, const QString& message)
{
    err << "quorrel-results: " << message << '\n'
        << tr("Usage: quorrel-results --report FOLDER [--test FILE] [--view runs|items|statistics] -o REPORT.pdf")
        << '\n';
    return Usage;
}

} // namespace

bool asked(const QStringList& args)
{
    for (const QString& a : args) {
        // After a bare "--" nothing is an option any more, so a later "--report" is an ordinary
        // argument.
        if (a == u"--")
            return false;
        // A "--report" without its folder counts too: run() then reports the missing value.
        if (a == u"--report" || a.startsWith(u"--report="))
            return true;
    }
    return false;
}

// Mistakes in the command line are found first and return Usage before any file is read; what
// fails later returns Failed.
int run(const QStringList& args, QTextStream& err, FileSystem& files, Results::AccountDirectory& accounts,
        CodePage codePage)
{
    QCommandLineParser parser;
    const QCommandLineOption report(QStringLiteral("report"), QString(), QStringLiteral("folder"));
    const QCommandLineOption test(QStringLiteral("test"), QString(), QStringLiteral("file"));
    const QCommandLineOption view(QStringLiteral("view"), QString(), QStringLiteral("view"));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")}, QString(), QStringLiteral("file"));
    parser.addOptions({report, test, view, output});
    // The parser skips its first entry as the program's name, which args lacks; without one put in
    // front, the first real argument would be lost. parse() hands errors back, where process()
    // would end the program.
    if (!parser.parse(QStringList{QStringLiteral("quorrel-results")} + args)) {
        QString text = parser.errorText();
        if (text.endsWith(u'.'))
            text.chop(1);
        return usageError(err, text);
    }
    // value() would quietly take the last of several. The long name stands last in names(), so "-o
    // a.pdf -o b.pdf" is reported as "--output is given twice".
    for (const QCommandLineOption* o : {&report, &test, &view, &output})
        if (parser.values(*o).size() > 1)
            return usageError(err, tr("--%1 is given twice").arg(o->names().back()));
    if (!parser.positionalArguments().isEmpty())
        return usageError(err, tr("the folder goes after --report"));
    if (!parser.isSet(output) || parser.value(output).isEmpty())
        return usageError(err, tr("give the report's file with -o"));
    ResultsWindow::View shown = ResultsWindow::View::Runs;
    if (parser.isSet(view)) {
        const QString v = parser.value(view);
        if (v == u"items")
            shown = ResultsWindow::View::Items;
        else if (v == u"statistics")
            shown = ResultsWindow::View::Statistics;
        else if (v != u"runs")
            return usageError(err, tr("--view %1: give runs, items or statistics").arg(v));
    }

    // The test's own bytes say which version of it is meant.
    QString digest;
    if (parser.isSet(test)) {
        const QString path = parser.value(test);
        QString problem;
        digest = Results::Digest::ofTestFile(files, path, problem);
        // An empty digest counts as failure here, so further down a digest that is not empty means
        // that --test was given and read.
        if (digest.isEmpty()) {
            err << "quorrel-results: " << path << ": " << problem << '\n';
            return Failed;
        }
    }

    // Declared before the window, which keeps a reference to it, and so destroyed after it.
    ErrorDialogs dialogs(err);
    ResultsWindow window(dialogs, files, accounts, codePage);
    const QString folder = parser.value(report);
    // openFolder() has already reported its failure through dialogs. A folder that does not exist
    // yet is no failure: it opens with no tests.
    if (!window.openFolder(folder))
        return Failed;
    const auto& tests = window.collected().tests;
    // -1 makes showTest() show that no runs are recorded.
    int chosen = tests.empty() ? -1 : 0;
    if (!digest.isEmpty()) {
        chosen = -1;
        for (size_t v = 0; v < tests.size() && chosen < 0; ++v)
            if (tests[v].digest == digest)
                chosen = int(v);
        if (chosen < 0) {
            err << "quorrel-results: " << parser.value(test) << ": "
                << tr("no run of this test as it is now is recorded (an edited test is a new version)") << '\n';
            return Failed;
        }
    } else if (tests.size() > 1) {
        // Only a note: the report is still written and the status stays Done.
        err << "quorrel-results: "
            << tr("%1 tests are recorded; the report is of the first, %2 (--test chooses another)")
                   .arg(tests.size())
                   .arg(tests.front().title)
            << '\n';
    }
    // Opening the folder has already selected the first test; this puts the chosen one in its
    // place before the report is written.
    window.showTest(chosen);
    window.showView(shown);
    const QString target = parser.value(output);
    QString error;
    if (!window.writeReport(target, &error)) {
        err << "quorrel-results: " << target << ": " << tr("cannot be written: %1").arg(error) << '\n';
        return Failed;
    }
    // Success is told on the same stream as errors, so only the returned status tells them apart.
    err << folder << ": " << tr("report written to %1").arg(target) << '\n';
    return Done;
}

} // namespace ReportCommand
