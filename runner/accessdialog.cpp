#include "accessdialog.h"

#include "geometry.h"
#include "installsettings.h"
#include "localfile.h"
#include "platform.h"
#include "programfolder.h"
#include "runstate.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

AccessDialog::AccessDialog(QWidget* mainWindow, RunState& state, Platform& platform, SelectionRequest request,
                           std::function<void(bool disabled)> setMarks)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_mainWindow(mainWindow),
      m_state(state), m_platform(platform), m_request(request), m_setMarks(std::move(setMarks))
{
    // Not a child of the main window: disabling that would disable this dialog as well.
    setObjectName(QStringLiteral("password"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Password"));
    setFixedSize(twips(3210), twips(1395));
    setFont(platformFont(QStringLiteral("MS Sans Serif"), 8.25, true));

    m_Label1 = new QLabel(QStringLiteral("Type in your authorize number"), this);
    m_Label1->setObjectName(QStringLiteral("Label1"));
    m_Label1->setGeometry(twipsRect(120, 120, 2970, 255));

    m_Text1 = new QLineEdit(this);
    m_Text1->setObjectName(QStringLiteral("Text1"));
    m_Text1->setGeometry(twipsRect(120, 420, 2970, 315));
    m_Text1->setEchoMode(QLineEdit::Password);
    m_Text1->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    m_Text1->setAccessibleName(m_Label1->text());

    m_Command3 = new QPushButton(QStringLiteral("Enter"), this);
    m_Command3->setObjectName(QStringLiteral("Command3"));
    m_Command3->setGeometry(twipsRect(120, 870, 1215, 375));

    m_Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    m_Command2->setObjectName(QStringLiteral("Command2"));
    m_Command2->setGeometry(twipsRect(1875, 870, 1215, 375));

    connect(m_Command3, &QPushButton::clicked, this, &AccessDialog::Command3_Click);
    connect(m_Command2, &QPushButton::clicked, this, &AccessDialog::Command2_Click);
    connect(m_Text1, &QLineEdit::returnPressed, m_Command3, &QPushButton::click);
    if (mainWindow)
        connect(mainWindow, &QObject::destroyed, this, &QObject::deleteLater);
}

void AccessDialog::open()
{
    if (m_mainWindow)
        m_mainWindow->setEnabled(false);
    // Kept above the main window by the window manager, as a dialog of it.
    winId();
    if (m_mainWindow && m_mainWindow->window()->windowHandle() && windowHandle())
        windowHandle()->setTransientParent(m_mainWindow->window()->windowHandle());
    show();
    centreOnScreen(this);
    activateWindow();
    m_Text1->setFocus();

    const QString initialCode = InstallSettings::initialAuthorizeCode(m_state.programFolder);
    const AuthorizeCodeFile::LoadReport report = m_codeFile.load(m_state.programFolder, initialCode);
    if (!report.error.isEmpty())
        m_platform.dialogs.message(this, report.error);
    if (report.temporary)
        m_platform.dialogs.message(this, AuthorizeCodeFile::temporaryCodeMessage(initialCode));
}

void AccessDialog::Command3_Click()
{
    if (!m_codeFile.matches(m_Text1->text()))
        return;
    if (m_request == SelectionRequest::Disable) {
        if (!disableSelecting())
            return;
    } else if (!enableSelecting()) {
        return;
    }
    leave();
}

void AccessDialog::Command2_Click()
{
    leave();
}

bool AccessDialog::disableSelecting()
{
    const FileDialogRequest request{QStringLiteral("Open Data File"),
                                    QStringLiteral("Text Files (*.txt) | *.txt|All Files (*.*)|*.* "),
                                    QStringLiteral("c:\\")};
    const QString chosen = m_platform.dialogs.openFile(this, request);
    if (chosen.isEmpty())
        return false;
    QString error;
    if (!writeSettingsFile(chosen, &error)) {
        m_platform.dialogs.message(this, error);
        return false;
    }
    if (m_setMarks)
        m_setMarks(true);
    return true;
}

bool AccessDialog::enableSelecting()
{
    // An absent file is what enabled means already; one that stays would keep selection disabled.
    QString reason;
    if (!LocalFile::removeUnlessAbsent(settingsFile(), &reason)) {
        m_platform.dialogs.message(this, QStringLiteral("Selecting the test file stays disabled: the settings file %1 "
                                                        "could not be deleted (%2).")
                                             .arg(QDir::toNativeSeparators(settingsFile()), reason));
        return false;
    }
    if (m_setMarks)
        m_setMarks(false);
    return true;
}

bool AccessDialog::writeSettingsFile(const QString& testFile, QString* error) const
{
    const QString path = QDir::toNativeSeparators(testFile);
    // The line holds the name between double quotes; one inside it would cut the name short.
    if (path.contains(u'"') || path.contains(u'\r') || path.contains(u'\n')) {
        *error = QStringLiteral("The test file %1 can't be made the predefined test file: "
                                "its name holds a double quote or a line break.")
                     .arg(path);
        return false;
    }
    // In the file system's own encoding (the ANSI code page on Windows), so that any name the
    // file system can hold is read back whole by Continue.
    const QByteArray line = '"' + QFile::encodeName(path) + "\"\r\n";
    const int err = m_platform.files.replaceSmallFile(settingsFile(), line);
    if (err == 0)
        return true;
    *error = QStringLiteral("The settings file %1 could not be written: %2")
                 .arg(QDir::toNativeSeparators(settingsFile()), fileErrorText(err));
    return false;
}

QString AccessDialog::settingsFile() const
{
    return ProgramFolder::file(m_state.programFolder, QString::fromLatin1(ProgramFolder::SettingsFileName));
}

void AccessDialog::leave()
{
    m_leaving = true;
    if (m_mainWindow)
        m_mainWindow->setEnabled(true);
    close();
}

void AccessDialog::closeEvent(QCloseEvent* event)
{
    // Only Enter and Cancel leave it; the window manager's close does not.
    if (m_leaving)
        event->accept();
    else
        event->ignore();
}
