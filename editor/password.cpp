/*
 * Builds the access dialog on the heap and opens it, passing codeAccepted by reference and handing
 * endProgram on to it.
 */
#include "accesscheck.h"

#include "editorpassword.h"

void showEditorAccessDialog(QWidget* editorWindow, Platform& platform, const QString& programFolder, bool& codeAccepted,
                            std::function<void()> endProgram)
{
    // It deletes itself when it closes.
    auto* dialog = new EditorPassword(editorWindow, platform, programFolder, codeAccepted, std::move(endProgram));
    dialog->open();
}
