// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aboutbox.h"
#include "accessdialog.h"
#include "codepage.h"
#include "editorpassword.h"
#include "fakeowners.h"
#include "fakeplatform.h"
#include "form1.h"
#include "form3.h"
#include "mnuedit.h"
#include "recordingflow.h"
#include "resultswindow.h"
#include "reviewscreen.h"
#include "runstate.h"
#include "startfrm.h"
#include "testfilebuilder.h"
#include "threedbutton.h"
#include "threedpanel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

// Every text of every control of every window, in every language, fits its control at the
// control's own font, the size fixed in twips: a wrapped label's lines and each of its words,
// a box's placeholder, a date box's special text and its widest date in the language's locale,
// a combo box's items. Where the English text does not fit already, the translation is no
// wider (and, wrapped, no taller) than the English.
class tst_TextFit : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first language row, while no translator is installed, so
    // the sizes it keeps are those of the source texts.
    void initTestCase();
    void everyControlFits_data();
    void everyControlFits();

private:
    // The key is Fit::control, so a control must get the same name in every run to be compared
    // with its English self.
    QHash<QString, QSize> m_english; // what each control's English text needs
};

namespace {

const QStringList Languages = {QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("ja"),
                               QStringLiteral("ru")};

// One text as measured: need is what it takes, room what the control offers. A need of 0 in one
// direction means that direction is not checked.
struct Fit
{
    QString control;
    QString text;
    QSize need;
    QSize room;
};

// A doubled "&&" stands for a real ampersand, so it is parked as \x01 while the single marks are
// removed: "Cu&t && Paste" becomes "Cut & Paste".
QString withoutAccessMarks(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// Without a wrap flag the text breaks only at its own newlines, so a caption of two lines needs
// the height of both.
QSize lineNeed(const QFont& font, const QString& text)
{
    const QRect r = QFontMetrics(font).boundingRect(QRect(), Qt::AlignLeft, withoutAccessMarks(text));
    return r.size();
}

int widestWord(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

// The room a line box leaves its text: its width less its frame, text margins and Qt's own
// margin of two pixels each side.
int editRoom(const QLineEdit* box)
{
    if (!box)
        return 0;
    const QMargins margins = box->textMargins();
    const int frame = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) : 0;
    return box->width() - 2 * frame - margins.left() - margins.right() - 4;
}

// The widest date a date box shows in its locale: every month's name and every weekday's
// name, at two-digit days.
QString widestDate(const QLocale& locale, const QString& format, const QFontMetrics& metrics)
{
    QString widest;
    for (int month = 1; month <= 12; ++month)
        for (int day = 22; day <= 28; ++day) {
            const QString text = locale.toString(QDate(2000, month, day), format);
            if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(widest))
                widest = text;
        }
    return widest;
}

// The controls of one window with a text of fixed room: labels, buttons, 3D buttons and panels,
// the menu bar, date boxes, combo boxes and line boxes' placeholders.
QList<Fit> measure(QWidget* window)
{
    QList<Fit> fits;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    int unnamed = 0;
    for (QWidget* w : widgets) {
        const QString name = window->objectName() + u'/' +
                             (w->objectName().isEmpty() ? QStringLiteral("#%1").arg(++unnamed) : w->objectName());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty())
                continue;
            const QRect room = label->contentsRect();
            QSize need;
            if (label->wordWrap()) {
                const QFontMetrics metrics(label->font());
                const QString text = withoutAccessMarks(label->text());
                const QRect r = metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text);
                // The lines break between words: a word wider than the room is cut whatever the height.
                need = QSize(widestWord(metrics, text), r.height());
            } else {
                need = lineNeed(label->font(), label->text());
            }
            fits.append({name, label->text(), need, room.size()});
        } else if (auto* date = qobject_cast<QDateTimeEdit*>(w)) {
            const QSize room(editRoom(date->findChild<QLineEdit*>()), 0);
            const QFontMetrics metrics(date->font());
            if (!date->specialValueText().isEmpty())
                fits.append({name + QStringLiteral("/special"), date->specialValueText(),
                             QSize(metrics.horizontalAdvance(date->specialValueText()), 0), room});
            const QString widest = widestDate(date->locale(), date->displayFormat(), metrics);
            fits.append({name + QStringLiteral("/date"), widest, QSize(metrics.horizontalAdvance(widest), 0), room});
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            const QRect field =
                combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            for (int i = 0; i < combo->count(); ++i)
                fits.append({name + QStringLiteral("/%1").arg(i), combo->itemText(i),
                             QSize(QFontMetrics(combo->font()).horizontalAdvance(combo->itemText(i)), 0),
                             QSize(field.width(), 0)});
        } else if (auto* box = qobject_cast<QLineEdit*>(w)) {
            if (!box->placeholderText().isEmpty())
                fits.append({name, box->placeholderText(),
                             QSize(QFontMetrics(box->font()).horizontalAdvance(box->placeholderText()), 0),
                             QSize(editRoom(box), 0)});
        } else if (auto* panel = qobject_cast<ThreeDPanel*>(w)) {
            if (!panel->caption().isEmpty())
                fits.append(
                    {name, panel->caption(), lineNeed(panel->font(), panel->caption()), panel->size() - QSize(4, 0)});
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (button->text().isEmpty())
                continue;
            // The 3D buttons draw their bevel, Qt's buttons their frame and margins.
            const QSize frame = qobject_cast<ThreeDButton*>(w) ? QSize(4, 0) : QSize(8, 0);
            fits.append({name, button->text(), lineNeed(button->font(), button->text()), button->size() - frame});
        } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            QString items;
            for (QAction* a : bar->actions())
                items += withoutAccessMarks(a->text()) + u' ';
            fits.append({name, items, QSize(bar->sizeHint().width(), 0), QSize(window->width(), 0)});
        }
    }
    return fits;
}

// Each way on its own: within the room, or no more than the English needs.
bool fits(const QSize& need, const QSize& room, const QSize& english)
{
    return (need.width() <= room.width() || need.width() <= english.width()) &&
           (need.height() <= room.height() || need.height() <= english.height());
}

// Every window of both programs, built while the catalogue of one language is installed.
QList<Fit> measureAllWindows()
{
    QList<Fit> fits;
    QTemporaryDir dir;
    FakePlatform fake{RunState::ProgramTitle};
    fake.dialogs.setAutoAcceptOk(true);
    RecordingFlow flow;

    RunState state;
    state.programFolder = dir.path();
    {
        startfrm window(state, fake.platform, flow);
        window.show();
        fits += measure(&window);
        showAccessDialog(&window, state, fake.platform, SelectionRequest::Enable, {});
        if (auto* dialog = window.findChild<QWidget*>(QStringLiteral("password")))
            fits += measure(dialog);
        else
            qWarning("no access dialog");
    }
    {
        AboutBox about(state);
        fits += measure(&about);
    }
    RunState run;
    run.appTitle = QStringLiteral("Geography");
    run.questionCount = 3;
    std::vector<TestRecord> records;
    for (int r = 0; r < 3; ++r)
        records.push_back(
            questionRecord({QStringLiteral("Question %1").arg(r), QStringLiteral("Right"), QStringLiteral("Wrong 1"),
                            QStringLiteral("Wrong 2"), QStringLiteral("Wrong 3"), QString::number(r + 1), QString()}));
    run.questionTable = QuestionTable::fromRecords(records, run.codePage);
    run.questionsChosen = 3;
    {
        Form1 form(run, fake.platform, flow);
        form.show();
        fits += measure(&form);
    }
    run.questionOrdinal = 4;
    run.score = 2;
    {
        Form3 form(run, fake.platform, flow);
        fits += measure(&form);
    }
    // With a review: the strip, the review at its last question, and a practice run's screen.
    run.review = InstallSettings::Review::All;
    Results::AskedQuestion wrong;
    wrong.record = 2;
    wrong.rotation = 1;
    wrong.firstPlace = 1;
    wrong.firstAnswer = 1;
    wrong.picks = 1;
    run.runLog.setAsked({wrong, Results::AskedQuestion{3, 0, 0, 0, false, 0, -1}});
    {
        Form3 form(run, fake.platform, flow);
        fits += measure(&form);
        form.showReview();
        if (ReviewScreen* review = form.reviewScreen()) {
            fits += measure(review);
            review->showItem(review->count() - 1);
            const QList<Fit> last = measure(review);
            for (const Fit& fit : last)
                if (fit.control.endsWith(u"ReviewVerdict") || fit.control.endsWith(u"ReviewPractise"))
                    fits.append({fit.control + QStringLiteral("/last"), fit.text, fit.need, fit.room});
        } else {
            qWarning("no review screen");
        }
    }
    run.practiceRows = {0, 1};
    {
        Form3 form(run, fake.platform, flow);
        QList<Fit> practice = measure(&form);
        for (Fit& fit : practice)
            if (fit.control.endsWith(u"ReviewNote"))
                fits.append({fit.control + QStringLiteral("/practice"), fit.text, fit.need, fit.room});
    }
    {
        FakePlatform editorFake{QStringLiteral("ZOLVEN EDITOR1")};
        mnuedit editor(editorFake.platform, dir.path(), [] {});
        fits += measure(&editor);
        bool accepted = false;
        showEditorAccessDialog(&editor, editorFake.platform, dir.path(), accepted, [] {});
        const QList<QWidget*> dialogs = editor.findChildren<QWidget*>(QStringLiteral("password"));
        if (dialogs.isEmpty())
            qWarning("no editor access dialog");
        for (QWidget* dialog : dialogs)
            fits += measure(dialog);
    }
    {
        // The results window at the size it opens with, its filters laid out.
        FakeDialogs dialogs{"Quorrel results"};
        FakeAccounts accounts;
        ResultsWindow results(dialogs, systemFileSystem(), accounts, CodePage());
        results.show();
        QCoreApplication::processEvents();
        fits += measure(&results);
    }
    return fits;
}

} // namespace

void tst_TextFit::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const Fit& fit : measureAllWindows())
        m_english.insert(fit.control, fit.need);
    QVERIFY(m_english.size() > 30);
}

void tst_TextFit::everyControlFits_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : Languages)
        QTest::newRow(qPrintable(language)) << language;
}

void tst_TextFit::everyControlFits()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("quorrel_") + language, QStringLiteral(QUORREL_STAGE_DIR "/translations")));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QLocale::setDefault(QLocale(language));
    const QList<Fit> measured = measureAllWindows();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCoreApplication::removeTranslator(&translator);

    QStringList faults;
    for (const Fit& fit : measured) {
        const QSize english = m_english.value(fit.control, QSize(-1, -1));
        if (fits(fit.need, fit.room, english))
            continue;
        faults << QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6 (English needs %7x%8)")
                      .arg(fit.control, fit.text)
                      .arg(fit.need.width())
                      .arg(fit.need.height())
                      .arg(fit.room.width())
                      .arg(fit.room.height())
                      .arg(english.width())
                      .arg(english.height());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    QVERIFY(measured.size() >= m_english.size());
}

QTEST_MAIN(tst_TextFit)
#include "tst_textfit.moc"
