// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "resultrecorder.h"
#include "runnerflow.h"

#include <QObject>
#include <QPointer>

#include <functional>

class AboutBox;
class Form1;
class Form3;
namespace Runner {
class startfor;
}
class startfrm;
struct RunState;
struct Platform;

// The runner as a whole: owns its windows and hands a run from one to the next.
class RunnerApp : public QObject, public RunnerFlow
{
    Q_OBJECT
public:
    // programFolder: the folder of the running program. exitProcess ends the event loop; tests
    // hand in a recorder instead.
    RunnerApp(RunState& state, Platform& platform, QString programFolder, std::function<void()> exitProcess = {});
    ~RunnerApp() override;

    // Program start: loads the main window.
    void start();
    bool ended() const { return m_ended; }

    Runner::startfor* backdrop() const;
    startfrm* mainWindow() const;
    Form1* questionScreen() const;
    Form3* resultScreen() const;
    AboutBox* aboutBox() const;

    void startRun() override;
    void showResults() override;
    void reloadMainWindow() override;
    void endProgram() override;
    void certificatePrinted(const QString& name) override;
    void practiseMissed(const std::vector<int>& rows) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadMainWindow();
    void showAbout();
    void tellRecordingFailure(QWidget* parent);

    RunState& m_state;
    Platform& m_platform;
    QString m_programFolder;
    std::function<void()> m_exitProcess;
    bool m_ended = false;
    ResultRecorder m_recorder;

    QPointer<Runner::startfor> m_backdrop;
    QPointer<startfrm> m_main;
    QPointer<Form1> m_form1;
    QPointer<Form3> m_form3;
    QPointer<AboutBox> m_about;
};
