#include "accesslock.h"

#include "accessdialog.h"

void showAccessDialog(QWidget* mainWindow, RunState& state, Platform& platform, SelectionRequest request,
                      std::function<void(bool disabled)> setMarks)
{
    // It deletes itself when it closes.
    auto* dialog = new AccessDialog(mainWindow, state, platform, request, std::move(setMarks));
    dialog->open();
}
