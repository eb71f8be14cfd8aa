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

#include <cmath>

namespace ReportCharts {

namespace {

// Builds two bar charts, one of grades and one of facility, from figures already worked out. Both
// functions fill their bar sets, add the series to a new chart and then call axes, which needs
// that order because a series can only be attached to an axis once both belong to the chart. The
// caller takes over the chart returned.
void axes(QChart* chart, QAbstractBarSeries* series, const QStringList& categories, double top)
{
    auto* x = new QBarCategoryAxis;
    x->append(categories);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto* y = new QValueAxis;
    // Whole steps: a count of runs has no fractions.
    y->setRange(0, top);
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickAnchor(0);
    // Up to 10 the steps are 1. Above that there are about ten steps, rounded up to whole numbers:
    // a top of 37 gives ceil(3.7) = 4, so ticks at 0, 4, 8 and on to 36.
    y->setTickInterval(top <= 10 ? 1 : std::ceil(top / 10));
    y->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
}

} // namespace

QChart* grades(const QStringList& gradesOfRuns)
{
    // The list fixes the order of the bars; a grade that is not in it is not counted.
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
    // With no runs most is 0; a top of 1 keeps the axis from having no height.
    axes(chart, series, letters, std::max(most, 1));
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
        // A question without a facility gets 0 in all three sets, so its record keeps its place on
        // the axis with no bar.
        const double f = q.facility.value_or(0);
        *hard << (f < HardBelow ? f : 0);
        *middle << (f >= HardBelow && f <= EasyAbove ? f : 0);
        *easy << (f > EasyAbove ? f : 0);
        records << QString::number(q.record);
    }
    auto* series = new QStackedBarSeries;
    // At most one of the three values is above 0 for a record, so the stack is as high as the
    // facility itself. Both limits belong to the middle: 30 and 90 go there, 29.9 to hard and 90.1
    // to easy.
    series->append({hard, middle, easy});
    auto* chart = new QChart;
    chart->setTitle(
        QCoreApplication::translate("ReportCharts", "Facility index by record (per cent right at the first pick)"));
    chart->addSeries(series);
    axes(chart, series, records, 100);
    // axes adds a single vertical axis, a QValueAxis, so the first one is the right one to cast.
    static_cast<QValueAxis*>(chart->axes(Qt::Vertical).front())->setTickInterval(10);
    return chart;
}

} // namespace ReportCharts
