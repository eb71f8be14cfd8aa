// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Replaces FILE through the real file layer, under the rule for a state file or for a user's
// file, so that a test watching the system calls sees what reaches the disk. Exits with the
// error number of the replacement (0: replaced).
#include "filesystem.h"

#include <QByteArray>
#include <QString>

#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 200;
    const ReplaceRule rule = std::strcmp(argv[2], "state") == 0 ? ReplaceRule::StateFile : ReplaceRule::UserFile;
    const int err = systemFileSystem().replaceSmallFile(QString::fromLocal8Bit(argv[1]), "replaced\n", rule);
    return err == 0 ? 0 : 100;
}
