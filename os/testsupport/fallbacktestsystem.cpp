// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// For systems without the POSIX calls: none of these facilities, and each call says so.
#include "testsystem.h"

#include <cerrno>

namespace TestSystem {

bool isSuperUser()
{
    return false;
}

bool accessFilesAs(quint32, quint32)
{
    return false;
}

void accessFilesAsSelf() {}

qint64 startProgram(const QString&, const QString&)
{
    return -1;
}

void stopProgram(qint64) {}

std::optional<QStringList> threadNames()
{
    return std::nullopt;
}

bool waitReadable(int, int)
{
    return false;
}

quint32 setFileCreationMask(quint32)
{
    return 0;
}

int setMode(const QString&, quint32)
{
    return ENOSYS;
}

int makeFifo(const QString&)
{
    return ENOSYS;
}

int makeHardLink(const QString&, const QString&)
{
    return ENOSYS;
}

int changeOwner(const QString&, quint32, quint32)
{
    return ENOSYS;
}

bool limitAddressSpaceGrowth(qint64)
{
    return false;
}

} // namespace TestSystem
