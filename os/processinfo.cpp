// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "processinfo.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/fsuid.h>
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

qint64 fileAccountId()
{
#ifdef Q_OS_LINUX
    // Asked with an impossible identity, setfsuid changes nothing and tells the one in force.
    return qint64(unsigned(::setfsuid(static_cast<uid_t>(-1))));
#else
    return qint64(::geteuid());
#endif
}

namespace {

// A small file of the kernel's, read whole.
QByteArray procFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(4096) : QByteArray();
}

} // namespace

QByteArray bootId()
{
#ifdef Q_OS_LINUX
    return procFile(QStringLiteral("/proc/sys/kernel/random/boot_id")).trimmed();
#else
    return {};
#endif
}

std::optional<quint64> startTime(qint64 pid)
{
    if (!isRunning(pid))
        return std::nullopt;
#ifdef Q_OS_LINUX
    // The 22nd field of the process's stat line, counted after its name, which ends with the
    // line's last ')' (a name may hold blanks and brackets of its own).
    const QByteArray stat = procFile(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return isRunning(pid) ? std::optional<quint64>(0) : std::nullopt;
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    bool ok = false;
    const quint64 start = fields.size() > 19 ? fields.at(19).toULongLong(&ok) : 0;
    return ok ? start : 0;
#else
    return 0;
#endif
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

qint64 fileAccountId()
{
    return -1;
}

QByteArray bootId()
{
    return {};
}

std::optional<quint64> startTime(qint64 pid)
{
    return isRunning(pid) ? std::optional<quint64>(0) : std::nullopt;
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

Writer self()
{
    Writer me;
    me.machineId = QSysInfo::machineUniqueId();
    me.bootId = bootId();
    me.processId = currentId();
    me.startTime = startTime(me.processId).value_or(0);
    return me;
}

WriterState stateOf(const Writer& writer, const Writer& us,
                    const std::function<std::optional<quint64>(qint64)>& startOf)
{
    // A machine without an id (a container, a minimal installation) cannot tell its own
    // processes from another's: nothing there is "here".
    if (writer.machineId.isEmpty() || writer.machineId != us.machineId)
        return WriterState::Elsewhere;
    if (!writer.bootId.isEmpty() && !us.bootId.isEmpty() && writer.bootId != us.bootId)
        return WriterState::Gone; // every process of an earlier boot has ended
    const std::optional<quint64> start = startOf(writer.processId);
    if (!start)
        return WriterState::Gone;
    // A start the writer did not note, or that the system cannot tell, leaves the id alone.
    if (writer.startTime == 0 || *start == 0)
        return WriterState::Runs;
    return *start == writer.startTime ? WriterState::Runs : WriterState::Gone;
}

} // namespace ProcessInfo
