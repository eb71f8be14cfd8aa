// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printer.h"

#include <memory>

class FileSystem;

// The printer of the print module (Qt Print Support finds the default printer). The page for
// the spooler and the PDF files are written through files.
std::unique_ptr<WindowPrinter> makePrintSupportPrinter(FileSystem& files);
