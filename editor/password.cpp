#include "accesscheck.h"

// Placeholder until the access lock lands: the dialog does not open.
void showEditorAccessDialog(QWidget*, Platform&, const QString&, bool&, std::function<void()>) {}
