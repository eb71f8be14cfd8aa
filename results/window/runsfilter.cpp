// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runsfilter.h"

#include "runstable.h"

RunsFilter::RunsFilter(QObject* parent) : QSortFilterProxyModel(parent)
{
    setSortRole(RunsTable::SortRole);
}

void RunsFilter::setDates(const QDate& from, const QDate& to)
{
    m_from = from;
    m_to = to;
    // The base class keeps its earlier verdict on each row until told otherwise; without this call
    // the old rows would stay.
    invalidateFilter();
}

void RunsFilter::setLearner(const QString& text)
{
    m_learner = text.trimmed();
    invalidateFilter();
}

bool RunsFilter::filterAcceptsRow(int row, const QModelIndex& parent) const
{
    const QAbstractItemModel* m = sourceModel();
    using Results::RunColumn;
    // Both limits are inclusive, and an invalid date leaves its side open.
    const QDate day = m->index(row, RunsTable::column(RunColumn::Started), parent).data(RunsTable::DayRole).toDate();
    if ((m_from.isValid() && day < m_from) || (m_to.isValid() && day > m_to))
        return false;
    if (m_learner.isEmpty())
        return true;
    // A match in either name is enough, anywhere in it: "ann" finds "Hannah". Both are read from
    // the source model, so the row number is the source's, not the sorted one.
    return m->index(row, RunsTable::column(RunColumn::Learner), parent)
               .data()
               .toString()
               .contains(m_learner, Qt::CaseInsensitive) ||
           m->index(row, RunsTable::column(RunColumn::FullName), parent)
               .data()
               .toString()
               .contains(m_learner, Qt::CaseInsensitive);
}
