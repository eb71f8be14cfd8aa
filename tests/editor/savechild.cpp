// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves question records of a test file in place, one after another, as the editor's Next
// does, until a file named "stop" appears beside it (or a minute has passed). Each save makes
// a record's five texts one letter, repeated; its writes move 64 bytes at a time, as on a slow
// share, so that a reader not kept out would meet records half written. Says "r" once the
// file is open and the number of saves at the end.
#include "plainview.h"

#include <QDeadlineTimer>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QString stop = QFileInfo(path).dir().filePath(QStringLiteral("stop"));
    StoreFixture f;
    f.open(path);
    if (!f.store.isOpen() || f.store.lastRecord() < 3)
        return 3;
    f.files.shortWrites(64);
    std::fputs("r\n", stdout);
    std::fflush(stdout);
    const QDeadlineTimer deadline(60000);
    qint64 saves = 0;
    while (!QFileInfo::exists(stop) && !deadline.hasExpired()) {
        f.showRecord(2 + int(saves % (f.store.lastRecord() - 1)));
        const QString text(200, QChar(u'A' + int(saves % 26)));
        for (int box = 0; box <= 8; box += 2)
            f.view.boxes[size_t(box)] = text;
        if (!f.store.SaveRecord())
            return 4;
        if (f.view.ends != 0 || !f.dialogs.problems().isEmpty())
            return 5;
        ++saves;
    }
    std::printf("%lld\n", saves);
    return 0;
}
