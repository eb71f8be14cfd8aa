// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The print module: the only part of the programs that links Qt Print Support.
#include "systemprinter.h"

extern "C" Q_DECL_EXPORT WindowPrinter* quorrelMakePrinter(FileSystem* files)
{
    return makePrintSupportPrinter(*files).release();
}
