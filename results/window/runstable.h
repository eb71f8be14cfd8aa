// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runcells.h"

#include <QAbstractTableModel>

#include <array>
#include <optional>
#include <vector>

// The runs of one test as the window lists them: the columns it shows, in order, each cell
// made when it is asked for (a class's 10 000 runs make 90 000 cells, of which a screen shows
// a few hundred).
class RunsTable : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr std::array Columns{
        Results::RunColumn::Learner,   Results::RunColumn::FullName,    Results::RunColumn::Started,
        Results::RunColumn::Questions, Results::RunColumn::Percent,     Results::RunColumn::Grade,
        Results::RunColumn::Time,      Results::RunColumn::Certificate, Results::RunColumn::Status};
    static constexpr int SortRole = Qt::UserRole + 1;
    static constexpr int DayRole = Qt::UserRole + 2; // the local date of the run's start

    // Where the window shows a column; -1: not at all.
    static constexpr int column(Results::RunColumn id)
    {
        for (size_t i = 0; i < Columns.size(); ++i)
            if (Columns[i] == id)
                return int(i);
        return -1;
    }

    explicit RunsTable(QObject* parent = nullptr);

    // The runs given (indexes into c.runs), which must outlive the table or be cleared first.
    void show(const Results::Collected& c, const std::vector<int>& runs, const QLocale& locale);
    // No runs and no columns.
    void clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::optional<Results::RunCells> m_cells;
    std::vector<int> m_runs;
    std::vector<QDate> m_days; // the filter asks for each at every change
};
