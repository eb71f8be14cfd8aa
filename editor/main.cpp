// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editortitle.h"
#include "mnuedit.h"
#include "pictures.h"
#include "platform.h"
#include "programfolder.h"
#include "startfor.h"
#include "translators.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Translators::installForProgram(ProgramFolder::ofRunningProgram());
    app.setApplicationName(QStringLiteral("pennick"));
    // Every window of the editor, its dialogs too, carries the editor's icon.
    QApplication::setWindowIcon(Pictures::windowIcon(Pictures::IconBadge::Pencil));
    // Lets the desktop match the windows with the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorrel.pennick"));
    SystemPlatform system(QString::fromLatin1(Editor::Title), ProgramFolder::ofRunningProgram());

    Editor::startfor backdrop;
    backdrop.show();
    mnuedit* editor = nullptr;
    auto endProgram = [&] {
        editor->hide();
        backdrop.hide();
        QCoreApplication::exit(0);
    };
    mnuedit window(system.platform(), ProgramFolder::ofRunningProgram(), endProgram, &backdrop);
    editor = &window;
    backdrop.setCloseRequest([&] { window.requestClose(); });
    // Started from the event loop, so that an end during start-up ends the loop.
    QTimer::singleShot(0, &window, &mnuedit::start);
    return app.exec();
}
