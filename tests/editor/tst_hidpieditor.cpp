// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The editor's window on a screen of two device pixels to the pixel: its size in device pixels,
// no caption cut off.
#include "editorfixture.h"
#include "geometry.h"
#include "hidpicheck.h"

class tst_hidpieditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), HiDpi::Ratio); }
    void windowSize();
    void captionsFit_data();
    void captionsFit();
};

void tst_hidpieditor::windowSize()
{
    EditorFixture editor;
    editor.window->show();
    HiDpi::checkWindowSize(editor.window.get(), QSize(twips(9585), twips(6915)));
}

void tst_hidpieditor::captionsFit_data()
{
    QTest::addColumn<int>("nexts"); // -1: no file open
    QTest::newRow("no file") << -1;
    QTest::newRow("header record") << 0;
    QTest::newRow("question record") << 1;
}

void tst_hidpieditor::captionsFit()
{
    QFETCH(int, nexts);
    EditorFixture editor;
    editor.window->show();
    if (nexts >= 0) {
        QVERIFY(writeTestFile(editor.path(), numberedTest(2)));
        editor.startWith(editor.path());
        for (int i = 0; i < nexts; ++i)
            editor.click("NextRecord");
    }
    HiDpi::checkCaptionsFit(editor.window.get());
}

QUORREL_HIDPI_MAIN(tst_hidpieditor)

#include "tst_hidpieditor.moc"
