// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "codepagetables.h"

#include <QStringList>
#include <QStringView>

// How a text that the code page cannot hold whole is encoded: a cluster (a letter and its marks)
// at a time, each in a form the code page holds, or in part, with what is lost noted.
namespace CodePageClusters {

// From the cluster that holds text[from] on, a cluster at a time, so that a letter and its marks
// are stored or cut together.
void appendClusters(const CodePageTables::Tables& t, QStringView text, qsizetype from, QByteArray& out, qsizetype limit,
                    QStringList* lost);

} // namespace CodePageClusters
