// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "codefileopening.h"

#include "authorizecodefile.h"
#include "installsettings.h"

// Loads the authorize-code file against the installation's initial code and turns the report into
// messages for the user, error first; the list is empty when neither applies.
QStringList CodeFileOpening::load(AuthorizeCodeFile& file, const QString& programFolder)
{
    const QString initialCode = InstallSettings::initialAuthorizeCode(programFolder);
    const AuthorizeCodeFile::LoadReport report = file.load(programFolder, initialCode);
    QStringList messages;
    if (!report.error.isEmpty())
        messages << report.error;
    // Not an alternative to the error: a missing file that cannot be written yields both messages,
    // a locked one only the error.
    if (report.temporary)
        messages << AuthorizeCodeFile::temporaryCodeMessage(initialCode);
    return messages;
}
