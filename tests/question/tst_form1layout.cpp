// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The question screen's window and controls as the test taker sees them.
#include "faces.h"
#include "form1fixture.h"

// Each case except faces() opens a form of its own, so changes to the state or the table do not
// carry over from one case or data row to the next.
class tst_Form1Layout : public QObject
{
    Q_OBJECT
private slots:
    void control_data();
    void control();
    void window();
    void labelColoursAndWrapping();
    void faces();
};

void tst_Form1Layout::control_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place"); // twips
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    // Compared for buttons only; the labels' rows leave it empty. The marker rows also leave
    // family and points unset, because control() returns before it reads them.
    QTest::addColumn<QString>("caption");
    const QString tnr = QStringLiteral("Times New Roman");
    // The test's font size is 60, so the labels show that it is used.
    QTest::newRow("Label1") << "Label1" << QRect(120, 120, 9255, 1575) << tnr << 60.0 << false << "";
    // The answer labels start 1080 twips apart but the first three are 1095 high, so neighbours
    // overlap by 15 twips: Label2 ends at 1920 + 1095 = 3015 and Label3 starts at 3000. At 96 dpi
    // that is one pixel.
    QTest::newRow("Label2") << "Label2" << QRect(960, 1920, 8415, 1095) << tnr << 60.0 << false << "";
    QTest::newRow("Label3") << "Label3" << QRect(960, 3000, 8415, 1095) << tnr << 60.0 << false << "";
    QTest::newRow("Label4") << "Label4" << QRect(960, 4080, 8415, 1095) << tnr << 60.0 << false << "";
    QTest::newRow("Label5") << "Label5" << QRect(960, 5160, 8415, 975) << tnr << 60.0 << false << "";
    QTest::newRow("Command3D1") << "Command3D1" << QRect(120, 2160, 735, 735) << tnr << 15.75 << true << "&A";
    QTest::newRow("Command3D2") << "Command3D2" << QRect(120, 3240, 735, 735) << tnr << 15.75 << true << "&B";
    QTest::newRow("Command3D3") << "Command3D3" << QRect(120, 4320, 735, 735) << tnr << 15.75 << true << "&C";
    QTest::newRow("Command3D4") << "Command3D4" << QRect(120, 5280, 735, 735) << tnr << 15.75 << true << "&D";
    // Each marker box lies within the answer button of its place: Picture3 spans 2280 to 2775 from
    // top to bottom, Command3D1 2160 to 2895. Moving a button means moving its marker too.
    QTest::newRow("Picture3") << "Picture3" << QRect(210, 2280, 555, 495) << "" << 0.0 << false << "";
    QTest::newRow("Picture4") << "Picture4" << QRect(210, 3330, 555, 555) << "" << 0.0 << false << "";
    QTest::newRow("Picture5") << "Picture5" << QRect(210, 4410, 555, 555) << "" << 0.0 << false << "";
    QTest::newRow("Picture6") << "Picture6" << QRect(210, 5370, 555, 555) << "" << 0.0 << false << "";
    QTest::newRow("Command3D5") << "Command3D5" << QRect(1320, 6240, 2715, 495) << tnr << 12.75 << true
                                << "&NEXT QUESTION";
    // The number is that of the question on screen, here the first of the run.
    QTest::newRow("Command3D7") << "Command3D7" << QRect(4320, 6240, 1815, 495) << "MS Serif" << 12.0 << true
                                << "Question # 1";
    QTest::newRow("Command3D6") << "Command3D6" << QRect(6480, 6240, 2355, 495) << tnr << 15.75 << true << "&EXIT";
}

void tst_Form1Layout::control()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(QString, caption);
    Form1Fixture f(1, 1);
    f.state.testFontSize = 60;
    f.open();
    // Looked up as a plain QWidget because the rows mix labels, buttons and markers; the casts
    // below choose the checks that fit each type.
    QWidget* widget = f.form->findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), twipsRect(place.x(), place.y(), place.width(), place.height()));
    if (auto* marker = qobject_cast<MarkerBox*>(widget)) {
        // No answer has been picked yet. isHidden() is true only if the marker itself is hidden,
        // whereas !isVisible() would also hold for a marker in a hidden form.
        QVERIFY(marker->isHidden());
        return;
    }
    // The family is compared with what platformFont() returns for the name, so the case holds
    // whichever face that is. Size and weight are compared with the row's own values.
    const QFont expected = platformFont(family, points, bold);
    QCOMPARE(widget->font().family(), expected.family());
    QCOMPARE(widget->font().pointSizeF(), points);
    QCOMPARE(widget->font().bold(), bold);
    if (auto* button = qobject_cast<ThreeDButton*>(widget))
        QCOMPARE(button->caption(), caption);
}

void tst_Form1Layout::window()
{
    Form1Fixture f(1, 1);
    f.open();
    Form1& form = *f.form;
    QCOMPARE(form.size(), QSize(632, 456));
    // Equal minimum and maximum sizes keep the user from resizing the window.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QCOMPARE(form.windowTitle(), QStringLiteral("Geography"));
    // The window type is a value of several bits that shares the flags with the hints. The mask
    // takes out the hints, so that the type can be compared as a whole.
    QCOMPARE(form.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    // Holds only if every one of these hints is absent; a single one makes the result non-zero.
    QVERIFY(
        !(form.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint | Qt::WindowSystemMenuHint)));
    QVERIFY(!form.windowIcon().isNull());
    QCOMPARE(form.palette().color(QPalette::Window), QColor(0, 0, 128));
    QVERIFY(form.autoFillBackground());
}

void tst_Form1Layout::labelColoursAndWrapping()
{
    Form1Fixture f(1, 1);
    QuestionTexts texts = questionTexts(0);
    // 5 characters times 51 make 255.
    texts.question = QStringLiteral("word ").repeated(51); // the whole field
    texts.correct = QStringLiteral("<b>Tom</b> & Jerry");
    // Replaces the fixture's table before open(), since the first question is shown from it.
    f.state.questionTable = QuestionTable::fromRecords({questionRecord(texts)}, f.state.codePage);
    // Rotation 0 puts the right answer at place A, which is Label2; the checks at the end rely on
    // that.
    f.open({0.0, rotationDraw(0)});
    QLabel* question = f.label(1);
    QCOMPARE(question->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(question->palette().color(QPalette::Window), QColor(192, 255, 255));
    QCOMPARE(question->frameShape(), QFrame::NoFrame);
    // Too long for the label: it keeps its place and wraps; the rest is cut off.
    QCOMPARE(question->geometry(), twipsRect(120, 120, 9255, 1575));
    QVERIFY(question->wordWrap());
    QCOMPARE(question->alignment(), Qt::AlignLeft | Qt::AlignTop);
    for (int n = 2; n <= 5; ++n) {
        QLabel* answer = f.label(n);
        QCOMPARE(answer->palette().color(QPalette::Window), QColor(255, 255, 192));
        QCOMPARE(answer->frameShape(), QFrame::Box);
        QCOMPARE(answer->lineWidth(), 1);
        QVERIFY(answer->wordWrap());
    }
    // Answers from a test file are shown as they are written, never as markup.
    QCOMPARE(f.label(2)->textFormat(), Qt::PlainText);
    QCOMPARE(f.label(2)->text(), QStringLiteral("<b>Tom</b> & Jerry"));
}

void tst_Form1Layout::faces()
{
    const QImage straight = Faces::straightFace();
    const QImage smiling = Faces::smilingFace();
    QCOMPARE(straight.size(), QSize(32, 32));
    QCOMPARE(smiling.size(), QSize(32, 32));
    // Guards against both functions returning the same picture, which the size checks would not
    // notice.
    QVERIFY(straight != smiling);
    // Holds the sixteen colours as opaque values, since QColor::rgb() sets alpha to 255.
    QSet<QRgb> palette;
    for (int n = 0; n < 16; ++n)
        palette << paletteColour(n).rgb();
    for (const QImage& image : {straight, smiling})
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                // A fully transparent pixel passes whatever its colour. Any other must equal a
                // palette entry including its alpha, so a half-transparent pixel, as smooth
                // scaling would leave at an edge, fails even in a palette colour.
                QVERIFY(qAlpha(pixel) == 0 || palette.contains(pixel));
            }
}

QTEST_MAIN(tst_Form1Layout)
#include "tst_form1layout.moc"
