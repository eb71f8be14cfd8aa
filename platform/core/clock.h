// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QTime>

#include <memory>

class Clock
{
public:
    virtual ~Clock() = default;
    virtual QTime timeOfDay() const = 0;
    virtual QDate today() const = 0;
    // A steady count of milliseconds, for elapsed times that must survive midnight and clock changes.
    virtual qint64 steadyMilliseconds() const = 0;
};

std::unique_ptr<Clock> makeSystemClock();
