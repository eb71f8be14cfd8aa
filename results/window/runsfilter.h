// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QSortFilterProxyModel>

// The window's runs (a RunsTable) sorted by what each column means (a date by its time, a per
// cent as a number) and filtered by a date range and a learner.
class RunsFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit RunsFilter(QObject* parent = nullptr);

    void setDates(const QDate& from, const QDate& to);
    // Part of the account name or the full name, in any case; empty: everyone.
    void setLearner(const QString& text);

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

private:
    QDate m_from;
    QDate m_to;
    QString m_learner;
};
