// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// makepicture OUTPUT.cpp: the runner's title picture, drawn once when the programs are built, at
// one and at two device pixels a pixel, and written as C++ data, its 16-colour pixels in runs
// (a count of 1 to 255, a colour), row after row. titlepicture.cpp makes the picture from it again.
#include "pictures.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

QByteArray runsArray(const QByteArray& name, const QImage& picture)
{
    QByteArray runs;
    for (int y = 0; y < picture.height(); ++y) {
        const uchar* row = picture.constScanLine(y);
        for (int x = 0; x < picture.width();) {
            int n = 1;
            while (x + n < picture.width() && n < 255 && row[x + n] == row[x])
                ++n;
            runs += char(n);
            runs += char(row[x]);
            x += n;
        }
    }
    QByteArray text = "\nconst unsigned char TitlePicture::" + name + "[] = {";
    for (qsizetype i = 0; i < runs.size(); ++i) {
        if (i % 24 == 0)
            text += "\n   ";
        text += ' ' + QByteArray::number(uchar(runs[i])) + ',';
    }
    text += "\n};\nconst long TitlePicture::" + name + "Size = sizeof(TitlePicture::" + name + ");\n";
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    // Drawing needs fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: makepicture OUTPUT.cpp\n");
        return 2;
    }
    QByteArray text = "// Made by makepicture from Pictures::drawTitlePicture; not to be edited.\n"
                      "#include \"titlepicture.h\"\n";
    text += runsArray("Runs", Pictures::drawTitlePicture(1));
    text += runsArray("DoubleRuns", Pictures::drawTitlePicture(2));
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.flush()) {
        std::fprintf(stderr, "makepicture: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
