// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs.h"

#include <QString>

#include <optional>

class FileSystem;
class QWidget;
struct RunState;
struct Platform;
class RunnerFlow;

enum class LoadOutcome { Loaded, Cancelled, Failed };

namespace LoadTestText {
// The one message for every way a load can fail.
// Translated where it is shown, so that the translator installed at start is the one used.
inline constexpr const char* Failure =
    QT_TRANSLATE_NOOP("LoadTest", "There is no data file or there is a problem in data file!");
QString countPrompt(int questions);
} // namespace LoadTestText

// The main window's Open dialog CommonDialog1, with its file name cleared: Continue's, and
// the one that picks the predefined test file. It starts where the tests are.
FileDialogRequest openDataFileRequest(FileSystem& files, const QString& programFolder);
// Shows CommonDialog1: the file chosen, its folder kept for this account's next dialog, or empty.
QString CommonDialog1(Platform& platform, QWidget* parent, const QString& programFolder);

// The count box's answer (not empty) for a test of n questions: the number of questions to do,
// or nullopt when the answer is not a number.
std::optional<int> questionsFromAnswer(const QString& answer, int n);

// Reads RunState::testFileName into the run state and asks for the number of questions. A failure
// has already shown its message when this returns.
LoadOutcome LoadTest(RunState& state, Platform& platform, QWidget* parent);

// The Click of mcontinue: finds the test file (settings file or Open dialog), loads it, takes the
// start time and, when a test and a count were given, hands the run on to flow.startRun(). A
// settings file that is there but cannot be read is said in one message, with no Open dialog.
void Continue(RunState& state, Platform& platform, RunnerFlow& flow, QWidget* parent);
