// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs.h"
#include "geometry.h"
#include "plainwindow.h"
#include "threedbutton.h"
#include "threedpanel.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

// Checks the platform helpers and widgets against fixed strings, numbers and colours. The earlier
// tests mostly compare the results of plain functions for filters, folders, sizes, fonts and
// colours. The later ones build live widgets and look at them from outside, through a grabbed
// image, key presses, click signals and the accessibility interface. Each test makes its own
// widgets, so the order of the tests does not matter. The font test also depends on the fonts
// installed on the machine.
class tst_Platform : public QObject
{
    Q_OBJECT
private slots:
    void nameFilters_data();
    void nameFilters();
    void initialFolder();
    void twipsToPixels();
    void centring();
    void fontsExist_data();
    void fontsExist();
    void palette();
    void plainWindowShowsItsColour();
    void buttonCaptionAndAccessLetter();
    void panelAccessibility();
};

void tst_Platform::nameFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("qt");
    // The text is a run of description and pattern pairs split at the bars. Blanks at the ends of
    // the parts go, and *.* becomes *, so that names without a dot match too.
    QTest::newRow("runner") << "Text Files (*.txt) | *.txt|All Files (*.*)|*.* "
                            << QStringList{"Text Files (*.txt)", "All Files (*)"};
    QTest::newRow("editor, two blanks kept")
        << "Text File  (*.txt)| *.txt| All Files (*.*)| *.*" << QStringList{"Text File  (*.txt)", "All Files (*)"};
    // A description without patterns in brackets gets them added, with the semicolon turned into
    // the blank that Qt expects: *.txt;*.tst becomes (*.txt *.tst).
    QTest::newRow("description without patterns") << "Tests|*.txt;*.tst" << QStringList{"Tests (*.txt *.tst)"};
    // The third part has no pattern to pair with, so it yields no filter and the first pair
    // survives.
    QTest::newRow("odd part ignored") << "PDF files (*.pdf)|*.pdf|dangling" << QStringList{"PDF files (*.pdf)"};
    QTest::newRow("empty") << "" << QStringList{};
}

void tst_Platform::nameFilters()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, qt);
    QCOMPARE(nameFiltersFrom(filter), qt);
}

void tst_Platform::initialFolder()
{
    QCOMPARE(resolveInitialFolder(QStringLiteral("c:\\")), QDir::rootPath());
    QCOMPARE(resolveInitialFolder(QStringLiteral("C:\\")), QDir::rootPath());
    QCOMPARE(resolveInitialFolder(QStringLiteral("/home/t")), QStringLiteral("/home/t"));
}

void tst_Platform::twipsToPixels()
{
    // These sizes use 15 twips to a pixel: 9555 / 15 = 637 and 6495 / 15 = 433.
    QCOMPARE(twips(9555), 637);
    QCOMPARE(twips(6495), 433);
    QCOMPARE(twips(15), 1);
    QCOMPARE(twips(0), 0);
    // Position and size are converted alike: 120 / 15 = 8, 2160 / 15 = 144 and 735 / 15 = 49.
    QCOMPARE(twipsRect(120, 2160, 735, 735), QRect(8, 144, 49, 49));
}

void tst_Platform::centring()
{
    QWidget w;
    w.setFixedSize(200, 100);
    centreOnScreen(&w);
    const QRect s = w.screen()->geometry();
    // The screen's own left and top are added because a screen need not start at 0, 0 on a desktop
    // with several.
    QCOMPARE(w.pos(), QPoint(s.left() + (s.width() - 200) / 2, s.top() + (s.height() - 100) / 2));
}

void tst_Platform::fontsExist_data()
{
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("face");
    QTest::newRow("Times New Roman") << "Times New Roman"
                                     << "Liberation Serif";
    QTest::newRow("MS Serif") << "MS Serif"
                              << "Liberation Serif";
    QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                   << "Liberation Sans";
}

void tst_Platform::fontsExist()
{
    QFETCH(QString, named);
    QFETCH(QString, face);
    const QFont font = platformFont(named, 15.75, true);
    // A size with a fraction must survive; rounding to whole points would give 16.
    QCOMPARE(font.pointSizeF(), 15.75);
    QVERIFY(font.bold());
    // The face must really be installed, not silently replaced by another.
    QCOMPARE(QFontInfo(font).family(), face);
}

void tst_Platform::palette()
{
    QCOMPARE(paletteColour(1), QColor(0, 0, 128));
    QCOMPARE(paletteColour(7), QColor(192, 192, 192));
    QCOMPARE(paletteColour(9), QColor(0, 0, 255));
    QCOMPARE(paletteColour(13), QColor(255, 0, 255));
    QCOMPARE(paletteColour(15), QColor(255, 255, 255));
}

// Without an X server to fill it, the window paints its colour itself.
void tst_Platform::plainWindowShowsItsColour()
{
    PlainWindow window(QColor(192, 192, 192), Qt::Window | Qt::FramelessWindowHint);
    window.resize(40, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = window.grab().toImage();
    // A grabbed image is measured in device pixels, so this size holds at a scale factor of 1.
    QCOMPARE(image.size(), QSize(40, 30));
    // The two opposite corners and the middle are sampled; 39, 29 is the last pixel of a 40 by 30
    // window.
    for (const QPoint p : {QPoint(0, 0), QPoint(39, 29), QPoint(20, 15)})
        QCOMPARE(image.pixelColor(p), QColor(192, 192, 192));
}

void tst_Platform::buttonCaptionAndAccessLetter()
{
    QWidget window;
    auto* button = new ThreeDButton(&window);
    button->setCaption(QStringLiteral("&A"));
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    window.show();
    window.activateWindow();
    // Shortcuts work in the active window, so the key must wait for activation.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(clicked.count(), 1); // an access letter presses the button visibly, then clicks

    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
    QVERIFY(a);
    QCOMPARE(a->role(), QAccessible::Button);
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("A"));

    button->setCaption(QStringLiteral("A")); // no access letter any more
    QTest::keyClick(&window, Qt::Key_A, Qt::AltModifier);
    // A click that must not happen cannot be polled for. The wait gives a delayed one time to
    // arrive before the count is compared.
    QTest::qWait(300);
    QCOMPARE(clicked.count(), 1);
}

void tst_Platform::panelAccessibility()
{
    ThreeDPanel shows;
    shows.setCaption(QStringLiteral("TODAY'S DATE : 22/12/2026"));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&shows);
    QVERIFY(a);
    QCOMPARE(a->role(), QAccessible::StaticText);
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("TODAY'S DATE : 22/12/2026"));
    // A panel that is not clickable may have no action interface or an empty one; either way a
    // screen reader is offered nothing to press.
    QVERIFY(!a->actionInterface() || a->actionInterface()->actionNames().isEmpty());

    ThreeDPanel button;
    button.setCaption(QStringLiteral("PRINT"));
    button.setClickable(true);
    QSignalSpy clicked(&button, &ThreeDPanel::clicked);
    QAccessibleInterface* b = QAccessible::queryAccessibleInterface(&button);
    QVERIFY(b && b->actionInterface());
    QCOMPARE(b->role(), QAccessible::Button);
    b->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The count is read without waiting, so the press action has to emit clicked before doAction
    // returns.
    QCOMPARE(clicked.count(), 1);
    button.setEnabled(false);
    // Calling click in code must respect the disabled state just as a mouse would, so the count
    // stays at 1.
    button.click();
    QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(tst_Platform)
#include "tst_platform.moc"
