// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcessEnvironment>
#include <QString>

// A child's environment in which the sound library talks only to the server at socketPath
// (one that may not be there, or never answer) and keeps its cookie and runtime folder in
// folder, not in the home folder.
inline QProcessEnvironment soundServerEnvironment(const QString& folder, const QString& socketPath)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socketPath);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("PULSE_COOKIE"), folder + QStringLiteral("/cookie"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
    return env;
}
