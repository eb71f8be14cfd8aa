// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testenv.h"
#include "windowactivation.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>

// Another process's window brought to the front through the real window manager, as the
// runner does with the editor it starts. Needs the X server that ./test.sh starts.
class tst_WindowActivation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void bringsTheOtherProcessToTheFront();
    void noWindowNoActivation();
    void cleanupTestCase();

private:
    static qint64 activePid();

    // Started by bringsTheOtherProcessToTheFront and left running when that case ends, so
    // cleanupTestCase has to stop it.
    QProcess m_other;
};

// Takes two steps: the root window's _NET_ACTIVE_WINDOW names a window, and that window's
// _NET_WM_PID names its process. Gives -1 when either property cannot be read or no window is
// active, which matches no real process id.
qint64 tst_WindowActivation::activePid()
{
    // nativeInterface() returns null on a platform other than xcb, so the check in initTestCase
    // has to come first. The connection belongs to Qt and is not closed here.
    auto* c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, qstrlen(name), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(r);
        return a;
    };
    // Asks for one unit of 32 bits. A missing property or one of another type comes back without a
    // value, so format and length are checked before the cast. The reply is the caller's to free.
    auto first = [c](xcb_window_t w, xcb_atom_t property, xcb_atom_t type) -> qint64 {
        xcb_get_property_reply_t* r =
            xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 1), nullptr);
        qint64 value = -1;
        if (r && r->format == 32 && xcb_get_property_value_length(r) >= 4)
            value = *static_cast<const std::uint32_t*>(xcb_get_property_value(r));
        free(r);
        return value;
    };
    const qint64 window = first(root, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    return window > 0 ? first(xcb_window_t(window), atom("_NET_WM_PID"), XCB_ATOM_CARDINAL) : -1;
}

void tst_WindowActivation::initTestCase()
{
    QUORREL_REQUIRE_SERVICE(QGuiApplication::platformName() == u"xcb",
                            "no X server with a window manager: ./test.sh starts one (tools/services/xvfb.sh)");
}

void tst_WindowActivation::bringsTheOtherProcessToTheFront()
{
    QWidget mine;
    mine.setWindowTitle(QStringLiteral("this test"));
    mine.resize(200, 100);
    mine.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mine));

    // Runs this same executable again; with --window, main() shows a plain window instead of
    // running the cases.
    m_other.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--window")});
    QVERIFY(m_other.waitForStarted());
    const qint64 other = m_other.processId();
    const qint64 self = QCoreApplication::applicationPid();
    // A started process may not have shown its window yet, so a failed attempt is repeated every
    // 50 ms for up to 10 s. qWait keeps this process's own window handling events meanwhile.
    const auto bringToFront = [](qint64 pid) {
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            if (WindowActivation::activateTopWindowOf(pid))
                return true;
            QTest::qWait(50);
        }
        return false;
    };
    // Back and forth: each time the window asked for is the active one, and stays so.
    QVERIFY(bringToFront(other));
    // No wait before this check: the window must already be active when activateTopWindowOf
    // returns true.
    QCOMPARE(activePid(), other);
    QVERIFY(bringToFront(self));
    QTest::qWait(300);
    QCOMPARE(activePid(), self);
    QVERIFY(bringToFront(other));
    QTest::qWait(300);
    QCOMPARE(activePid(), other);
}

void tst_WindowActivation::noWindowNoActivation()
{
    // Neither number belongs to a process with a window: the second lies above 4194304, the
    // highest limit Linux allows for process ids.
    QVERIFY(!WindowActivation::activateTopWindowOf(0));
    QVERIFY(!WindowActivation::activateTopWindowOf(999'999'999));
}

void tst_WindowActivation::cleanupTestCase()
{
    m_other.kill();
    // Waits for the end, so that m_other is not destroyed with its process still running.
    m_other.waitForFinished();
}

int main(int argc, char** argv)
{
    // Without an X server to use, the cases say so (and fail under CI) instead of aborting.
    if (!qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin here, so QT_QPA_PLATFORM must be set before this line.
    QApplication app(argc, argv);
    // Handled before qExec, which would reject --window as an unknown option.
    if (argc > 1 && qstrcmp(argv[1], "--window") == 0) {
        QWidget window;
        window.setWindowTitle(QStringLiteral("the other process"));
        window.resize(300, 150);
        window.show();
        // Ends the helper after a minute even if the test that started it died before its cleanup.
        QTimer::singleShot(60'000, &app, &QCoreApplication::quit);
        return app.exec();
    }
    tst_WindowActivation test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowactivation.moc"
