#pragma once

#include <QTest>
#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <sys/fsuid.h>
#include <unistd.h>
#endif

namespace TestEnv {

inline bool underCi()
{
    return qEnvironmentVariable("CI") == u"true";
}

// File access as an ordinary account (nobody) while it lives, so that a test run as root
// still meets file permissions. Only this thread's file-system identity changes, and it is
// given back. Without root there is nothing to change: the test already is ordinary.
class AsOrdinaryUser
{
public:
    static constexpr unsigned Nobody = 65534;

    AsOrdinaryUser()
    {
#ifdef Q_OS_LINUX
        if (::geteuid() == 0) {
            ::setfsgid(Nobody);
            ::setfsuid(Nobody);
            m_changed = true;
        }
#endif
    }
    ~AsOrdinaryUser()
    {
#ifdef Q_OS_LINUX
        if (m_changed) {
            ::setfsuid(0);
            ::setfsgid(0);
        }
#endif
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

private:
    bool m_changed = false;
};

} // namespace TestEnv

// A test that needs a real service (sound server, print spooler, X server, root): on a
// developer's machine it skips without it, but under CI a missing service fails the test,
// so that the gate cannot go quiet the day the service disappears.
#define QUORREL_REQUIRE_SERVICE(available, reason)                                                                    \
    do {                                                                                                               \
        if (!(available)) {                                                                                            \
            if (TestEnv::underCi())                                                                                    \
                QFAIL(reason);                                                                                         \
            QSKIP(reason);                                                                                             \
        }                                                                                                              \
    } while (false)
