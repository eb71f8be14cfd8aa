#pragma once

#include <QMainWindow>

class QAction;
class QLabel;
class QMenu;
class ThreeDButton;
struct RunState;
struct Platform;
class RunnerFlow;

// The runner's main window: title picture, the "WELCOME " button and the menus. Constructing it
// gives the design state (Enable selecting checked); the application object runs the rest of the
// load sequence.
class startfrm : public QMainWindow
{
    Q_OBJECT
public:
    startfrm(RunState& state, Platform& platform, RunnerFlow& flow, QWidget* parent = nullptr);

    static QColor backColour() { return {0, 0, 128}; }
    // Width and height of the area under the menu bar.
    static QSize clientSize();

    // Check marks of "Disable selecting test file" (disabled) and "Enable selecting test file".
    void setSelectionMarks(bool disabled);
    // Sets the marks from whether the settings file can be opened for reading.
    void refreshMarks();
    void setAutoHelpMark(bool on);

signals:
    void aboutRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void editTestFile();
    void bringToFront(qint64 pid);
    void selectionChosen(bool disable);
    void autoHelpChosen();

    RunState& m_state;
    Platform& m_platform;
    RunnerFlow& m_flow;
    bool m_selectionDisabled = false;
    bool m_autoHelpOn = false;

    QLabel* Picture1 = nullptr;
    ThreeDButton* Command3D1 = nullptr;
    QMenu* mfile = nullptr;
    QAction* editfile = nullptr;
    QAction* sel = nullptr;
    QAction* dissel = nullptr;
    QAction* mexit = nullptr;
    QMenu* mhelp = nullptr;
    QAction* mhelps = nullptr;
    QAction* autohelp = nullptr;
    QAction* mline1 = nullptr;
    QAction* mabout = nullptr;
    QAction* mcontinue = nullptr;
};
