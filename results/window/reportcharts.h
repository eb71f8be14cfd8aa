// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "statistics.h"

#include <QStringList>

#include <vector>

class QChart;

// The charts of a test version: how many finished runs got each grade, and each question's
// facility, with the questions under 30 % and over 90 % marked apart.
namespace ReportCharts {

inline constexpr double HardBelow = 30;
inline constexpr double EasyAbove = 90;

QChart* grades(const QStringList& gradesOfRuns);
QChart* facility(const std::vector<Results::Statistics::Question>& items);

} // namespace ReportCharts
