// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reportcharts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCoreApplication>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace ReportCharts {

namespace {

void axes(QChart* chart, QAbstractBarSeries* series, const QStringList& categories, double top, const QString& across,
          const QString& up)
{
    auto* x = new QBarCategoryAxis;
    x->append(categories);
    x->setTitleText(across);
    // Qt cuts a turned label to the width of its category; the charts give each the room it needs.
    x->setTruncateLabels(false);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto* y = new QValueAxis;
    // Whole steps, at most five of them: a count of runs has no fractions, and a small chart
    // has room for six labels up its side.
    const double step = top <= 5 ? 1 : std::ceil(top / 5);
    y->setRange(0, step * std::ceil(top / step));
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickAnchor(0);
    y->setTickInterval(step);
    y->setLabelFormat(QStringLiteral("%d"));
    y->setTitleText(up);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
}

} // namespace

QChart* grades(const QStringList& gradesOfRuns)
{
    const QStringList letters{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                              QStringLiteral("F")};
    auto* set = new QBarSet(QCoreApplication::translate("ReportCharts", "Runs"));
    int most = 0;
    for (const QString& letter : letters) {
        const int n = int(gradesOfRuns.count(letter));
        *set << n;
        most = std::max(most, n);
    }
    auto* series = new QBarSeries;
    series->append(set);
    auto* chart = new QChart;
    chart->setTitle(QCoreApplication::translate("ReportCharts", "Grades"));
    chart->addSeries(series);
    chart->legend()->hide();
    axes(chart, series, letters, std::max(most, 1), QCoreApplication::translate("ReportCharts", "Grade"),
         QCoreApplication::translate("ReportCharts", "Finished runs"));
    return chart;
}

QChart* scores(const std::vector<int>& percentsOfRuns)
{
    std::vector<int> counts(10, 0);
    for (int p : percentsOfRuns)
        ++counts[size_t(std::clamp(p / 10, 0, 9))]; // 100 % with the nineties
    auto* set = new QBarSet(QCoreApplication::translate("ReportCharts", "Runs"));
    set->setColor(QColor(0x40, 0x70, 0xb0));
    QStringList steps;
    for (int s = 0; s < 10; ++s) {
        *set << counts[size_t(s)];
        steps << QStringLiteral("%1\u2013%2").arg(s * 10).arg(s == 9 ? 100 : s * 10 + 9);
    }
    auto* series = new QBarSeries;
    series->setBarWidth(0.95);
    series->append(set);
    auto* chart = new QChart;
    chart->setTitle(QCoreApplication::translate("ReportCharts", "Scores"));
    chart->addSeries(series);
    chart->legend()->hide();
    axes(chart, series, steps, std::max(*std::max_element(counts.begin(), counts.end()), 1),
         QCoreApplication::translate("ReportCharts", "Per cent right"),
         QCoreApplication::translate("ReportCharts", "Finished runs"));
    // Ten steps' labels stand whole side by side only on a wide chart.
    static_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).front())->setLabelsAngle(-90);
    return chart;
}

QChart* facility(const std::vector<Results::Statistics::Question>& items)
{
    // One set per band, so that each bar stands in its band's colour.
    auto* hard = new QBarSet(QCoreApplication::translate("ReportCharts", "under 30 %"));
    auto* middle = new QBarSet(QCoreApplication::translate("ReportCharts", "30 % to 90 %"));
    auto* easy = new QBarSet(QCoreApplication::translate("ReportCharts", "over 90 %"));
    hard->setColor(QColor(0xc0, 0x30, 0x30));
    middle->setColor(QColor(0x40, 0x70, 0xb0));
    easy->setColor(QColor(0x30, 0xa0, 0x40));
    QStringList records;
    for (const auto& q : items) {
        const double f = q.facility.value_or(0);
        *hard << (f < HardBelow ? f : 0);
        *middle << (f >= HardBelow && f <= EasyAbove ? f : 0);
        *easy << (f > EasyAbove ? f : 0);
        records << QString::number(q.record);
    }
    auto* series = new QStackedBarSeries;
    series->append({hard, middle, easy});
    auto* chart = new QChart;
    chart->setTitle(
        QCoreApplication::translate("ReportCharts", "Facility index by record (per cent right at the first pick)"));
    chart->addSeries(series);
    // Beside the plot, the bands' legend leaves the height to the record numbers.
    chart->legend()->setAlignment(Qt::AlignRight);
    axes(chart, series, records, 100, QCoreApplication::translate("ReportCharts", "Record"),
         QCoreApplication::translate("ReportCharts", "Facility %"));
    // Two digits stand side by side in a question's room; longer record numbers are turned
    // upright, where they need the width of a line, not of their digits.
    int highest = 0;
    for (const auto& q : items)
        highest = std::max(highest, q.record);
    if (highest >= 100)
        static_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).front())->setLabelsAngle(-90);
    return chart;
}

} // namespace ReportCharts
