// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "testsystem.h"

#include <QTest>
#include <QtGlobal>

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
        if (TestSystem::isSuperUser()) {
            m_changed = TestSystem::accessFilesAs(Nobody, Nobody);
            // A test run as root that silently kept root's access would prove nothing.
            if (!m_changed)
                qFatal("cannot access files as an ordinary account");
        }
    }
    ~AsOrdinaryUser()
    {
        if (m_changed)
            TestSystem::accessFilesAsSelf();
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
#define QUORREL_REQUIRE_SERVICE(available, reason)                                                                     \
    do {                                                                                                               \
        if (!(available)) {                                                                                            \
            if (TestEnv::underCi())                                                                                    \
                QFAIL(reason);                                                                                         \
            QSKIP(reason);                                                                                             \
        }                                                                                                              \
    } while (false)
