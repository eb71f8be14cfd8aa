// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "codepagefixture.h"
#include "fakeplatform.h"
#include "filesystem.h"
#include "form1.h"
#include "loadtest.h"
#include "recordingflow.h"
#include "runstate.h"
#include "scripttext.h"

#include <QGlyphRun>
#include <QLabel>
#include <QRawFont>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

// Tests written on Russian, Greek, Israeli, Arab, Japanese and Korean machines, read by the runner
// in their own code page: every text as it was written, on screen in a face of its script.
class tst_CodePageTests : public QObject
{
    Q_OBJECT
private slots:
    void runnerReadsEveryText_data() { CodePageFixture::rows(); }
    void runnerReadsEveryText();
    void questionScreenShowsThem_data() { CodePageFixture::rows(); }
    void questionScreenShowsThem();
    void anotherCodePageReadsOtherText();
};

namespace {

// Every character of text has a glyph in font, and the letters of the test's script come from the
// faces the font names (the regional CJK face, say), not from whatever the system has. (Signs
// common to all scripts may come from another face the system picked before.)
void checkGlyphs(const QString& text, const QFont& font)
{
    QSet<uint> seen;
    for (const uint c : text.toUcs4()) {
        if (seen.contains(c))
            continue;
        seen.insert(c);
        const QString character = QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
        QTextLayout layout(character, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QChar::Script script = QChar::script(c);
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const QString face = run.rawFont().familyName();
            for (quint32 glyph : run.glyphIndexes())
                QVERIFY2(glyph != 0, qPrintable(QStringLiteral("no glyph in %1 for U+%2").arg(face).arg(c, 4, 16)));
            if (script != QChar::Script_Common && script != QChar::Script_Inherited)
                QVERIFY2(font.families().contains(face),
                         qPrintable(QStringLiteral("U+%1 from %2, not from %3")
                                        .arg(c, 4, 16)
                                        .arg(face, font.families().join(QStringLiteral(", ")))));
        }
    }
}

} // namespace

void tst_CodePageTests::runnerReadsEveryText()
{
    QFETCH(QString, fixture);
    const CodePageFixture f = CodePageFixture::load(fixture);
    QTemporaryDir dir;
    RunState state;
    state.codePage = f.codePage();
    state.programFolder = dir.path();
    FakePlatform fake(RunState::ProgramTitle);
    const int n = int(f.records.size()) - 1;
    fake.dialogs.answerOpen(f.path);
    fake.dialogs.answerInput(QString::number(n));
    RecordingFlow flow;

    Continue(state, fake.platform, flow, nullptr);

    QVERIFY2(fake.dialogs.problems().isEmpty(), qPrintable(fake.dialogs.problems().join(u'\n')));
    QCOMPARE(flow.calls, QStringList{QStringLiteral("startRun")});
    const QStringList& header = f.records.front();
    QCOMPARE(state.appTitle, header[0]);
    QCOMPARE(fake.dialogs.shown().back().title, header[0]); // the count box
    QCOMPARE(int(state.testFontSize), 20);
    QCOMPARE(state.introText, header[2]);
    QCOMPARE(state.helpText, header[6]);
    QCOMPARE(state.questionCount, n);
    for (int r = 0; r < n; ++r) {
        const QStringList& q = f.records[r + 1];
        const QuestionRow row = state.questionTable.row(r);
        QCOMPARE(row.question, q[0]);
        QCOMPARE(row.sound, q[1]);
        QCOMPARE(row.answers[0], q[2]);
        QCOMPARE(row.answers[1], q[4]);
        QCOMPARE(row.answers[2], q[6]);
        QCOMPARE(row.answers[3], q[8]);
    }
}

void tst_CodePageTests::questionScreenShowsThem()
{
    QFETCH(QString, fixture);
    const CodePageFixture f = CodePageFixture::load(fixture);
    QTemporaryDir dir;
    RunState state;
    state.codePage = f.codePage();
    state.programFolder = dir.path();
    FakePlatform fake(RunState::ProgramTitle);
    fake.dialogs.answerOpen(f.path);
    fake.dialogs.answerInput(QStringLiteral("1"));
    RecordingFlow flow;
    Continue(state, fake.platform, flow, nullptr);
    QCOMPARE(state.questionsChosen, std::optional<int>(1));

    // The first question, its answers in the order they are stored.
    fake.random.setSequence({0.0, 0.0});
    Form1 form(state, fake.platform, flow);
    form.show();
    const QStringList& q = f.records[1];
    const bool rightToLeft = f.number == 1255 || f.number == 1256;
    const QStringList shown = {q[0], q[2], q[4], q[6], q[8]};
    for (int i = 0; i < 5; ++i) {
        auto* label = form.findChild<QLabel*>(QStringLiteral("Label%1").arg(i + 1));
        QVERIFY(label);
        QCOMPARE(label->text(), shown[i]);
        QCOMPARE(label->layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        checkGlyphs(shown[i], label->font());
    }
    if (rightToLeft) {
        // The text starts at the right edge: its ink lies in the right part of a label too wide for it.
        auto* label = form.findChild<QLabel*>(QStringLiteral("Label1"));
        label->setText(q[0].left(6));
        const QImage image = label->grab().toImage();
        int leftmost = image.width();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    leftmost = std::min(leftmost, x);
        QVERIFY2(leftmost > image.width() / 2, qPrintable(QString::number(leftmost)));
    }
}

// The same bytes read in another code page are other text: the code page in force is the one used.
void tst_CodePageTests::anotherCodePageReadsOtherText()
{
    const CodePageFixture f = CodePageFixture::load(QStringLiteral("cyrillic"));
    const auto western = TestFile::load(systemFileSystem(), f.path, CodePage());
    const auto cyrillic = TestFile::load(systemFileSystem(), f.path, f.codePage());
    QVERIFY(western.content && cyrillic.content);
    QCOMPARE(cyrillic.content->title, f.records[0][0]);
    QVERIFY(western.content->title != f.records[0][0]);
    QCOMPARE(western.content->title.size(), f.records[0][0].size()); // one byte, one character, either way
}

QTEST_MAIN(tst_CodePageTests)
#include "tst_codepagetests.moc"
