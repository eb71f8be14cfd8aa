// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick of the start-up benchmark: the least a Qt Widgets program does to show a
// window, built with the same flags as the programs it is compared with.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("A bare window"));
    label.setWindowTitle(QStringLiteral("Bare window"));
    label.resize(637, 433);
    label.show();
    return QApplication::exec();
}
