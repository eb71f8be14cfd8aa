#pragma once

#include "accesslock.h"
#include "authorizecodefile.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The runner's access dialog `password`: the authorize code, then the switch of test
// file selection that the request asks for. It is left only through Enter or Cancel.
class AccessDialog : public QWidget
{
    Q_OBJECT
public:
    AccessDialog(QWidget* mainWindow, RunState& state, Platform& platform, SelectionRequest request,
                 std::function<void(bool disabled)> setMarks);

    // Form_Load: shows the dialog over the disabled main window and reads the code file.
    void open();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Command3_Click();
    void Command2_Click();
    bool disableSelecting();
    bool enableSelecting();
    bool writeSettingsFile(const QString& testFile, QString* error) const;
    QString settingsFile() const;
    void leave();

    QPointer<QWidget> m_mainWindow;
    RunState& m_state;
    Platform& m_platform;
    SelectionRequest m_request = SelectionRequest::Enable;
    std::function<void(bool)> m_setMarks;
    AuthorizeCodeFile m_codeFile;
    bool m_leaving = false;

    QLabel* m_Label1 = nullptr;
    QLineEdit* m_Text1 = nullptr;
    QPushButton* m_Command3 = nullptr;
    QPushButton* m_Command2 = nullptr;
};
