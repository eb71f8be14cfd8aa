/*
 * Opens the access dialog over the main window, and tells from a file in the program folder
 * whether selecting is disabled.
 */
#include "accesslock.h"

#include "accessdialog.h"
#include "programfolder.h"

#include <QFile>

void showAccessDialog(QWidget* mainWindow, RunState& state, Platform& platform, SelectionRequest request,
                      std::function<void(bool disabled)> setMarks)
{
    // It deletes itself when it closes.
    auto* dialog = new AccessDialog(mainWindow, state, platform, request, std::move(setMarks));
    dialog->open();
}

namespace AccessLock {

bool selectingDisabled(const QString& programFolder)
{
    QFile file(ProgramFolder::stateFile(programFolder, ProgramFolder::SettingsFileName));
    // Being able to open the file is the whole answer; its contents are not read.
    return file.open(QIODevice::ReadOnly);
}

} // namespace AccessLock
