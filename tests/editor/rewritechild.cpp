// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Opens a test file as the editor does, says "r" on its output, then rewrites the file:
// "delete" deletes record 2, "exit" rewrites it as Exit does. The crash test kills it on the way.
#include "plainview.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    StoreFixture f;
    f.open(QString::fromLocal8Bit(argv[1]));
    if (!f.store.isOpen())
        return 3;
    const bool deleting = std::strcmp(argv[2], "delete") == 0;
    if (deleting)
        f.showRecord(2);
    std::fputs("r\n", stdout);
    std::fflush(stdout);
    if (deleting)
        f.store.Delete();
    else
        f.store.RewriteFile();
    if (f.view.ends != 0 || !f.dialogs.problems().isEmpty())
        return 4;
    std::fputs("d\n", stdout);
    return 0;
}
