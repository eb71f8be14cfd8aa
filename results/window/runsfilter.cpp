// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runsfilter.h"

#include "csvexport.h"

#include <QDateTime>
#include <QLocale>
#include <QStandardItemModel>
#include <QTimeZone>

RunsFilter::RunsFilter(QObject* parent) : QSortFilterProxyModel(parent)
{
    setSortRole(SortRole);
}

void RunsFilter::setDates(const QDate& from, const QDate& to)
{
    m_from = from;
    m_to = to;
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
    const QDate day = m->index(row, Date, parent).data(DayRole).toDate();
    if ((m_from.isValid() && day < m_from) || (m_to.isValid() && day > m_to))
        return false;
    if (m_learner.isEmpty())
        return true;
    return m->index(row, Learner, parent).data().toString().contains(m_learner, Qt::CaseInsensitive) ||
           m->index(row, FullName, parent).data().toString().contains(m_learner, Qt::CaseInsensitive);
}

void RunsFilter::fill(QStandardItemModel& model, const Results::Collected& c, const std::vector<int>& runs)
{
    model.clear();
    model.setColumnCount(ColumnCount);
    model.setHorizontalHeaderLabels({tr("Learner"), tr("Full name"), tr("Date"), tr("Questions"), tr("Percent"),
                                     tr("Grade"), tr("Time"), tr("Certificate name"), tr("Status")});
    const QLocale locale;
    for (int i : runs) {
        const Results::Run& r = c.runs[size_t(i)];
        const Results::FileReport& file = c.folder.files[size_t(r.file)];
        const QDateTime start = QDateTime::fromMSecsSinceEpoch(r.start.utcMs, QTimeZone(r.start.offsetMinutes * 60));
        auto item = [](const QString& text, const QVariant& sort) {
            auto* it = new QStandardItem(text);
            it->setData(sort, SortRole);
            it->setEditable(false);
            return it;
        };
        QString learner = r.account;
        if (!file.nameMatchesOwner)
            learner += tr(" (file %1)").arg(file.name);
        const bool finished = r.finished();
        const bool ended = r.status != Results::Run::Status::NotFinished;
        QString status = r.status == Results::Run::Status::Finished ? tr("finished")
                         : r.status == Results::Run::Status::Left
                             ? tr("left after %1 of %2").arg(r.asked.size()).arg(r.chosen)
                             : tr("not finished");
        if (!file.modeAsWritten)
            status += tr("; file mode changed");
        if (r.figuresRecomputed)
            //: The per cent and grade shown are worked out from the score; the record said others.
            status += tr("; recomputed, the record says %1 % %2").arg(r.recordedPercent).arg(r.recordedGrade);
        QList<QStandardItem*> row{
            item(learner, r.account),
            item(r.fullName, r.fullName),
            item(locale.toString(start, QLocale::ShortFormat), r.start.utcMs),
            item(QString::number(r.chosen), r.chosen),
            item(finished ? QStringLiteral("%1%").arg(r.percent) : QString(), finished ? r.percent : -1),
            item(finished ? r.grade : QString(), r.grade),
            item(ended ? Results::Csv::duration(r.elapsedMs) : QString(), ended ? r.elapsedMs : -1),
            item(r.certificateNames.isEmpty() ? QString() : r.certificateNames.back(),
                 r.certificateNames.isEmpty() ? QString() : r.certificateNames.back()),
            item(status, status),
        };
        row[Date]->setData(start.date(), DayRole);
        model.appendRow(row);
    }
}
