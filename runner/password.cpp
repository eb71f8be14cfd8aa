#include "accesslock.h"

// Placeholder until the access lock lands: the dialog does not open.
void showAccessDialog(QWidget*, RunState&, Platform&, SelectionRequest, std::function<void(bool)>) {}
