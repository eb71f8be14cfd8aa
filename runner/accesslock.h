#pragma once

#include <QString>

#include <functional>

class QWidget;
struct RunState;
struct Platform;

// Which File menu item opened the access dialog.
enum class SelectionRequest { Enable, Disable };

// Shows the runner's access dialog `password` for the request, without waiting for it.
// While it is open the main window is disabled; setMarks(disabled) sets the check marks
// of "Disable selecting test file" (disabled = true) and "Enable selecting test file".
void showAccessDialog(QWidget* mainWindow, RunState& state, Platform& platform, SelectionRequest request,
                      std::function<void(bool disabled)> setMarks);
