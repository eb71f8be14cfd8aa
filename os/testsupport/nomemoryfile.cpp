// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testsystem.h"

// Only Linux has anonymous files with a name (posixtestsystem.cpp); elsewhere there is never a
// memory file, and the tests that need one skip.
#ifndef Q_OS_LINUX

namespace TestSystem {

MemoryFile::MemoryFile() = default;
MemoryFile::~MemoryFile() = default;

bool MemoryFile::setContent(QByteArrayView)
{
    return false;
}

QString MemoryFile::path() const
{
    return {};
}

} // namespace TestSystem

#endif
