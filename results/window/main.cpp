// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accountdirectory.h"
#include "filesystem.h"
#include "installsettings.h"
#include "pictures.h"
#include "printer.h"
#include "programfolder.h"
#include "qtdialogs.h"
#include "reportcommand.h"
#include "resultswindow.h"
#include "translators.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QStringList given;
    for (int i = 1; i < argc; ++i)
        given << QString::fromLocal8Bit(argv[i]);
    // A report is drawn without a screen: none need be there.
    const bool report = ReportCommand::asked(given);
    if (report && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quorrel-results"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorrel.results"));
    // Its dialogs too carry the results window's icon.
    QApplication::setWindowIcon(Pictures::windowIcon(Pictures::IconBadge::Bars));
    const QString programFolder = ProgramFolder::ofRunningProgram();
    Translators::installForProgram(programFolder);
    if (report) {
        QTextStream err(stderr);
        return ReportCommand::run(QApplication::arguments().mid(1), err, systemFileSystem(), Results::systemAccounts(),
                                  InstallSettings::codePage(programFolder).codePage);
    }
    QtDialogs dialogs(QCoreApplication::translate("ResultsWindow", "Quorrel results"));
    ResultsWindow window(dialogs, systemFileSystem(), Results::systemAccounts(),
                         InstallSettings::codePage(programFolder).codePage);
    // Printing comes through the print module beside the program, loaded at the first print.
    const std::unique_ptr<WindowPrinter> printer = makeSystemPrinter(programFolder, systemFileSystem());
    window.setPrinter(printer.get());
    window.show();
    // A folder named on the command line, else the installation's results folder.
    const QStringList args = QApplication::arguments();
    const QString folder = args.size() > 1 ? args.at(1) : InstallSettings::results(programFolder).folder;
    window.openFolder(folder);
    return QApplication::exec();
}
