// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testsystem.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <sys/fsuid.h>
#include <sys/mman.h>
#endif

namespace TestSystem {

bool isSuperUser()
{
    return ::geteuid() == 0;
}

#ifdef Q_OS_LINUX

namespace {

// setfsuid and setfsgid answer with the previous identity, never with an error: asking
// with an impossible one changes nothing and tells the one in force.
constexpr auto Unchanged = static_cast<unsigned>(-1);

} // namespace

bool accessFilesAs(quint32 user, quint32 group)
{
    ::setfsgid(group);
    ::setfsuid(user);
    const bool changed =
        static_cast<unsigned>(::setfsuid(Unchanged)) == user && static_cast<unsigned>(::setfsgid(Unchanged)) == group;
    if (!changed)
        accessFilesAsSelf();
    return changed;
}

void accessFilesAsSelf()
{
    ::setfsuid(::geteuid());
    ::setfsgid(::getegid());
}

MemoryFile::MemoryFile() : m_handle(::memfd_create("quorrel-test", MFD_CLOEXEC)) {}

MemoryFile::~MemoryFile()
{
    if (m_handle >= 0)
        ::close(m_handle);
}

bool MemoryFile::setContent(QByteArrayView bytes)
{
    if (m_handle < 0 || ::ftruncate(m_handle, 0) != 0)
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(m_handle, bytes.data() + done, size_t(bytes.size() - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

QString MemoryFile::path() const
{
    return QStringLiteral("/proc/self/fd/%1").arg(m_handle);
}

#else

// Other Unix systems have no file-system identity (nor anonymous files with a name:
// nomemoryfile.cpp).
bool accessFilesAs(quint32, quint32)
{
    return false;
}

void accessFilesAsSelf() {}

#endif

qint64 startProgram(const QString& path, const QString& folder)
{
    // Made before the fork: the child only changes folder and runs the program.
    const QByteArray program = QFile::encodeName(path);
    const QByteArray where = QFile::encodeName(folder);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(where.constData()) != 0)
            ::_exit(126);
        ::execl(program.constData(), program.constData(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid < 0 ? -1 : pid;
}

void stopProgram(qint64 pid)
{
    if (pid <= 0)
        return;
    ::kill(pid_t(pid), SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (::waitpid(pid_t(pid), nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(pid_t(pid), SIGKILL);
    ::waitpid(pid_t(pid), nullptr, 0);
}

bool waitReadable(int descriptor, int milliseconds)
{
    pollfd fd{descriptor, POLLIN, 0};
    int n;
    do
        n = ::poll(&fd, 1, milliseconds);
    while (n < 0 && errno == EINTR);
    return n > 0;
}

quint32 setFileCreationMask(quint32 mask)
{
    return quint32(::umask(mode_t(mask & 0777)));
}

int setMode(const QString& path, quint32 mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0 ? 0 : errno;
}

int makeFifo(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? 0 : errno;
}

int makeHardLink(const QString& from, const QString& to)
{
    return ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0 ? 0 : errno;
}

int changeOwner(const QString& path, quint32 user, quint32 group)
{
    return ::lchown(QFile::encodeName(path).constData(), uid_t(user), gid_t(group)) == 0 ? 0 : errno;
}

bool limitAddressSpaceGrowth(qint64 bytes)
{
#ifdef Q_OS_LINUX
    // The first number of statm is the address space's size, in pages.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return false;
    bool ok = false;
    const qint64 pages = statm.readAll().split(' ').value(0).toLongLong(&ok);
    if (!ok)
        return false;
    struct rlimit limit
    {
    };
    limit.rlim_cur = rlim_t(pages * ::sysconf(_SC_PAGESIZE) + bytes);
    limit.rlim_max = limit.rlim_cur;
    return ::setrlimit(RLIMIT_AS, &limit) == 0;
#else
    Q_UNUSED(bytes);
    return false;
#endif
}

std::optional<QStringList> threadNames()
{
#ifdef Q_OS_LINUX
    // Each thread is a folder of the process's task list; its name is the file comm.
    const QDir tasks(QStringLiteral("/proc/self/task"));
    if (!tasks.exists())
        return std::nullopt;
    QStringList names;
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        // A thread that ended in the meantime is no longer there to read.
        if (comm.open(QIODevice::ReadOnly))
            names << QString::fromUtf8(comm.readAll()).trimmed();
    }
    return names;
#else
    return std::nullopt;
#endif
}

} // namespace TestSystem
