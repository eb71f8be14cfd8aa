// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakeplatform.h"
#include "form3.h"
#include "geometry.h"
#include "markerbox.h"
#include "recordingflow.h"
#include "reviewscreen.h"
#include "runstate.h"
#include "testfilebuilder.h"
#include "threedbutton.h"
#include "threedpanel.h"

#include <QDir>
#include <QLabel>

#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString Title = QStringLiteral("Birds of Europe");
const QString NamePrompt = QStringLiteral("PLEASE ENTER YOUR NAME FOR THE CERTIFICATE");
const QString Again = QStringLiteral("Do you want to run another session?");
// The window's background. A pixel of this colour where a panel should be means that the panel is
// hidden, which is what blankAt relies on.
const QColor Yellow(255, 255, 192);

// A printer whose PDF files fail a given number of times before one is written.
class PdfFailingPrinter : public FakePrinter
{
public:
    // Counts down with each failed save: with 1, the first save fails and the second is written.
    int pdfFailures = 0;
    // A failed save returns before the base class is reached, so it leaves no entry in the list of
    // PDFs. The error pointer must not be null while failures are left.
    bool saveWindowAsPdf(QWidget* window, const QString& path, QString* error) override
    {
        if (pdfFailures > 0) {
            --pdfFailures;
            *error = QStringLiteral("The disk is full.");
            return false;
        }
        return FakePrinter::saveWindowAsPdf(window, path, error);
    }
};

// The result screen over fakes: a run of 10 questions, 9 right, that took 4 minutes 7 seconds.
struct Screen
{
    // The order matters: the platform is built from the fake and the printer declared above it,
    // and the form, declared last, is destroyed before the things it was given.
    FakePlatform fake{RunState::ProgramTitle};
    PdfFailingPrinter printer;
    Platform platform{fake.dialogs, fake.random, fake.clock, fake.launcher, printer, fake.media, fake.files};
    RecordingFlow flow;
    RunState state;
    std::unique_ptr<Form3> form;

    // Sets up the state but builds no form, so a test can still change the state, the clock or the
    // printer before it calls open().
    Screen()
    {
        state.appTitle = Title;
        state.questionsChosen = 10;
        state.questionOrdinal = 11;
        state.score = 9;
        // 4 minutes 7 seconds are 4 * 60 + 7 = 247 seconds, so the run began 247,000 ms before the
        // fake clock's present reading.
        state.startSteadyMs = fake.clock.steady - 247'000;
    }
    // Builds the form from the state as it is now, without showing it. That is why the tests ask
    // isVisibleTo(&form), which tells whether a panel would be visible if the form were shown.
    Form3& open()
    {
        form = std::make_unique<Form3>(state, platform, flow);
        return *form;
    }
    // Needs open() first, since the form pointer is null until then.
    QString caption(int n) const { return form->panel(n)->caption(); }
    // Three questions of a five-question test asked: record 4 right at A, record 2 (rotation 1)
    // picked at A and wrong, record 6 (rotation 3) not answered.
    void planRun(InstallSettings::Review review)
    {
        std::vector<TestRecord> records = numberedTest(5);
        // With the first record gone, record 2 becomes row 0. So record 4 is row 2, shown as
        // question 3, and record 6 is row 4; the missed records 2 and 6 appear later as
        // "practiseMissed 0,4".
        records.erase(records.begin());
        state.questionTable = QuestionTable::fromRecords(records, state.codePage);
        state.questionCount = 5;
        state.questionsChosen = 3;
        state.questionOrdinal = 4;
        state.score = 1;
        state.review = review;
        // Place 1 to 4 stands for A to D, and 0 for a question that was not answered.
        auto ask = [&](int record, int rotation, int place) {
            Results::AskedQuestion q;
            q.record = record;
            q.rotation = std::int8_t(rotation);
            q.firstPlace = std::int8_t(place);
            // Answer 0 is the right one, and the rotation shifts where it stands. Rotation 1 at
            // place 1 gives (1 + 1 - 1) % 4 = 1, a wrong answer; the right one is at place 4,
            // since (1 + 4 - 1) % 4 = 0.
            q.firstAnswer = std::int8_t(place ? (rotation + place - 1) % 4 : 0);
            // An unanswered question also has firstAnswer 0, so the place must be tested as well
            // or it would count as right.
            q.right = place && q.firstAnswer == 0;
            q.picks = place ? 1 : 0;
            return q;
        };
        // The log keeps the order of asking, 4, 2, 6, and the review steps through it in that
        // order, not by record number. One right answer agrees with the score of 1.
        state.runLog.setAsked({ask(4, 0, 1), ask(2, 1, 1), ask(6, 3, 0)});
    }
    // Returns null when the form has no such child, which some tests would then dereference.
    template <typename T> T* child(const char* name) const { return form->findChild<T*>(QLatin1StringView(name)); }
    // Whether the panel's place on a printed image shows the window behind it.
    static bool blankAt(const QImage& image, int n, Form3& form)
    {
        // Six pixels in from the corner is inside the panel but away from its caption. The point
        // is in window coordinates, so the image must be the window at its own size.
        const QPoint inside = form.panel(n)->geometry().topLeft() + QPoint(6, 6);
        return image.pixelColor(inside) == Yellow;
    }
};

} // namespace

// Tests the result screen over fakes: its layout and figures, its keys and panels, the way out
// when printing or saving fails, and the review of the questions. A typical case prepares the
// state in Screen, calls open(), queues the dialog answers and then sends a key or click. Those
// actions run to their end before returning, so the checks can follow at once. What happened is
// read from the dialogs shown, the pages and PDFs the printer recorded, and the flow's calls,
// which stand in for leaving the screen.
class tst_Form3 : public QObject
{
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void window();
    void figures_data();
    void figures();
    void elapsedAcrossMidnight();
    void otherKeys_data();
    void otherKeys();
    void f1ShowsShortHelp();
    void f2Cancelled();
    void f2PrintsThenAsks_data();
    void f2PrintsThenAsks();
    void f2AgainAfterYes();
    void printPanel_data();
    void printPanel();
    void exitPanel();
    void printerFails_data();
    void printerFails();
    void pdfSaveFails_data();
    void pdfSaveFails();
    void pdfSaveStartsWhereAFolderIs();
    void reviewOffered_data();
    void reviewOffered();
    void reviewShowsEachQuestion();
    void practiceFromTheReviewsEnd();
    void certificateHidesReviewButtons_data();
    void certificateHidesReviewButtons();
};

// Positions are in twips. At 96 dots per inch 15 twips make a pixel, so the title's 1200, 120,
// 7095, 735 is 80, 8, 473, 49 in pixels.
void tst_Form3::layout_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::newRow("Panel3D5 title") << 5 << twipsRect(1200, 120, 7095, 735) << "MS Serif" << 24.0 << false;
    QTest::newRow("Panel3D4 date") << 4 << twipsRect(2280, 960, 4935, 615) << "MS Serif" << 18.0 << false;
    QTest::newRow("Panel3D8 time") << 8 << twipsRect(1680, 1680, 6135, 615) << "MS Serif" << 18.0 << false;
    QTest::newRow("Panel3D6 count") << 6 << twipsRect(1440, 2400, 6615, 645) << "MS Serif" << 18.0 << false;
    QTest::newRow("Panel3D7 name") << 7 << twipsRect(1200, 3120, 6975, 855) << "MS Serif" << 24.0 << false;
    QTest::newRow("Panel3D9 percent") << 9 << twipsRect(600, 4080, 8415, 735) << "Times New Roman" << 17.25 << false;
    QTest::newRow("Panel3D2 grade") << 2 << twipsRect(3840, 4920, 1935, 1815) << "Times New Roman" << 76.5 << true;
    QTest::newRow("Panel3D3 PRINT") << 3 << twipsRect(360, 5520, 1815, 855) << "MS Serif" << 24.0 << true;
    QTest::newRow("Panel3D1 EXIT") << 1 << twipsRect(7440, 5520, 1815, 855) << "MS Serif" << 24.0 << true;
}

void tst_Form3::layout()
{
    QFETCH(int, n);
    QFETCH(QRect, place);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);
    Screen s;
    Form3& form = s.open();
    auto* panel = form.findChild<ThreeDPanel*>(QStringLiteral("Panel3D%1").arg(n));
    QVERIFY(panel);
    // The lookup by number must lead to the same panel as the object name, because the other tests
    // rely on panel(n).
    QCOMPARE(panel, form.panel(n));
    QCOMPARE(panel->geometry(), place);
    // The expected font goes through platformFont too, so the comparison holds whatever family
    // stands in for "MS Serif" on the machine.
    const QFont font = platformFont(family, points, bold);
    QCOMPARE(panel->font().family(), font.family());
    QCOMPARE(panel->font().pointSizeF(), font.pointSizeF());
    QCOMPARE(panel->font().bold(), font.bold());
    // Only EXIT and PRINT take clicks; the other seven panels just show text.
    QCOMPARE(panel->isClickable(), n == 1 || n == 3);
}

void tst_Form3::window()
{
    Screen s;
    Form3& form = s.open();
    QCOMPARE(form.objectName(), QStringLiteral("Form3"));
    QCOMPARE(form.windowTitle(), Title);
    QCOMPARE(form.size(), QSize(640, 456));
    // Equal minimum and maximum sizes mean that the user can't resize the window.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    const Qt::WindowFlags flags = form.windowFlags();
    // Qt's window types share bits, and Tool contains those of Dialog and Popup. The whole masked
    // value is compared, as a test of single bits would also accept other types.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(form.palette().color(QPalette::Window), Yellow);
    QCOMPARE(s.caption(5), Title);
    QCOMPARE(s.caption(3), QStringLiteral("PRINT"));
    QCOMPARE(s.caption(1), QStringLiteral("EXIT"));
    QCOMPARE(s.caption(7), QString());
    QCOMPARE(s.caption(8), QStringLiteral("TOTAL TIME ELAPSED : 00:04:07"));
    // The date comes from the fake clock, but its form follows the system locale, so the expected
    // text is made with the same locale instead of being written out.
    QCOMPARE(s.caption(4),
             QStringLiteral("TODAY'S DATE : ") + QLocale::system().toString(QDate(2026, 12, 22), QLocale::ShortFormat));
    // Opening the screen must not ask or start anything by itself.
    QVERIFY(s.fake.dialogs.shown().empty());
    QVERIFY(s.flow.calls.isEmpty());
}

void tst_Form3::figures_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("ordinal");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("grade");
    // Rows of ten put each grade on its lower limit: 90, 80, 70 and 60 per cent already earn A, B,
    // C and D, and less than 60 is an F.
    QTest::newRow("9 of 10") << 9 << 10 << 11 << "90%"
                             << "A";
    QTest::newRow("8 of 10") << 8 << 10 << 11 << "80%"
                             << "B";
    QTest::newRow("7 of 10") << 7 << 10 << 11 << "70%"
                             << "C";
    QTest::newRow("6 of 10") << 6 << 10 << 11 << "60%"
                             << "D";
    QTest::newRow("5 of 10") << 5 << 10 << 11 << "50%"
                             << "F";
    // A share that lands on the limit by another division still belongs to the higher grade: 3 / 5
    // must not slip below 0.6.
    QTest::newRow("3 of 5 is 0.6 exactly") << 3 << 5 << 6 << "60%"
                                           << "D";
    // 26 / 29 is 0.8966. The percentage is rounded to 90 for display, but the grade uses the
    // unrounded share, which is below 0.9.
    QTest::newRow("26 of 29 rounds to 90 but is a B") << 26 << 29 << 30 << "90%"
                                                      << "B";
    QTest::newRow("17 of 19") << 17 << 19 << 20 << "89%"
                              << "B";
    // 5 / 8 is 62.5 per cent and must show 63. Rounding halves to the even number would give 62,
    // and 12 instead of 13 in the next row.
    QTest::newRow("5 of 8 half up") << 5 << 8 << 9 << "63%"
                                    << "D";
    QTest::newRow("1 of 8 half up") << 1 << 8 << 9 << "13%"
                                    << "F";
    QTest::newRow("3 of 40") << 3 << 40 << 41 << "8%"
                             << "F";
    QTest::newRow("none right") << 0 << 12 << 13 << "0%"
                                << "F";
    QTest::newRow("all right") << 12 << 12 << 13 << "100%"
                               << "A";
    QTest::newRow("one question, right") << 1 << 1 << 2 << "100%"
                                         << "A";
    // A run of no questions still shows one, and is graded over it.
    QTest::newRow("no questions, the shown one wrong") << 0 << 0 << 2 << "0%"
                                                       << "F";
    // With chosen at 0 the divisor must come from what was shown, ordinal 2 - 1 = 1, so 1 / 1
    // gives 100%. Dividing by the chosen count would divide by zero.
    QTest::newRow("no questions, the shown one right") << 1 << 0 << 2 << "100%"
                                                       << "A";
}

void tst_Form3::figures()
{
    QFETCH(int, score);
    QFETCH(int, chosen);
    QFETCH(int, ordinal);
    QFETCH(QString, percent);
    QFETCH(QString, grade);
    Screen s;
    // The figures replace those set by Screen's constructor, which must happen before open()
    // builds the captions.
    s.state.score = score;
    s.state.questionsChosen = chosen;
    s.state.questionOrdinal = ordinal;
    s.open();
    QCOMPARE(s.caption(9), QStringLiteral("YOU MADE %1, YOUR GRADE IS:").arg(percent));
    QCOMPARE(s.caption(2), grade);
    // The count shown comes from the ordinal, not from the number chosen: ordinal 11 shows 10, and
    // a run with none chosen and ordinal 2 shows 1.
    QCOMPARE(s.caption(6), QStringLiteral("TOTAL NUMBER OF QUESTION : %1").arg(ordinal - 1));
}

// From 23:58:30 to midnight are 90 seconds, and 157 more to 00:02:37, together 247. Simply
// subtracting the times of day would give a negative figure; the steady start set by Screen gives
// the same 247 seconds with no midnight in it.
void tst_Form3::elapsedAcrossMidnight()
{
    Screen s;
    s.state.startTime = QTime(23, 58, 30);
    s.fake.clock.time = QTime(0, 2, 37);
    s.open();
    QCOMPARE(s.caption(8), QStringLiteral("TOTAL TIME ELAPSED : 00:04:07"));
}

// Return and space are here because they commonly press a focused button; on this screen they must
// not set off EXIT or PRINT.
void tst_Form3::otherKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("F3") << int(Qt::Key_F3);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("P") << int(Qt::Key_P);
    QTest::newRow("space") << int(Qt::Key_Space);
}

// Shows that a key was ignored by its missing effects: no dialog, no flow call, no printed page,
// and EXIT still in place.
void tst_Form3::otherKeys()
{
    QFETCH(int, key);
    Screen s;
    Form3& form = s.open();
    QTest::keyClick(&form, Qt::Key(key));
    QVERIFY(s.fake.dialogs.shown().empty());
    QVERIFY(s.flow.calls.isEmpty());
    QVERIFY(s.printer.printed.empty());
    QVERIFY(form.panel(1)->isVisibleTo(&form));
}

void tst_Form3::f1ShowsShortHelp()
{
    Screen s;
    Form3& form = s.open();
    s.fake.dialogs.answerMessage(MsgAnswer::Ok);
    QTest::keyClick(&form, Qt::Key_F1);
    QCOMPARE(s.fake.dialogs.shown().size(), size_t(1));
    const ShownDialog& d = s.fake.dialogs.shown().front();
    QCOMPARE(d.kind, ShownDialog::Message);
    QCOMPARE(d.text, QStringLiteral("help"));
    // The help box carries the program's name, unlike the question about another session, which
    // carries the test's title.
    QCOMPARE(d.title, RunState::ProgramTitle);
    QCOMPARE(d.buttons, MsgButtons::Ok);
    QVERIFY(s.flow.calls.isEmpty());
    QVERIFY(s.fake.dialogs.problems().isEmpty());
}

// With F2 an empty name means cancel: nothing is printed, both buttons stay, and the question
// about another session never comes. The PRINT panel treats the same answer differently, as
// printPanel shows.
void tst_Form3::f2Cancelled()
{
    Screen s;
    Form3& form = s.open();
    s.fake.dialogs.answerInput(QString());
    QTest::keyClick(&form, Qt::Key_F2);
    QCOMPARE(s.fake.dialogs.shown().size(), size_t(1));
    const ShownDialog& d = s.fake.dialogs.shown().front();
    QCOMPARE(d.kind, ShownDialog::Input);
    QCOMPARE(d.text, NamePrompt);
    // F2 and PRINT ask with the same prompt but different dialog titles; PRINT uses the test's
    // title.
    QCOMPARE(d.title, QStringLiteral("ENTER YOUR NAME"));
    QCOMPARE(d.defaultText, QString());
    QCOMPARE(s.caption(7), QString());
    QVERIFY(form.panel(1)->isVisibleTo(&form));
    QVERIFY(form.panel(3)->isVisibleTo(&form));
    QVERIFY(s.printer.printed.empty());
    QVERIFY(s.flow.calls.isEmpty());
    QVERIFY(s.fake.dialogs.problems().isEmpty());
}

// The answer decides how the screen is left: yes goes back to the main window, no ends the
// program.
void tst_Form3::f2PrintsThenAsks_data()
{
    QTest::addColumn<MsgAnswer>("answer");
    QTest::addColumn<QString>("call");
    QTest::newRow("yes") << MsgAnswer::Yes << "reloadMainWindow";
    QTest::newRow("no") << MsgAnswer::No << "endProgram";
}

void tst_Form3::f2PrintsThenAsks()
{
    QFETCH(MsgAnswer, answer);
    QFETCH(QString, call);
    Screen s;
    Form3& form = s.open();
    // The blanks around the name are deliberate: the caption must show the name exactly as typed,
    // untrimmed.
    const QString name = QStringLiteral("  Ann Lee ");
    // A value the printer can't reach here, so if the question never came the check for 1 would
    // fail.
    size_t printedWhenAsked = 99;
    // This answer is worked out while the question is being asked, so it sees how many pages exist
    // at that moment. A count of 1 proves that printing came before the question, which the state
    // afterwards could not show.
    s.fake.dialogs.answerInput(name).answerMessage([&](const ShownDialog&) {
        printedWhenAsked = s.printer.printed.size();
        return answer;
    });
    QTest::keyClick(&form, Qt::Key_F2);
    QCOMPARE(printedWhenAsked, size_t(1));
    QCOMPARE(s.caption(7), name);
    QVERIFY(!form.panel(1)->isVisibleTo(&form));
    QVERIFY(!form.panel(3)->isVisibleTo(&form));
    // The page shows the window without its two buttons.
    QVERIFY(Screen::blankAt(s.printer.printed.front(), 1, form));
    QVERIFY(Screen::blankAt(s.printer.printed.front(), 3, form));
    // The counter-check: the name panel must be on the page, or an image of plain background would
    // pass the two checks above.
    QVERIFY(!Screen::blankAt(s.printer.printed.front(), 7, form));
    const ShownDialog& asked = s.fake.dialogs.shown().back();
    QCOMPARE(asked.text, Again);
    QCOMPARE(asked.title, Title);
    QCOMPARE(asked.buttons, MsgButtons::YesNo);
    QCOMPARE(s.flow.calls, QStringList{call});
    QVERIFY(s.fake.dialogs.problems().isEmpty());
}

// The fake flow only records the reload, so the same form is still there for a second F2. It has
// to print again with its buttons already hidden, and the new name replaces the old.
void tst_Form3::f2AgainAfterYes()
{
    Screen s;
    Form3& form = s.open();
    s.fake.dialogs.answerInput(QStringLiteral("Ann")).answerMessage(MsgAnswer::Yes);
    QTest::keyClick(&form, Qt::Key_F2);
    s.fake.dialogs.answerInput(QStringLiteral("Bob")).answerMessage(MsgAnswer::No);
    QTest::keyClick(&form, Qt::Key_F2);
    QCOMPARE(s.printer.printed.size(), size_t(2));
    QCOMPARE(s.caption(7), QStringLiteral("Bob"));
    // Both rounds run through the full sequence; the second doesn't skip the name prompt because a
    // name is already known.
    QCOMPARE(s.fake.dialogs.shownTexts(), (QStringList{NamePrompt, Again, NamePrompt, Again}));
    QCOMPARE(s.flow.calls, (QStringList{"reloadMainWindow", "endProgram"}));
    QVERIFY(s.fake.dialogs.problems().isEmpty());
}

void tst_Form3::printPanel_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("cancelled") << QString();
    QTest::newRow("named") << QStringLiteral("Ann Lee");
}

// PRINT prints one page whether a name was given or not, then ends the program without asking
// about another session. That is why only the name is answered here.
void tst_Form3::printPanel()
{
    QFETCH(QString, name);
    Screen s;
    Form3& form = s.open();
    s.fake.dialogs.answerInput(name);
    // click() sets off the panel directly, with no mouse event; exitPanel covers the way through a
    // real mouse press.
    form.panel(3)->click();
    QCOMPARE(s.fake.dialogs.shown().size(), size_t(1));
    const ShownDialog& d = s.fake.dialogs.shown().front();
    QCOMPARE(d.text, NamePrompt);
    QCOMPARE(d.title, Title);
    QCOMPARE(d.defaultText, QString());
    QCOMPARE(s.caption(7), name);
    QCOMPARE(s.printer.printed.size(), size_t(1));
    QVERIFY(Screen::blankAt(s.printer.printed.front(), 1, form));
    QVERIFY(Screen::blankAt(s.printer.printed.front(), 3, form));
    QCOMPARE(s.flow.calls, QStringList{"endProgram"});
    QVERIFY(s.fake.dialogs.problems().isEmpty());
}

// EXIT leaves at once: no name, no page and no question before the program ends.
void tst_Form3::exitPanel()
{
    Screen s;
    Form3& form = s.open();
    QTest::mouseClick(form.panel(1), Qt::LeftButton);
    QCOMPARE(s.flow.calls, QStringList{"endProgram"});
    QVERIFY(s.fake.dialogs.shown().empty());
    QVERIFY(s.printer.printed.empty());
}

// An empty file name means two things here: after yes the Save dialog is cancelled, and after no
// it never opens.
void tst_Form3::printerFails_data()
{
    QTest::addColumn<bool>("byPrintPanel");
    QTest::addColumn<MsgAnswer>("wantPdf");
    QTest::addColumn<QString>("savedAs"); // empty: the Save dialog is cancelled
    const QString file = QStringLiteral("/home/ann/certificate.pdf");
    QTest::newRow("F2, PDF saved") << false << MsgAnswer::Yes << file;
    QTest::newRow("F2, no PDF") << false << MsgAnswer::No << QString();
    QTest::newRow("F2, Save cancelled") << false << MsgAnswer::Yes << QString();
    QTest::newRow("PRINT, PDF saved") << true << MsgAnswer::Yes << file;
    QTest::newRow("PRINT, no PDF") << true << MsgAnswer::No << QString();
}

void tst_Form3::printerFails()
{
    QFETCH(bool, byPrintPanel);
    QFETCH(MsgAnswer, wantPdf);
    QFETCH(QString, savedAs);
    Screen s;
    s.printer.succeed = false;
    Form3& form = s.open();
    FakeDialogs& dialogs = s.fake.dialogs;
    // The queue must match the dialogs this row will bring. The Save dialog is answered only after
    // yes, and the question about another session only for F2, since PRINT doesn't ask it.
    dialogs.answerInput(QStringLiteral("Ann")).answerMessage(wantPdf);
    if (wantPdf == MsgAnswer::Yes)
        dialogs.answerOpen(savedAs);
    if (!byPrintPanel)
        dialogs.answerMessage(MsgAnswer::No);
    if (byPrintPanel)
        form.panel(3)->click();
    else
        QTest::keyClick(&form, Qt::Key_F2);

    // Dialog 0 asked for the name, so 1 is the offer. It must give the printer's own reason along
    // with the way out through a PDF.
    const ShownDialog& offer = dialogs.shown().at(1);
    QCOMPARE(offer.kind, ShownDialog::Message);
    QVERIFY2(offer.text.contains(QStringLiteral("could not be printed")), qPrintable(offer.text));
    QVERIFY2(offer.text.contains(s.printer.failure), qPrintable(offer.text));
    QVERIFY(offer.text.contains(QStringLiteral("PDF")));
    QCOMPARE(offer.buttons, MsgButtons::YesNo);
    if (wantPdf == MsgAnswer::Yes) {
        // Dialog 2 exists only after yes, when the Save dialog follows the offer.
        const FileDialogRequest& save = dialogs.shown().at(2).request;
        QCOMPARE(save.mode, FileDialogRequest::Mode::Save);
        QCOMPARE(save.filter, QStringLiteral("PDF files (*.pdf)|*.pdf"));
        QVERIFY(!save.title.isEmpty());
    }
    // Cancelling the Save dialog counts as not wanting a PDF: nothing is written and no error is
    // shown.
    QCOMPARE(s.printer.pdfs.size(), size_t(savedAs.isEmpty() ? 0 : 1));
    if (!savedAs.isEmpty()) {
        QCOMPARE(s.printer.pdfs.front().first, savedAs);
        // The PDF is drawn after the buttons were hidden, just as a printed page is.
        QVERIFY(Screen::blankAt(s.printer.pdfs.front().second, 1, form));
    }
    // Then the run goes on as after a printed page.
    if (byPrintPanel) {
        QCOMPARE(s.flow.calls, QStringList{"endProgram"});
    } else {
        QCOMPARE(dialogs.shown().back().text, Again);
        QCOMPARE(s.flow.calls, QStringList{"endProgram"});
    }
    QVERIFY(dialogs.problems().isEmpty());
}

// Without a documents folder the Save dialog starts in the home folder, not in a folder that
// is not there (whose name the dialog would take for the file's).
void tst_Form3::pdfSaveStartsWhereAFolderIs()
{
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    // The desktop's settings for user folders are looked up below this path. Pointing it into the
    // temporary home keeps the real account's documents folder out of the test.
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    const QString documents = home.filePath(QStringLiteral("Documents"));
    // The case without the folder must come first, because the folder made in the second round
    // stays.
    for (const bool there : {false, true}) {
        if (there)
            QVERIFY(QDir().mkpath(documents));
        Screen s;
        s.printer.succeed = false;
        Form3& form = s.open();
        // The empty file name cancels the Save dialog; the test only needs the request that opened
        // it.
        s.fake.dialogs.answerInput(QStringLiteral("Ann")).answerMessage(MsgAnswer::Yes).answerOpen(QString());
        form.panel(3)->click();
        const FileDialogRequest& save = s.fake.dialogs.shown().at(2).request;
        QCOMPARE(save.mode, FileDialogRequest::Mode::Save);
        // The first round expects the home folder and the second its Documents folder, in the
        // platform's own path notation.
        QCOMPARE(save.initialFolder, QDir::toNativeSeparators(there ? documents : home.path()));
    }
    // Environment variables belong to the whole process, so the old values are put back for the
    // tests that follow.
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);
}

void tst_Form3::pdfSaveFails_data()
{
    QTest::addColumn<MsgAnswer>("choice");
    QTest::addColumn<int>("saved");
    QTest::newRow("retry") << MsgAnswer::Retry << 1;
    QTest::newRow("cancel") << MsgAnswer::Cancel << 0;
}

// The first save fails and the user is asked whether to retry. Retry opens the Save dialog again,
// so another place can be chosen; Cancel gives up the PDF. The program ends either way, as it does
// after a printed page.
void tst_Form3::pdfSaveFails()
{
    QFETCH(MsgAnswer, choice);
    QFETCH(int, saved);
    Screen s;
    s.printer.succeed = false;
    s.printer.pdfFailures = 1;
    Form3& form = s.open();
    const QString full = QStringLiteral("/media/full/cert.pdf");
    const QString other = QStringLiteral("/home/ann/cert.pdf");
    FakeDialogs& dialogs = s.fake.dialogs;
    // Four dialogs come in both rows: the name, the offer, the Save dialog and the failure. Only
    // Retry brings a fifth, the second Save dialog.
    dialogs.answerInput(QString()).answerMessage(MsgAnswer::Yes).answerOpen(full).answerMessage(choice);
    if (choice == MsgAnswer::Retry)
        dialogs.answerOpen(other);
    form.panel(3)->click();

    // The message, dialog 3, must name both the file that failed and the printer's reason, so the
    // user can pick a better place.
    const ShownDialog& failed = dialogs.shown().at(3);
    QVERIFY2(failed.text.contains(full) && failed.text.contains(QStringLiteral("The disk is full.")),
             qPrintable(failed.text));
    QCOMPARE(failed.buttons, MsgButtons::RetryCancel);
    QCOMPARE(int(s.printer.pdfs.size()), saved);
    // The one recorded PDF must be the second path, as the failed attempt at the first left no
    // entry.
    if (saved)
        QCOMPARE(s.printer.pdfs.front().first, other);
    QCOMPARE(s.flow.calls, QStringList{"endProgram"});
    QVERIFY(dialogs.problems().isEmpty());
}

// The test functions defined below are declared in the class above, so they run like the others
// although main stands before their bodies.
QTEST_MAIN(tst_Form3)
#include "tst_form3.moc"

void tst_Form3::reviewOffered_data()
{
    QTest::addColumn<int>("review"); // InstallSettings::Review
    QTest::addColumn<bool>("allRight");
    QTest::addColumn<QString>("note"); // empty: the screen as it always was
    using R = InstallSettings::Review;
    QTest::newRow("no") << int(R::No) << false << QString();
    QTest::newRow("missed") << int(R::Missed) << false
                            << "R: review the questions with your first answer and the right one";
    QTest::newRow("all") << int(R::All) << false << "R: review the questions with your first answer and the right one";
    // Nothing was missed, so a review of missed questions would be empty and isn't offered,
    // although the setting is on.
    QTest::newRow("missed, none missed") << int(R::Missed) << true << QString();
}

// Without a review the screen, its keys and its size are those it always had.
void tst_Form3::reviewOffered()
{
    QFETCH(int, review);
    QFETCH(bool, allRight);
    QFETCH(QString, note);
    Screen s;
    s.planRun(InstallSettings::Review(review));
    if (allRight) {
        // The log is taken as a copy, changed and set back. Rotation 0 and place 1 give answer 0,
        // the right one, in line with planRun's own arithmetic. The score stays at 1, so it is the
        // log that decides whether questions were missed.
        std::vector<Results::AskedQuestion> asked = s.state.runLog.asked();
        for (Results::AskedQuestion& q : asked) {
            q.rotation = 0;
            q.firstPlace = 1;
            q.firstAnswer = 0;
            q.right = true;
            q.picks = 1;
        }
        s.state.runLog.setAsked(asked);
    }
    Form3& form = s.open();
    const bool offered = !note.isEmpty();
    // The review row makes the window 72 pixels taller; without it the size must stay as it was.
    QCOMPARE(form.size(), offered ? QSize(640, 528) : QSize(640, 456));
    // The nine numbered panels, plus the note and the two buttons when a review is offered.
    QCOMPARE(form.findChildren<ThreeDPanel*>().size(), offered ? 12 : 9);
    if (offered) {
        QCOMPARE(s.child<ThreeDPanel>("ReviewNote")->caption(), note);
        QCOMPARE(s.child<ThreeDPanel>("ReviewButton")->caption(), "REVIEW (R)");
        QCOMPARE(s.child<ThreeDPanel>("PractiseButton")->caption(), "Practise these again (P)");
        QVERIFY(s.child<ThreeDPanel>("ReviewButton")->isClickable());
    }
    QTest::keyClick(&form, Qt::Key_R);
    // The review screen doesn't exist until it is asked for, so a null pointer shows that R did
    // nothing.
    QCOMPARE(form.reviewScreen() != nullptr, offered);
    if (form.reviewScreen())
        form.reviewScreen()->hide();
    QTest::keyClick(&form, Qt::Key_P);
    // Rows 0 and 4 are records 2 and 6. The unanswered question counts as missed, and the one
    // answered right is left out even when the review covers all questions.
    QCOMPARE(s.flow.calls, offered ? QStringList{"practiseMissed 0,4"} : QStringList{});
    QVERIFY(s.fake.dialogs.shown().empty());
}

void tst_Form3::reviewShowsEachQuestion()
{
    Screen s;
    s.planRun(InstallSettings::Review::All);
    Form3& form = s.open();
    form.show();
    // The review is opened from a window that is really on the screen, as the checks below ask for
    // its actual visibility.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    s.child<ThreeDPanel>("ReviewButton")->click();
    ReviewScreen* review = form.reviewScreen();
    QVERIFY(review && review->isVisible());
    QCOMPARE(review->count(), 3);
    auto text = [&](const char* name) { return review->findChild<QLabel*>(QLatin1StringView(name))->text(); };
    // A hidden marker counts as no face, whatever face it last carried, so the result is what the
    // user sees at that answer.
    auto face = [&](int place) {
        auto* m = review->findChild<MarkerBox*>(QStringLiteral("Marker%1").arg(place));
        return m->isVisibleTo(review) ? m->face() : MarkFace::None;
    };
    // The first question: right at A.
    QCOMPARE(text("Label1"), "Question 3");
    QCOMPARE(text("ReviewVerdict"), "Your first answer, A, was right.");
    QCOMPARE(face(1), MarkFace::Smiling);
    QCOMPARE(review->findChild<QLabel*>("Label2")->accessibleDescription(), "Answer A, your first answer, right");
    // The second: the wrong answer at A picked, the right one at D. The arrows act on a focused button too.
    QTest::keyClick(review->findChild<ThreeDButton*>("ReviewNext"), Qt::Key_Right);
    QCOMPARE(review->current(), 1);
    QCOMPARE(text("Label1"), "Question 1");
    // Label2 to Label5 hold the answers A to D. With rotation 1, place A holds answer 1 and place
    // D holds answer 0, the right one.
    QCOMPARE(text("Label2"), "Wrong 1.1");
    QCOMPARE(text("Label5"), "Right 1");
    // The position counts the order of asking, while Label1 above gives the place in the test.
    QCOMPARE(text("ReviewPosition"), "Question # 2 (2 of 3)");
    QCOMPARE(text("ReviewVerdict"), "Your first answer: A. The right answer: D");
    // A straight face marks the wrong pick and a smiling one the right answer; the answers that
    // are neither get no face.
    QCOMPARE(face(1), MarkFace::Straight);
    QCOMPARE(face(2), MarkFace::None);
    QCOMPARE(face(4), MarkFace::Smiling);
    // The descriptions say in words what the faces show, so a screen reader can tell the picked
    // answer from the right one.
    QCOMPARE(review->findChild<QLabel*>("Label2")->accessibleDescription(), "Answer A, your first answer");
    QCOMPARE(review->findChild<QLabel*>("Label5")->accessibleDescription(), "Answer D, the right answer");
    QCOMPARE(review->findChild<QLabel*>("Label3")->accessibleDescription(), "Answer B");
    // The third: not answered.
    QTest::keyClick(review, Qt::Key_PageDown);
    // With rotation 3 the right answer is at B, since (3 + 2 - 1) % 4 = 0. With no pick to mark,
    // it carries the only face.
    QCOMPARE(text("ReviewVerdict"), "Not answered. The right answer: B");
    QCOMPARE(face(2), MarkFace::Smiling);
    QCOMPARE(face(1) == MarkFace::None && face(3) == MarkFace::None && face(4) == MarkFace::None, true);
    QTest::keyClick(review, Qt::Key_Right); // stays on the last
    QCOMPARE(review->current(), 2);
    QTest::keyClick(review, Qt::Key_Home);
    QCOMPARE(review->current(), 0);
    QTest::keyClick(review, Qt::Key_Escape);
    QVERIFY(!review->isVisible());
    // Looking through the review and closing it with Escape starts nothing; the result screen
    // remains.
    QVERIFY(s.flow.calls.isEmpty());
}

void tst_Form3::practiceFromTheReviewsEnd()
{
    Screen s;
    s.planRun(InstallSettings::Review::Missed);
    Form3& form = s.open();
    form.show();
    QTest::keyClick(&form, Qt::Key_R);
    ReviewScreen* review = form.reviewScreen();
    QVERIFY(review);
    // Records 2 and 6 only: the setting leaves out the question answered right.
    QCOMPARE(review->count(), 2);
    auto* practise = review->findChild<ThreeDButton*>("ReviewPractise");
    // The review offers practice on its last question, so on the first of two the button is still
    // hidden.
    QVERIFY(!practise->isVisibleTo(review));
    QTest::keyClick(review, Qt::Key_End);
    QVERIFY(practise->isVisibleTo(review));
    QCOMPARE(practise->caption(), "&Practise these again");
    practise->click();
    // The button in the review leads to the same call, with the same rows, as the P key on the
    // result screen.
    QCOMPARE(s.flow.calls, QStringList{"practiseMissed 0,4"});
}

void tst_Form3::certificateHidesReviewButtons_data()
{
    QTest::addColumn<bool>("practice");
    QTest::newRow("a run") << false;
    QTest::newRow("a practice run") << true;
}

// The buttons never reach the paper; a practice run's certificate says it is one.
void tst_Form3::certificateHidesReviewButtons()
{
    // In a normal run the note and both buttons vanish before printing. In a practice run the note
    // stays with another caption, so the paper tells the two apart.
    QFETCH(bool, practice);
    Screen s;
    s.planRun(InstallSettings::Review::Missed);
    if (practice)
        s.state.practiceRows = {0, 1, 3};
    Form3& form = s.open();
    // Yes leads to reloadMainWindow, which the fake only records, so the form is still there to
    // receive the keys below.
    s.fake.dialogs.answerInput(QStringLiteral("Ann")).answerMessage(MsgAnswer::Yes);
    QTest::keyClick(&form, Qt::Key_F2);
    QCOMPARE(s.printer.printed.size(), size_t(1));
    for (const char* name : {"ReviewButton", "PractiseButton"})
        QVERIFY(!s.child<ThreeDPanel>(name)->isVisibleTo(&form));
    auto* note = s.child<ThreeDPanel>("ReviewNote");
    QCOMPARE(note->isVisibleTo(&form), practice);
    if (practice)
        QCOMPARE(note->caption(), "PRACTICE RUN: the questions missed before, asked again");
    // Nor do their keys act on the screen as printed.
    QTest::keyClick(&form, Qt::Key_R);
    QTest::keyClick(&form, Qt::Key_P);
    // R has opened no review and P has added no call: the reload from the printing is still the
    // only one.
    QVERIFY(!form.reviewScreen());
    QCOMPARE(s.flow.calls, QStringList{"reloadMainWindow"});
}
