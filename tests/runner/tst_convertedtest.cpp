// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "convert.h"
#include "fakeplatform.h"
#include "filesystem.h"
#include "loadtest.h"
#include "recordingflow.h"
#include "runstate.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A test file written by the converter opens in the runner as any other test file does.
class tst_ConvertedTest : public QObject
{
    Q_OBJECT
private slots:
    void giftOpensInRunner();
};

// What Convert::importFile writes goes straight into Continue, with the dialog answers queued
// beforehand, so the test fails if either side changes its idea of the file format.
void tst_ConvertedTest::giftOpensInRunner()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The title expected further down is this file's base name, Capitals of Europe. The output
    // gets another name, capitals.txt, so a title taken from the output would show up as wrong.
    const QString input = dir.filePath(QStringLiteral("Capitals of Europe.gift"));
    {
        // The block closes the file at its end, so the text is on disk before importFile reads it.
        QFile f(input);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The right answer stands first in one question and second in the other, and the second
        // question holds an escaped colon, so answer order and unescaping are both put to the
        // test.
        f.write("// Two questions from a learning platform\n"
                "::France:: What is the capital of France? {\n"
                "  =Paris\n  ~Lyon\n  ~Nice\n  ~Marseille\n}\n"
                "\n"
                "Which city lies on the Vltava\\: Prague or Vienna? {~Vienna =Prague ~Budapest ~Bratislava}\n");
    }
    const QString output = dir.filePath(QStringLiteral("capitals.txt"));
    const Convert::Outcome outcome =
        Convert::importFile(input, Convert::Format::Gift, Convert::Options{}, output, systemFileSystem());
    QVERIFY2(outcome.status == Convert::Done, qPrintable(outcome.error));
    QCOMPARE(outcome.questions, 2);

    RunState state;
    state.programFolder = dir.path(); // no settings file: Continue asks for the test file
    state.appTitle = RunState::DefaultAppTitle;
    // Leftovers of an earlier run: Continue has to bring the score from 4 to 0 and the ordinal
    // from 9 to 1, which fresh values might hide.
    state.score = 4;
    state.questionOrdinal = 9;
    FakePlatform fake(RunState::ProgramTitle);
    fake.dialogs.answerOpen(output);
    fake.dialogs.answerInput(QStringLiteral("2"));
    RecordingFlow flow;

    Continue(state, fake.platform, flow, nullptr);

    QVERIFY2(fake.dialogs.problems().isEmpty(), qPrintable(fake.dialogs.problems().join(u'\n')));
    // A failed QCOMPARE leaves the function, so at(1) below is reached only with two entries.
    QCOMPARE(fake.dialogs.shown().size(), size_t(2)); // the Open dialog and the count box, no failure
    const ShownDialog& count = fake.dialogs.shown().at(1);
    QCOMPARE(count.text, QStringLiteral("HOW MANY QUESTIONS DO YOU WANT TO DO? UPTO 2"));
    QCOMPARE(count.title, QStringLiteral("Capitals of Europe"));
    // The count box offers the whole test, here both questions.
    QCOMPARE(count.defaultText, QStringLiteral("2"));
    QCOMPARE(flow.calls, QStringList{QStringLiteral("startRun")});

    QCOMPARE(state.testFileName, output);
    QCOMPARE(state.appTitle, QStringLiteral("Capitals of Europe"));
    QCOMPARE(int(state.testFontSize), 20);
    QCOMPARE(state.questionCount, 2);
    // An unset optional would fail here too, not just a wrong number.
    QCOMPARE(state.questionsChosen, std::optional<int>(2));
    QCOMPARE(state.score, 0);
    QCOMPARE(state.questionOrdinal, 1);
    QCOMPARE(state.questionTable.size(), 2);
    const QuestionRow first = state.questionTable.row(0);
    QCOMPARE(first.question, QStringLiteral("What is the capital of France?"));
    QCOMPARE(first.answers[0], QStringLiteral("Paris"));
    QCOMPARE(first.answers[1], QStringLiteral("Lyon"));
    QCOMPARE(first.answers[2], QStringLiteral("Nice"));
    QCOMPARE(first.answers[3], QStringLiteral("Marseille"));
    QVERIFY(first.sound.isEmpty());
    // The right answer comes first whatever its place in the GIFT text; an escaped colon stays.
    const QuestionRow second = state.questionTable.row(1);
    QCOMPARE(second.question, QStringLiteral("Which city lies on the Vltava: Prague or Vienna?"));
    QCOMPARE(second.answers[0], QStringLiteral("Prague"));
    QCOMPARE(second.answers[1], QStringLiteral("Vienna"));
    QCOMPARE(second.answers[2], QStringLiteral("Budapest"));
    QCOMPARE(second.answers[3], QStringLiteral("Bratislava"));
}

QTEST_MAIN(tst_ConvertedTest)
#include "tst_convertedtest.moc"
