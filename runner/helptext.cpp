// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "helptext.h"

#include "dialogs.h"
#include "filesystem.h"
#include "installsettings.h"
#include "localfile.h"
#include "programfolder.h"

#include <QCoreApplication>

namespace {

// Builds the usage help as four message texts and keeps the on/off switch for the automatic help.
// ShowHelpText looks up the initial authorize code, has helpTextBoxes assemble the texts, and
// passes them in order to the dialogs. The switch is held in no variable: it is the absence or
// presence of one marker file, so isOn asks the file system on each call. The sense is inverted:
// switchOff creates the marker and switchOn deletes it.
QString codePageLine(const CodePage& codePage)
{
    // Both values go into one arg() call, which fills the places in a single pass: a "%2" inside
    // the code page's title would stay as text instead of being replaced by the file name.
    return QCoreApplication::translate(
               "HelpText", "Test files are read and written in code page %1. The administrator chooses it with "
                           "codepage= in the [files] section of %2.")
        .arg(codePage.title(), QString::fromLatin1(ProgramFolder::InstallSettingsFileName));
}

} // namespace

QStringList helpTextBoxes(const QString& initialAuthorizeCode, const CodePage& codePage)
{
    // The authorize code is appended after translation, not through a placeholder, so a translated
    // sentence must still end where the code can follow.
    const QStringList box1 = {
        QStringLiteral("ZOLVEN Quorrel System #1 NT and W95 Ver. 2.00"),
        QString(),
        QCoreApplication::translate("HelpText", "The easiest and fastest way to create multiple choice tests."),
        QString(),
        QString(),
        QString(),
        QCoreApplication::translate("HelpText", "1- Edit test file - allows user creating test file."),
        QString(),
        QCoreApplication::translate(
            "HelpText", "2- Enable selecting file - allows user selecting test file.  You need to have authorize code "
                        "to change this option.  After install the software, the default authorize code is: ") +
            initialAuthorizeCode,
        QString(),
        QCoreApplication::translate(
            "HelpText", "3- Disable selecting file - allows user running from predifined test file, Also you need to "
                        "have authorize code to change this option. Select the test file that you want it to be "
                        "automatically loaded from the Open file dialog box."),
        QString(),
        codePageLine(codePage),
    };
    const QStringList box2 = {
        QString(),
        QCoreApplication::translate("HelpText", "4- Help - displays the help information."),
    };
    const QStringList box3 = {
        QString(),
        QCoreApplication::translate(
            "HelpText", "8- Continue - Start loading the test file.  If you selected the Enable selecting file option "
                        "then you have the opportunity to select test file from a dialog box file open otherwise the "
                        "program automatically load the predefined test file.  If you select the number of questions "
                        "to work with less than maximum number then program will randomly pick the questions from "
                        "the test file but not 2 questions twice in the same session."),
        QString(),
        QCoreApplication::translate(
            "HelpText", "9- The full score is taken on the first pick.  You can continue to pick the choices to find "
                        "the correct answer but the next run the answer may not be in the same order either the "
                        "questions may be in the same order. They are in random orders in each run"),
    };
    const QStringList box4 = {
        QString(),
        QCoreApplication::translate(
            "HelpText", "10- Editing test file - It is a tool to create test files. Maximum of 255 characters for "
                        "each question and answer."),
        QCoreApplication::translate(
            "HelpText", "11- Type in the information in each text boxes.  The information is automatically saved when "
                        "you select the Exit button."),
        QCoreApplication::translate(
            "HelpText", "12- The Quorrel System 1 automatically detect how many questions are in the test file when "
                        "loading the test file."),
        QStringLiteral(" "),
    };
    // Each list entry becomes one line, so an empty entry gives a blank line: the second box is a
    // line feed followed by "4- Help...".
    return {box1.join(u'\n'), box2.join(u'\n'), box3.join(u'\n'), box4.join(u'\n')};
}

void ShowHelpText(QWidget* parent, Dialogs& dialogs, const QString& programFolder, const CodePage& codePage)
{
    // The list is complete before the first box opens, so the authorize code is looked up once for
    // all four.
    for (const QString& text : helpTextBoxes(InstallSettings::initialAuthorizeCode(programFolder), codePage))
        dialogs.message(parent, text);
}

namespace AutoHelp {

namespace {

// The one place that names the marker, so reading and switching cannot disagree about the file.
// The result may be unusable; callers that touch the disk test usable() first.
ProgramFolder::StateFile marker(const QString& programFolder)
{
    return ProgramFolder::stateFile(programFolder, ProgramFolder::AutoHelpFileName);
}

} // namespace

QString markerFile(const QString& programFolder)
{
    // Gives the path without testing usable(), so a caller cannot take it as proof that the marker
    // can be written.
    return marker(programFolder).path;
}

bool isOn(FileSystem& files, const QString& programFolder)
{
    const ProgramFolder::StateFile file = marker(programFolder);
    // Compared with Absent, not with a "present" value, so any doubtful answer counts as off. With
    // an unusable state file the && stops before the file system is asked.
    return file.usable() && LocalFile::presenceOf(files, file.path) == LocalFile::Presence::Absent;
}

bool switchOff(FileSystem& files, const QString& programFolder, QString* error)
{
    const ProgramFolder::StateFile file = marker(programFolder);
    const QString& path = file.path;
    // Returns false so that each failing step can report and leave in one statement; error may be
    // null.
    auto failed = [&](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (!file.usable())
        return failed(file.problem);
    // Something other than a file of that name (a folder, a FIFO) is not replaced.
    FileStatus standing;
    // A status of 0 means the lookup succeeded, and only then is standing read. A failed lookup,
    // as for a missing marker, goes on to the write, which reports its own error.
    if (files.lookUp(path, standing) == 0 && standing.kind != FileKind::Regular)
        return failed(QCoreApplication::translate("HelpText", "something that is not a file has that name"));
    // A nonzero result is the error code. The content does not matter to isOn, which checks
    // presence alone.
    if (const int err = files.replaceSmallFile(path, "\"autohelp\"\r\n", ReplaceRule::StateFile))
        return failed(fileErrorText(err));
    return true;
}

bool switchOn(FileSystem& files, const QString& programFolder, QString* error)
{
    const ProgramFolder::StateFile file = marker(programFolder);
    if (!file.usable()) {
        if (error)
            *error = file.problem;
        return false;
    }
    return LocalFile::removeUnlessAbsent(files, file.path, error);
}

} // namespace AutoHelp
