#pragma once

#include <QString>

#include <functional>

class QWidget;
struct Platform;

// The editor's access dialog `password`: shown over the Record Editor window, without
// waiting for it; it keeps that window disabled until the authorize code is given.
// Accepting sets codeAccepted (which must outlive the dialog) and enables the window;
// its Exit calls endProgram.
void showEditorAccessDialog(QWidget* editorWindow, Platform& platform, const QString& programFolder, bool& codeAccepted,
                            std::function<void()> endProgram);
