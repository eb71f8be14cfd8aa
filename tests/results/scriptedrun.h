// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runrecord.h"

#include <QDateTime>

// One run as a test scripts it: two questions of a 40-question test, the first answered
// wrong (answer 1 at place 3, then the right one), the second right at once.
namespace ScriptedRun {

inline const QString Id = QStringLiteral("0123456789abcdef0123456789abcdef");

inline qint64 utc(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs).toMSecsSinceEpoch();
}

inline Results::Learner learner()
{
    return {QStringLiteral("alice"), QStringLiteral("Alice \"Al\" Liddell"), QStringLiteral("lab-07")};
}

inline Results::TestIdentity test()
{
    return {QStringLiteral("/home/t/tests/fractions.txt"), QStringLiteral("Fractions, part 1"),
            QStringLiteral("00112233445566778899aabbccddeeff")};
}

inline Results::StartRecord start(const QString& id = Id)
{
    Results::StartRecord s;
    s.run = id;
    s.at = {utc("2026-12-26T07:01:02.345Z"), 60};
    s.learner = learner();
    s.test = test();
    s.questions = 40;
    s.chosen = 2;
    return s;
}

inline Results::EndRecord finish(const QString& id = Id)
{
    Results::EndRecord e;
    e.run = id;
    e.learner = learner();
    e.test = test();
    e.start = {utc("2026-12-26T07:01:02.345Z"), 60};
    e.end = {utc("2026-12-26T07:05:09.470Z"), 60};
    e.elapsedMs = 247125;
    e.questions = 40;
    e.chosen = 2;
    e.asked = {{7, 2, 3, 1, false, 2, 4210}, {12, 0, 1, 0, true, 1, 950}};
    e.score = 1;
    e.percent = 50;
    e.grade = QStringLiteral("F");
    return e;
}

} // namespace ScriptedRun
