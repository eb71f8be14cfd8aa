// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runstable.h"

// Feeds a view with one row for each chosen run. The vector given to show() sets the row order,
// its entries being the run numbers passed to the cell maker, and Columns turns a column number
// into the field to ask for. Without a cell maker, before the first show() and after clear(),
// there are no columns, no cell data and no titles.
RunsTable::RunsTable(QObject* parent) : QAbstractTableModel(parent) {}

void RunsTable::show(const Results::Collected& c, const std::vector<int>& runs, const QLocale& locale)
{
    beginResetModel();
    m_cells.emplace(c, locale);
    m_runs = runs;
    m_days.clear();
    m_days.reserve(runs.size());
    // Entry k belongs to row k of m_runs: with runs {7, 2}, row 1 shows run 2 and its day is
    // m_days[1]. Both vectors must change together, inside the reset.
    for (int i : runs)
        m_days.push_back(m_cells->day(i));
    endResetModel();
}

void RunsTable::clear()
{
    beginResetModel();
    m_cells.reset();
    m_runs.clear();
    m_days.clear();
    endResetModel();
}

int RunsTable::rowCount(const QModelIndex& parent) const
{
    // The table is flat, so a valid parent, being a cell, has no rows under it.
    return parent.isValid() ? 0 : int(m_runs.size());
}

int RunsTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_cells ? 0 : int(Columns.size());
}

QVariant RunsTable::data(const QModelIndex& index, int role) const
{
    if (!m_cells || !index.isValid() || index.row() >= int(m_runs.size()) || index.column() >= int(Columns.size()))
        return {};
    const int run = m_runs[size_t(index.row())];
    const Results::RunColumn id = Columns[size_t(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        return m_cells->text(run, id);
    case SortRole:
        return m_cells->sortValue(run, id);
    case DayRole:
        return m_days[size_t(index.row())];
    default:
        return {};
    }
}

QVariant RunsTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || !m_cells || section < 0 ||
        section >= int(Columns.size()))
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_cells->header(Columns[size_t(section)]);
}
