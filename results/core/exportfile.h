// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>

class FileSystem;

namespace Results {

// Writes a class's export (runs, items, gradebook) to path, as every save is written: a new
// file is readable by its maker alone, or by the teachers' group too inside the results
// folder as the package makes it (its group handed on); a file replaced keeps its access only
// where that gives others no read. 0, or the error code.
int writeExport(FileSystem& files, const QString& path, QByteArrayView bytes, const QString& resultsFolder);

} // namespace Results
