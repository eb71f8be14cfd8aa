// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "convert.h"
#include "editorfixture.h"
#include "filesystem.h"

#include <QApplication>

// A test file written by the converter, opened in the Record Editor as a teacher would open it.
class tst_ConvertedOpens : public QObject
{
    Q_OBJECT
private slots:
    // The import result is checked twice, as the counts the converter returns and as what the
    // editor shows of its file.
    void aikenImportOpensInTheEditor();
};

// Runs from the Aiken text through the importer to the editor window, then exits and compares the
// file's bytes, so that a mismatch between what one side writes and the other reads shows up here.
void tst_ConvertedOpens::aikenImportOpensInTheEditor()
{
    EditorFixture f;
    const QString input = f.path(QStringLiteral("capitals.aiken.txt"));
    QFile text(input);
    QVERIFY(text.open(QIODevice::WriteOnly));
    // Each right answer stands at a different place in its list, B in the first question and C in
    // the second, so that an import which merely kept the order would fail below.
    text.write("What is the capital of France?\n"
               "A. Berlin\nB. Paris\nC. Madrid\nD. Rome\n"
               "ANSWER: B\n"
               "\n"
               "Which number is prime?\n"
               "A. 4\nB. 6\nC. 7\nD. 9\n"
               "ANSWER: C\n");
    text.close();
    Convert::Options options;
    options.title = QStringLiteral("Capitals and primes");
    options.intro = QStringLiteral("Pick the one right answer.");
    options.help = QStringLiteral("Ask the teacher.");
    const QString output = f.path(QStringLiteral("capitals.txt"));
    const Convert::Outcome outcome =
        Convert::importFile(input, Convert::Format::Aiken, options, output, systemFileSystem());
    QVERIFY2(outcome.status == Convert::Done, qPrintable(outcome.error));
    QCOMPARE(outcome.questions, 2);
    // Kept for the comparison after Exit.
    const QByteArray written = f.bytes(output);

    // The file exists, so the real access dialog comes; the code file is made anew with the initial code.
    f.useAccessDialog();
    // Both answers must be queued before start(), which brings up the two dialogs in this order.
    f.fake.dialogs.answerOpen(output).answerMessage(MsgAnswer::Ok); // "Your temporary password is:  plover "
    f.window->start();
    QWidget* dialog = nullptr;
    // start() returns with the access dialog still open, so the dialog is looked for among the
    // top-level windows. Hidden ones of the same name are passed over.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"password" && w->isVisible())
            dialog = w;
    QVERIFY(dialog);
    dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("plover"));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
    QVERIFY(f.window->CodeAccepted());
    QVERIFY(f.window->isEnabled());
    QCOMPARE(f.fake.dialogs.shownTexts(),
             (QStringList{QStringLiteral("Open File"), QStringLiteral("Your temporary password is:  plover ")}));

    // The first record is the header and counts as question 0, so a file of three records reads "0
    // of 2".
    QCOMPARE(f.window->windowTitle(), output + QStringLiteral(": Question  0 of  2"));
    // Labels are counted from 1 and boxes from 0: label 7, "Help #1 Text", belongs to box 6 below.
    const QList<std::pair<int, QString>> header = {
        {1, "Title"}, {2, "Font Size"}, {3, "Introduction #1"}, {7, "Help #1 Text"}};
    for (const auto& [label, caption] : header)
        QCOMPARE(f.label(label), caption);
    QCOMPARE(f.boxText(0), QStringLiteral("Capitals and primes"));
    // The options set no font size, so 20 is what the importer writes by itself.
    QCOMPARE(f.boxText(1), QStringLiteral("20"));
    QCOMPARE(f.boxText(2), QStringLiteral("Pick the one right answer."));
    QCOMPARE(f.boxText(6), QStringLiteral("Ask the teacher."));

    f.click("NextRecord");
    QCOMPARE(f.window->windowTitle(), output + QStringLiteral(": Question  1 of  2"));
    QCOMPARE(f.label(1), QStringLiteral("Question"));
    QCOMPARE(f.boxText(0), QStringLiteral("What is the capital of France?"));
    // The right answer goes to box 2 and the wrong ones follow in their old order in boxes 4, 6
    // and 8. With "ANSWER: B", Paris comes first, then Berlin, Madrid and Rome.
    QCOMPARE(f.boxText(2), QStringLiteral("Paris"));
    QCOMPARE(f.boxText(4), QStringLiteral("Berlin"));
    QCOMPARE(f.boxText(6), QStringLiteral("Madrid"));
    QCOMPARE(f.boxText(8), QStringLiteral("Rome"));
    QCOMPARE(f.boxText(10), QStringLiteral("1"));
    // The size stored in the header record is applied to the boxes of the questions.
    QCOMPARE(f.box(0)->font().pointSize(), 20);

    f.click("NextRecord");
    QCOMPARE(f.boxText(0), QStringLiteral("Which number is prime?"));
    QCOMPARE(f.boxText(2), QStringLiteral("7"));
    QCOMPARE(f.boxText(10), QStringLiteral("2"));

    // Looked at, not changed: the file stays as the converter wrote it.
    f.click("ExitButton");
    QCOMPARE(f.ends, 1);
    QCOMPARE(f.bytes(output), written);
    QVERIFY(f.problems().isEmpty());
}

QTEST_MAIN(tst_ConvertedOpens)
#include "tst_convertedopens.moc"
