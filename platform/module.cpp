// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "module.h"

#include <QLibrary>

namespace Module {

QFunctionPointer resolve(const QString& folder, const char* name, const char* function, QString* error)
{
    // The library object goes at return, but its destructor does not unload the file, so the
    // function pointer handed back stays valid.
    QLibrary library(folder + u'/' + QString::fromLatin1(name));
    if (QFunctionPointer f = library.resolve(function))
        return f;
    if (error)
        *error = library.errorString();
    return nullptr;
}

} // namespace Module
