// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz.h"

#include <QStringList>

// Questions and notes as short texts that a test table can spell out.
inline QStringList summary(const std::vector<Question>& questions)
{
    QStringList out;
    for (const Question& q : questions) {
        QStringList parts{QString::number(q.origin), q.text, q.correct, q.wrong[0], q.wrong[1], q.wrong[2]};
        if (!q.sound.isEmpty())
            parts.append(q.sound);
        out.append(parts.join(u'|'));
    }
    return out;
}

// "12 skipped", "4 warning"
inline QStringList summary(const Notes& notes)
{
    QStringList out;
    for (const Note& n : notes)
        out.append(QStringLiteral("%1 %2").arg(n.origin).arg(n.kind == Note::Warning   ? "warning"
                                                             : n.kind == Note::Skipped ? "skipped"
                                                                                       : "error"));
    return out;
}

// "skipped 12: a true/false question does not fit a test"
inline QStringList spelled(const Notes& notes)
{
    QStringList out;
    for (const Note& n : notes)
        out.append(QStringLiteral("%1 %2: %3")
                       .arg(n.kind == Note::Warning   ? "warning"
                            : n.kind == Note::Skipped ? "skipped"
                                                      : "error")
                       .arg(n.origin)
                       .arg(n.text));
    return out;
}
