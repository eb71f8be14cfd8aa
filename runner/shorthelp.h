#pragma once

class Dialogs;
class QWidget;

// ShowShortHelp: the runner's short help, one message box "help" under the program title.
void ShowShortHelp(Dialogs& dialogs, QWidget* parent);
