// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "processinfo.h"

#include <QCoreApplication>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>
#endif

namespace ProcessInfo {

qint64 currentId()
{
    return QCoreApplication::applicationPid();
}

#ifdef Q_OS_UNIX

bool isRunning(qint64 pid)
{
    if (pid <= 0 || pid != qint64(pid_t(pid)))
        return false;
    // Signal 0 only asks: EPERM means it runs under an account we may not signal.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

namespace {

const struct passwd* entry()
{
    return ::getpwuid(::geteuid());
}

} // namespace

QString accountName()
{
    const struct passwd* pw = entry();
    if (pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return QString::number(::geteuid());
}

QString fullName()
{
    const struct passwd* pw = entry();
    // The first comma-separated part of the comment field is the person's name.
    const QString gecos =
        pw && pw->pw_gecos ? QString::fromLocal8Bit(pw->pw_gecos).section(u',', 0, 0).trimmed() : QString();
    return gecos.isEmpty() ? accountName() : gecos;
}

#else

bool isRunning(qint64 pid)
{
    return pid > 0;
}

QString accountName()
{
    const QString name = qEnvironmentVariable("USERNAME", qEnvironmentVariable("USER"));
    return name.isEmpty() ? QStringLiteral("unknown") : name;
}

QString fullName()
{
    return accountName();
}

#endif

} // namespace ProcessInfo
