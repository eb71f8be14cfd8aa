// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A lock dialog holds its window: modal to it alone, left only by its own buttons, and the
// window says so to assistive technology while it is held.
#include "lockdialog.h"
#include "windowinput.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

class PlainWindow : public QWidget
{
    Q_OBJECT
};

class MenuWindow : public QMainWindow
{
    Q_OBJECT
};

// A dialog with one way out, as the access dialogs have.
class OneWayOut : public LockDialog
{
    Q_OBJECT
public:
    explicit OneWayOut(QWidget* window) : LockDialog(window)
    {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("box"));
        auto* out = new QPushButton(QStringLiteral("Out"), this);
        out->setObjectName(QStringLiteral("out"));
        out->move(0, 40);
        connect(out, &QPushButton::clicked, this, &OneWayOut::leave);
    }
};

bool reportedDisabled(QWidget* window)
{
    return QAccessible::queryAccessibleInterface(window)->state().disabled;
}

} // namespace

class tst_LockDialog : public QObject
{
    Q_OBJECT
private slots:
    void holdsItsWindow_data();
    void holdsItsWindow();
    void otherWindowsStayFree();
};

void tst_LockDialog::holdsItsWindow_data()
{
    QTest::addColumn<bool>("mainWindow");
    QTest::addColumn<int>("role");
    QTest::newRow("a window of its own") << false << int(QAccessible::Client);
    QTest::newRow("a main window") << true << int(QAccessible::Window);
}

void tst_LockDialog::holdsItsWindow()
{
    QFETCH(bool, mainWindow);
    QFETCH(int, role);
    std::unique_ptr<QWidget> window;
    if (mainWindow)
        window = std::make_unique<MenuWindow>();
    else
        window = std::make_unique<PlainWindow>();
    window->resize(200, 100);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(int(QAccessible::queryAccessibleInterface(window.get())->role()), role); // as Qt has it
    QVERIFY(!reportedDisabled(window.get()));

    QPointer<OneWayOut> dialog = new OneWayOut(window.get());
    dialog->open();
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QCOMPARE(LockDialog::holding(window.get()), dialog.data());
    QVERIFY(WindowInput::isHeld(window.get()));
    QVERIFY(reportedDisabled(window.get()));
    QVERIFY(window->isEnabled()); // held, not disabled: the dialog is its child and stays usable

    // Neither Escape nor the window manager's close lets it go.
    QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("box")), Qt::Key_Escape);
    QVERIFY(!dialog->close());
    QVERIFY(dialog && dialog->isVisible());

    dialog->findChild<QPushButton*>(QStringLiteral("out"))->click();
    QVERIFY(!dialog || !dialog->isVisible());
    QVERIFY(!LockDialog::holding(window.get()));
    QVERIFY(WindowInput::isFree(window.get()));
    QVERIFY(!reportedDisabled(window.get()));
    QTRY_VERIFY(!dialog); // gone once it has closed
}

void tst_LockDialog::otherWindowsStayFree()
{
    PlainWindow held;
    PlainWindow other;
    for (QWidget* w : {static_cast<QWidget*>(&held), static_cast<QWidget*>(&other)}) {
        w->resize(200, 100);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    auto* dialog = new OneWayOut(&held);
    dialog->open();
    QVERIFY(WindowInput::isHeld(&held));
    QVERIFY(WindowInput::takesKeys(&other));
    QVERIFY(!reportedDisabled(&other));
    delete dialog;
}

QTEST_MAIN(tst_LockDialog)
#include "tst_lockdialog.moc"
