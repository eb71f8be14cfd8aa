// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aboutbox.h"
#include "accessdialog.h"
#include "editorpassword.h"
#include "fakeplatform.h"
#include "form1.h"
#include "form3.h"
#include "mnuedit.h"
#include "recordingflow.h"
#include "reviewscreen.h"
#include "runstate.h"
#include "startfrm.h"
#include "testfilebuilder.h"
#include "threedbutton.h"
#include "threedpanel.h"

#include <QAbstractButton>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

// Every text of every control of every window, in every language, fits its control at the
// control's own font, the size fixed in twips; where the English text does not fit already,
// the translation is no wider (and, wrapped, no taller) than the English.
class tst_TextFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyControlFits_data();
    void everyControlFits();

private:
    QHash<QString, QSize> m_english; // what each control's English text needs
};

namespace {

const QStringList Languages = {QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("ja"),
                               QStringLiteral("ru")};

struct Fit
{
    QString control;
    QString text;
    QSize need;
    QSize room;
};

QString withoutAccessMarks(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

QSize lineNeed(const QFont& font, const QString& text)
{
    const QRect r = QFontMetrics(font).boundingRect(QRect(), Qt::AlignLeft, withoutAccessMarks(text));
    return r.size();
}

// The controls of one window with a text of fixed room: labels, buttons, 3D buttons and panels,
// the menu bar.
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
                const QRect r = QFontMetrics(label->font())
                                    .boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, label->text());
                need = QSize(0, r.height()); // the lines break within the room: only the height counts
            } else {
                need = lineNeed(label->font(), label->text());
            }
            fits.append({name, label->text(), need, room.size()});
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

bool within(const QSize& need, const QSize& room)
{
    return need.width() <= room.width() && need.height() <= room.height();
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
    return fits;
}

} // namespace

void tst_TextFit::initTestCase()
{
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
    const QList<Fit> fits = measureAllWindows();
    QCoreApplication::removeTranslator(&translator);

    QStringList faults;
    for (const Fit& fit : fits) {
        const QSize english = m_english.value(fit.control, QSize(-1, -1));
        if (within(fit.need, fit.room) || within(fit.need, english))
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
    QVERIFY(fits.size() >= m_english.size());
}

QTEST_MAIN(tst_TextFit)
#include "tst_textfit.moc"
