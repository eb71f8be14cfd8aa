// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "loadtest.h"

#include "digest.h"
#include "numbers.h"
#include "platform.h"
#include "runnerflow.h"
#include "runstate.h"
#include "settingsfile.h"
#include "soundname.h"
#include "testfile.h"
#include "testfiledialog.h"

#include <cmath>

#include <QCoreApplication>

namespace LoadTestText {

QString countPrompt(int questions)
{
    //: The count box's prompt: %1 is the number of questions the test has.
    return QCoreApplication::translate("LoadTest", "HOW MANY QUESTIONS DO YOU WANT TO DO? UPTO %1").arg(questions);
}

} // namespace LoadTestText

FileDialogRequest openDataFileRequest(FileSystem& files, const QString& programFolder)
{
    FileDialogRequest request;
    //: Title of the Open dialog that picks the test file.
    request.title = QCoreApplication::translate("LoadTest", "Open Data File");
    //: The file types of the Open dialog: keep the | separators and the patterns (*.txt), (*.*) exactly; translate only
    //: the names.
    request.filter = QCoreApplication::translate("LoadTest", "Text Files (*.txt) | *.txt|All Files (*.*)|*.* ");
    return TestFileDialog::placed(files, request, programFolder);
}

QString CommonDialog1(Platform& platform, QWidget* parent, const QString& programFolder)
{
    return TestFileDialog::chosen(
        platform.files, platform.dialogs.openFile(parent, openDataFileRequest(platform.files, programFolder)));
}

std::optional<int> questionsFromAnswer(const QString& answer, int n)
{
    const auto value = Numbers::parseDecimal(answer);
    if (!value)
        return std::nullopt;
    const double whole = std::floor(*value);
    if (whole > n || whole < 0)
        return n;
    return static_cast<int>(whole);
}

LoadOutcome LoadTest(RunState& state, Platform& platform, QWidget* parent)
{
    state.questionOrdinal = 1;
    state.score = 0;
    state.questionsChosen.reset();
    state.practiceRows.clear();
    // The last run's table goes before the next file is read, so that two are never held at once.
    state.questionTable = {};
    state.questionCount = 0;
    state.testDigest.clear();
    auto fail = [&] {
        platform.dialogs.message(parent, QCoreApplication::translate("LoadTest", LoadTestText::Failure));
        return LoadOutcome::Failed;
    };

    // The digest is taken over the bytes as they are read, so that it costs no second reading.
    Results::Digest digest;
    TestFile::LoadResult loaded =
        TestFile::load(platform.files, state.testFileName, state.codePage, TestFile::Problems::FirstOnly,
                       [&digest](QByteArrayView bytes) { digest.add(bytes); });
    if (!loaded.content)
        return fail();
    TestFile::Content& content = *loaded.content;
    state.testDigest = digest.hex();
    state.appTitle = content.title;
    state.testFontSize = content.fontSize;
    state.introText = content.introText;
    state.helpText = content.helpText;
    state.questionCount = content.questions.size();
    state.questionTable = std::move(content.questions);
    platform.media.setSoundFolders(SoundName::folders(state.testFileName, state.programFolder, state.startFolder));

    const int n = state.questionCount;
    const QString answer =
        platform.dialogs.input(parent, LoadTestText::countPrompt(n), state.appTitle, QString::number(n));
    if (answer.isEmpty())
        return LoadOutcome::Cancelled;
    const auto chosen = questionsFromAnswer(answer, n);
    if (!chosen)
        return fail();
    state.questionsChosen = *chosen;
    return LoadOutcome::Loaded;
}

void Continue(RunState& state, Platform& platform, RunnerFlow& flow, QWidget* parent)
{
    const SettingsFile::Predefined predefined = SettingsFile::predefinedTestFile(platform.files, state.programFolder);
    switch (predefined.outcome) {
    case SettingsFile::Predefined::Outcome::Named:
        state.testFileName = predefined.testFile;
        break;
    case SettingsFile::Predefined::Outcome::Unreadable:
        // Selecting stays disabled: the learner is told, and gets no free choice of the test.
        platform.dialogs.message(parent, predefined.message);
        return;
    case SettingsFile::Predefined::Outcome::Absent: {
        const QString chosen = CommonDialog1(platform, parent, state.programFolder);
        if (chosen.isEmpty())
            return;
        state.testFileName = chosen;
        break;
    }
    }

    const LoadOutcome outcome = LoadTest(state, platform, parent);
    // Taken after the count box, so the time spent answering it does not count.
    const QTime now = platform.clock.timeOfDay();
    state.startTime = QTime(now.hour(), now.minute(), now.second());
    state.startSteadyMs = platform.clock.steadyMilliseconds();

    if (outcome == LoadOutcome::Loaded)
        flow.startRun();
}
