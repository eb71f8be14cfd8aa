// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "csvexport.h"

#include "runcells.h"
#include "statistics.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace Results::Csv {

namespace {

// Turns collected runs into three CSV exports, each built as one string and encoded at the end by
// bytesOf. Joining does no quoting, so a text cell that may hold a separator has to go through
// text() first, while numbers go in as they are. The item analysis and the gradebook count
// finished runs only; the list of runs takes every run it is given.
QString line(const QStringList& cells, const Format& format)
{
    return cells.join(format.separator) + QStringLiteral("\r\n");
}

// The mark has to be the first three bytes of the file, so it is put before the whole text here
// and not in line().
QByteArray bytesOf(const QString& csv, const Format& format)
{
    return (format.byteOrderMark ? QByteArrayLiteral("\xEF\xBB\xBF") : QByteArray()) + csv.toUtf8();
}

// Blanks a spreadsheet may trim or not show before a formula: spaces and line breaks of any
// script, and the invisible format characters (zero-width spaces and joiners, the byte order
// mark, direction marks).
bool isBlank(QChar c)
{
    return c.isSpace() || c.category() == QChar::Other_Format || c == u'\u180E';
}

QString number(qint64 n)
{
    return QString::number(n);
}

// Runs that were left early are passed over, so that questions their learners never reached do not
// weigh on the item figures.
std::vector<Statistics::RunAnswers> finishedAnswers(const Collected& c, const TestVersion& v)
{
    std::vector<Statistics::RunAnswers> out;
    for (int i : v.runs)
        if (c.runs[size_t(i)].finished())
            out.emplace_back(c.runs[size_t(i)].asked);
    return out;
}

} // namespace

bool startsFormula(const QString& value)
{
    // Folded first: a full-width or small form folds to the sign a spreadsheet acts on.
    const QString folded = value.normalized(QString::NormalizationForm_KC);
    for (const QChar c : folded) {
        if (isBlank(c))
            continue;
        // The first character that is not blank decides: "  =A1" is taken for a formula, "a=1" is
        // not.
        return c == u'=' || c == u'+' || c == u'-' || c == u'@';
    }
    // Empty text and text of blanks alone end here.
    return false;
}

QString text(const QString& value)
{
    // The apostrophe goes in before the quoting, so that it lands inside the quotes: =1,"a"
    // becomes "'=1,""a""".
    QString v = value;
    if (startsFormula(v))
        v.prepend(u'\'');
    // The replacement changes v while the loop runs over it, which holds only because the function
    // returns in the same statement.
    for (const QChar c : v)
        if (c == u',' || c == u';' || c == u'\t' || c == u'"' || c == u'\n' || c == u'\r')
            return u'"' + v.replace(u'"', QStringLiteral("\"\"")) + u'"';
    return v;
}

QString figure(const std::optional<double>& value, int decimals)
{
    if (!value)
        return QStringLiteral("\u2013");
    // Never "-0.0".
    const double shown = std::abs(*value) < 0.5 * std::pow(10.0, -decimals) ? 0.0 : *value;
    // With one decimal the limit above is 0.05: -0.04 prints as "0.0", while -0.06 still prints as
    // "-0.1".
    return QString::number(shown, 'f', decimals);
}

QString shortDigest(const QString& digest)
{
    return digest.left(8);
}

QByteArray runs(const Collected& c, const std::vector<int>& which, const Format& format)
{
    // Header and rows both walk this one list, so a column added or moved here changes both
    // together.
    static constexpr RunColumn columns[] = {
        RunColumn::Account, RunColumn::FullName,    RunColumn::Test,  RunColumn::Version, RunColumn::Started,
        RunColumn::State,   RunColumn::Questions,   RunColumn::Right, RunColumn::Percent, RunColumn::Grade,
        RunColumn::Time,    RunColumn::Certificate, RunColumn::Host,  RunColumn::File,    RunColumn::FileNote};
    const RunCells cells(c, QLocale::c(), RunCells::Reader::File);
    QStringList header;
    for (RunColumn column : columns)
        header << cells.header(column);
    QString out = line(header, format);
    QStringList row;
    for (int i : which) {
        row.clear();
        for (RunColumn column : columns) {
            const QString cell = cells.text(i, column);
            // Figures bypass text(), which would put an apostrophe before a negative number and
            // make it text to a spreadsheet.
            row << (RunCells::isFigure(column) || cell.isEmpty() ? cell : text(cell));
        }
        out += line(row, format);
    }
    return bytesOf(out, format);
}

QByteArray items(const Collected& c, const std::vector<int>& versions, const Format& format)
{
    QString out = line({"test", "version", "record", "asked", "right first", "facility", "discrimination",
                        "wrong answer picked first most", "times", "no pick"},
                       format);
    for (int v : versions) {
        const TestVersion& t = c.tests[size_t(v)];
        for (const Statistics::Question& q : Statistics::items(finishedAnswers(c, t))) {
            // The digest is written whole, so versions that share a title stay apart. A
            // commonWrong of 0 stands for no such answer and prints as a dash.
            out += line({text(t.title), text(t.digest), number(q.record), number(q.asked), number(q.right),
                         figure(q.facility, 1), figure(q.discrimination, 1),
                         q.commonWrong ? number(q.commonWrong) : QStringLiteral("\u2013"), number(q.commonWrongCount),
                         number(q.notPicked)},
                        format);
        }
    }
    return bytesOf(out, format);
}

Gradebook gradebook(const Collected& c, const std::vector<int>& which, Choice choice, Identity identity,
                    const Format& format)
{
    Gradebook g;
    QStringList titles;
    // Titles are gathered before names are looked at, so a test whose runs are all left out for
    // want of a certificate name still gets its column, with empty cells.
    for (int i : which)
        if (c.runs[size_t(i)].finished() && !titles.contains(c.runs[size_t(i)].test.title))
            titles << c.runs[size_t(i)].test.title;
    std::sort(titles.begin(), titles.end(),
              [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; });
    std::vector<int> ordered = which;
    // The indexes may come in any order, and First and Last depend on start order: 7, 2, 5 becomes
    // 2, 5, 7, so First takes run 2 and Last takes run 7.
    std::sort(ordered.begin(), ordered.end());
    struct Learner
    {
        QString account;
        QString name;
        std::map<QString, int> percent; // by title
    };
    // The map also orders the rows, by account and then by name.
    std::map<std::pair<QString, QString>, Learner> learners;
    // c.runs is in start order, so the first run met is the first taken.
    for (int i : ordered) {
        const Run& r = c.runs[size_t(i)];
        if (!r.finished())
            continue;
        QString name = r.fullName;
        if (identity == Identity::CertificateName) {
            if (r.certificateNames.isEmpty()) {
                // This counts runs, not learners: one account with three such runs adds 3.
                ++g.withoutName;
                continue;
            }
            // Where several certificate names are recorded, the last one counts.
            name = r.certificateNames.back();
        }
        // By account the name stays out of the key, so a full name changed between two runs does
        // not split a learner into two rows; the row shows the name of the latest run.
        const auto key =
            identity == Identity::Account ? std::make_pair(r.account, QString()) : std::make_pair(r.account, name);
        Learner& l = learners[key];
        l.account = r.account;
        l.name = name;
        const auto it = l.percent.find(r.test.title);
        // For runs of 60, 80 and 70 per cent in that order, First keeps 60, Last ends at 70 and
        // Best at 80.
        if (it == l.percent.end())
            l.percent.emplace(r.test.title, r.percent);
        else if (choice == Choice::Last || (choice == Choice::Best && r.percent > it->second))
            it->second = r.percent;
    }
    QStringList header{QStringLiteral("username"), QStringLiteral("full name")};
    for (const QString& t : titles)
        header << text(t);
    QString out = line(header, format);
    for (const auto& [key, l] : learners) {
        QStringList cells{text(l.account), text(l.name)};
        for (const QString& t : titles) {
            const auto it = l.percent.find(t);
            // A test not taken leaves the cell empty, which keeps it apart from a result of 0.
            cells << (it == l.percent.end() ? QString() : number(it->second));
        }
        out += line(cells, format);
    }
    g.csv = bytesOf(out, format);
    return g;
}

} // namespace Results::Csv
