#pragma once

class Dialogs;
class QWidget;

// ShowShortHelp: the runner's short help, one message box "help" under the program title.
void showShortHelp(Dialogs& dialogs, QWidget* parent);
