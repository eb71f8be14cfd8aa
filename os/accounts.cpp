// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accounts.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX

#include <QFile>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace Accounts {

// Looks accounts up in the system's user database on Unix; elsewhere only the login name from
// USERNAME is known and the id stays -1. On Unix current() goes through byId() with the effective
// user id. The strings the system hands back lie in a buffer local to the call, so they are copied
// into the Entry before it returns.
std::optional<Entry> byId(qint64 id)
{
    if (id < 0)
        return std::nullopt;
    struct passwd entry
    {
    };
    struct passwd* found = nullptr;
    std::vector<char> buffer(4096);
    for (;;) {
        const int err = ::getpwuid_r(uid_t(id), &entry, buffer.data(), buffer.size(), &found);
        // ERANGE means the entry did not fit. The buffer doubles from 4096 bytes up to 1 MiB; if
        // that is still too small, the account counts as not found.
        if (err == ERANGE && buffer.size() < (1u << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (err == EINTR)
            continue;
        break;
    }
    if (!found)
        return std::nullopt;
    Entry e;
    e.id = id;
    e.name = QFile::decodeName(found->pw_name);
    // The comment field is "full name,room,phone,...".
    e.fullName = QString::fromLocal8Bit(found->pw_gecos ? found->pw_gecos : "").section(u',', 0, 0).trimmed();
    return e;
}

std::optional<Entry> current()
{
    return byId(qint64(::geteuid()));
}

bool isMember(qint64 user, qint64 group)
{
    if (user < 0 || group < 0)
        return false;
    struct passwd entry
    {
    };
    struct passwd* found = nullptr;
    std::vector<char> buffer(4096);
    while (::getpwuid_r(uid_t(user), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
           buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    if (!found)
        return false;
    if (qint64(found->pw_gid) == group)
        return true;
    std::vector<gid_t> groups(64);
    for (int attempt = 0; attempt < 8; ++attempt) {
        int count = int(groups.size());
        if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) >= 0) {
            groups.resize(size_t(count));
            return std::find(groups.begin(), groups.end(), gid_t(group)) != groups.end();
        }
        // The array was too small. Some systems put the needed number in count; taking at least
        // double the size makes the array grow, 64, 128, 256, even where they do not.
        groups.resize(size_t(std::max(count, int(groups.size()) * 2)));
    }
    return false;
}

} // namespace Accounts

#else

namespace Accounts {

std::optional<Entry> byId(qint64)
{
    return std::nullopt;
}

bool isMember(qint64, qint64)
{
    return false;
}

std::optional<Entry> current()
{
    const QString name = qEnvironmentVariable("USERNAME");
    if (name.isEmpty())
        return std::nullopt;
    Entry e;
    e.name = name;
    return e;
}

} // namespace Accounts

#endif
