// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The runner's windows on a screen of two device pixels to the pixel: their sizes in device
// pixels, pictures drawn at the device's resolution rather than enlarged, no caption cut off.
#include "faces.h"
#include "form1fixture.h"
#include "form3.h"
#include "geometry.h"
#include "hidpicheck.h"
#include "markerbox.h"
#include "pictures.h"
#include "startfrm.h"
#include "threedbutton.h"
#include "threedpanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

using namespace HiDpi;

// Each window of the runner, built over fakes and shown.
struct Windows
{
    Form1Fixture question{3, 3};
    RunState mainState;
    FakePlatform mainFake{RunState::ProgramTitle};
    RecordingFlow flow;
    std::unique_ptr<startfrm> main;
    std::unique_ptr<Form3> result;

    QWidget* open(const QString& which)
    {
        if (which == u"startfrm") {
            main = std::make_unique<startfrm>(mainState, mainFake.platform, flow);
            main->show();
            return main.get();
        }
        if (which == u"Form1")
            return &question.open({drawRow(0, 3), rotationDraw(0)});
        question.state.questionsChosen = 3;
        question.state.questionOrdinal = 4;
        question.state.score = 2;
        result = std::make_unique<Form3>(question.state, question.fake.platform, flow);
        result->show();
        return result.get();
    }
};

} // namespace

class tst_hidpi : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void windowSizes_data();
    void windowSizes();
    void captionsFit_data() { windowSizes_data(); }
    void captionsFit();
    void bevels_data();
    void bevels();
    void titlePicture();
    void faces();
    void icons_data();
    void icons();
};

void tst_hidpi::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), Ratio);
}

void tst_hidpi::windowSizes_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("logical"); // the client area in logical pixels, from the twips
    QTest::newRow("main window") << "startfrm" << startfrm::clientSize();
    QTest::newRow("question screen") << "Form1" << QSize(twips(9480), twips(6840));
    QTest::newRow("result screen") << "Form3" << QSize(twips(9600), twips(6840));
}

void tst_hidpi::windowSizes()
{
    QFETCH(QString, window);
    QFETCH(QSize, logical);
    Windows windows;
    QWidget* w = windows.open(window);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QSize expected = logical;
    if (auto* main = qobject_cast<startfrm*>(w))
        expected.rheight() += main->menuBar()->sizeHint().height();
    checkWindowSize(w, expected);
}

void tst_hidpi::captionsFit()
{
    QFETCH(QString, window);
    Windows windows;
    checkCaptionsFit(windows.open(window));
}

void tst_hidpi::bevels_data()
{
    QTest::addColumn<bool>("panel");
    QTest::addColumn<bool>("down");
    QTest::addColumn<int>("width");
    QTest::newRow("button") << false << false << 2;
    QTest::newRow("button held down") << false << true << 2;
    QTest::newRow("panel") << true << false << 2;
    QTest::newRow("panel of a wide bevel") << true << false << 4;
}

void tst_hidpi::bevels()
{
    QFETCH(bool, panel);
    QFETCH(bool, down);
    QFETCH(int, width);
    std::unique_ptr<QWidget> control;
    if (panel) {
        auto* p = new ThreeDPanel;
        p->setCaption(QStringLiteral("PRINT"));
        p->setBevel(BevelStyle::Raised, width);
        control.reset(p);
    } else {
        auto* b = new ThreeDButton;
        b->setCaption(QStringLiteral("NEXT &QUESTION"));
        b->setDown(down);
        control.reset(b);
    }
    control->setFont(platformFont(QStringLiteral("Times New Roman"), 12, true));
    control->resize(143, 49);
    control->show();
    QVERIFY(QTest::qWaitForWindowExposed(control.get()));
    const QImage atOne = rendered(control.get(), 1);
    const QImage atRatio = rendered(control.get(), Ratio);
    QCOMPARE(control->grab().toImage().convertToFormat(QImage::Format_RGB32), atRatio);
    // The edges lie on the device's grid, two device pixels to each logical one, none blurred or moved.
    QCOMPARE(bevelOffGrid(atRatio, atOne, width), QPoint(-1, -1));
    QVERIFY(coloursOutside(atRatio.copy(0, 0, atRatio.width(), 2 * width), sixteenColours()).isEmpty());
    // The caption is drawn at the device's resolution, not enlarged from one pixel a pixel.
    QVERIFY(atRatio != enlarged(atOne));
    QVERIFY2(finerThanLogical(atRatio) > 20, qPrintable(QString::number(finerThanLogical(atRatio))));
}

void tst_hidpi::titlePicture()
{
    const QImage drawn = Pictures::drawTitlePicture(Ratio);
    QCOMPARE(drawn.size(), QSize(Pictures::TitleWidth, Pictures::TitleHeight) * 2);
    QCOMPARE(drawn.devicePixelRatio(), Ratio);
    QVERIFY(coloursOutside(drawn, sixteenColours()).isEmpty());
    // The picture kept in the program is the drawing, pixel for pixel.
    const QImage kept = Pictures::titlePicture(Ratio);
    QCOMPARE(kept.devicePixelRatio(), Ratio);
    QVERIFY(kept == drawn);
    // Drawn at the device's resolution: finer than the picture at one device pixel a pixel, enlarged.
    const QImage atOne = Pictures::drawTitlePicture(1);
    QVERIFY(drawn.convertToFormat(QImage::Format_RGB32) != enlarged(atOne));
    const int fine = finerThanLogical(drawn);
    QVERIFY2(fine > 2000, qPrintable(QString::number(fine)));
    // Any other ratio is drawn when asked for.
    QCOMPARE(Pictures::titlePicture(1.5).size(), QSize(969, 572));

    // And the main window shows that picture, not the small one enlarged.
    Windows windows;
    auto* main = static_cast<startfrm*>(windows.open(QStringLiteral("startfrm")));
    QVERIFY(QTest::qWaitForWindowExposed(main));
    auto* label = main->findChild<QLabel*>(QStringLiteral("Picture1"));
    QVERIFY(label);
    QCOMPARE(label->pixmap().devicePixelRatio(), Ratio);
    const QImage shown = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect picture(0, 0, 2 * label->width(), 2 * Pictures::TitleHeight);
    QCOMPARE(shown.copy(picture), drawn.convertToFormat(QImage::Format_RGB32).copy(picture));
}

void tst_hidpi::faces()
{
    const QColor ground = paletteColour(15);
    for (auto face : {MarkerBox::Face::Straight, MarkerBox::Face::Smiling}) {
        MarkerBox box;
        box.resize(37, 37);
        box.setMark(face, ground);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QImage atRatio = rendered(&box, Ratio);
        const QImage atOne = rendered(&box, 1);
        QCOMPARE(box.grab().toImage().convertToFormat(QImage::Format_RGB32), atRatio);
        // The face in its place, of the box's logical size, and only in its own colours.
        const QImage image = face == MarkerBox::Face::Smiling ? Faces::smilingFace(Ratio) : Faces::straightFace(Ratio);
        QCOMPARE(image.size(), QSize(Faces::Size, Faces::Size) * 2);
        QCOMPARE(image.deviceIndependentSize(), QSizeF(Faces::Size, Faces::Size));
        QCOMPARE(atRatio.pixel(2 * 18, 2 * 18), atOne.pixel(18, 18));
        QVERIFY(coloursOutside(atRatio, sixteenColours()).isEmpty());
        QVERIFY(atRatio != enlarged(atOne));
        QVERIFY2(finerThanLogical(atRatio) > 20, qPrintable(QString::number(finerThanLogical(atRatio))));
    }
}

void tst_hidpi::icons_data()
{
    QTest::addColumn<QIcon>("icon");
    QTest::addColumn<QImage>("drawn"); // at two device pixels a pixel
    QTest::newRow("runner") << Pictures::windowIcon() << Pictures::iconImage(Ratio);
    QTest::newRow("question screen") << Faces::windowIcon() << QImage();
}

void tst_hidpi::icons()
{
    QFETCH(QIcon, icon);
    QFETCH(QImage, drawn);
    const QPixmap pixmap = icon.pixmap(QSize(32, 32), Ratio);
    QCOMPARE(pixmap.size(), QSize(64, 64));
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    if (!drawn.isNull())
        QCOMPARE(image, drawn.convertToFormat(QImage::Format_RGB32));
    QVERIFY(coloursOutside(image, sixteenColours()).isEmpty());
    QVERIFY(finerThanLogical(image) > 8);
}

QUORREL_HIDPI_MAIN(tst_hidpi)

#include "tst_hidpi.moc"
