// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

namespace {

// The sizes desktops look for in the hicolor theme.
constexpr int Sizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

bool writeSvg(const QString& path, Pictures::IconBadge badge, const QString& title)
{
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(Pictures::IconSize, Pictures::IconSize));
    svg.setViewBox(QRect(0, 0, Pictures::IconSize, Pictures::IconSize));
    svg.setTitle(title);
    QPainter p;
    if (!p.begin(&svg))
        return false;
    p.setRenderHint(QPainter::Antialiasing);
    Pictures::drawIcon(p, badge, true);
    return p.end();
}

} // namespace

// makeicons FOLDER RUNNER-NAME EDITOR-NAME RESULTS-NAME: the programs' icons as a hicolor icon theme
// under FOLDER (SIZExSIZE/apps/NAME.png, scalable/apps/NAME.svg), drawn by the runner's
// own drawing code.
int main(int argc, char** argv)
{
    // Drawing needs fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    auto fail = [](const QString& message) {
        std::fprintf(stderr, "makeicons: %s\n", qPrintable(message));
        return 1;
    };
    if (args.size() != 5)
        return fail(QStringLiteral("usage: makeicons FOLDER RUNNER-NAME EDITOR-NAME RESULTS-NAME"));

    const QDir root(args[1]);
    const struct
    {
        QString name;
        Pictures::IconBadge badge;
        QString title;
    } icons[] = {{args[2], Pictures::IconBadge::Tick, QStringLiteral("Quorrel test runner")},
                 {args[3], Pictures::IconBadge::Pencil, QStringLiteral("Quorrel test file editor")},
                 {args[4], Pictures::IconBadge::Bars, QStringLiteral("Quorrel results")}};

    for (const auto& icon : icons) {
        for (int size : Sizes) {
            const QString folder = QStringLiteral("%1x%1/apps").arg(size);
            if (!root.mkpath(folder))
                return fail(QStringLiteral("cannot make %1").arg(root.filePath(folder)));
            // At its own size the runner's icon is the very picture its windows show.
            const QImage image = size == Pictures::IconSize && icon.badge == Pictures::IconBadge::Tick
                                     ? Pictures::iconImage()
                                     : Pictures::iconImage(size, icon.badge);
            const QString path = root.filePath(folder + u'/' + icon.name + QStringLiteral(".png"));
            if (!image.save(path, "PNG"))
                return fail(QStringLiteral("cannot write %1").arg(path));
        }
        if (!root.mkpath(QStringLiteral("scalable/apps")))
            return fail(QStringLiteral("cannot make %1").arg(root.filePath(QStringLiteral("scalable/apps"))));
        const QString svg = root.filePath(QStringLiteral("scalable/apps/") + icon.name + QStringLiteral(".svg"));
        if (!writeSvg(svg, icon.badge, icon.title))
            return fail(QStringLiteral("cannot write %1").arg(svg));
    }
    return 0;
}
