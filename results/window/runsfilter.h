// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runs.h"

#include <QDate>
#include <QSortFilterProxyModel>

class QStandardItemModel;

// The runs of one test as the window lists them, sortable by what each column means (a date
// by its time, a per cent as a number) and filtered by a date range and a learner.
class RunsFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    enum Column { Learner, FullName, Date, Questions, Percent, Grade, Time, Certificate, Status, ColumnCount };
    static constexpr int SortRole = Qt::UserRole + 1;
    static constexpr int DayRole = Qt::UserRole + 2; // the local date of the run's start

    explicit RunsFilter(QObject* parent = nullptr);

    void setDates(const QDate& from, const QDate& to);
    // Part of the account name or the full name, in any case; empty: everyone.
    void setLearner(const QString& text);

    // Fills model with the runs given (indexes into c.runs).
    static void fill(QStandardItemModel& model, const Results::Collected& c, const std::vector<int>& runs);

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

private:
    QDate m_from;
    QDate m_to;
    QString m_learner;
};
