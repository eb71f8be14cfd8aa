// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "statistics.h"

#include <QStringList>

#include <vector>

class QChart;

// The charts of a test version: how many finished runs got each grade, how many each tenth of
// the per cent scale, and each question's facility, with the questions under 30 % and over 90 %
// marked apart. Every axis has its title.
namespace ReportCharts {

inline constexpr double HardBelow = 30;
inline constexpr double EasyAbove = 90;
// The facility chart's room for each question, so that every record number stands whole,
// turned upright, however many questions there are: a wider chart scrolls.
inline constexpr int PixelsPerQuestion = 24;

QChart* grades(const QStringList& gradesOfRuns);
// Runs by per cent in steps of 10: 0-9, 10-19, ... 90-100.
QChart* scores(const std::vector<int>& percentsOfRuns);
QChart* facility(const std::vector<Results::Statistics::Question>& items);

} // namespace ReportCharts
