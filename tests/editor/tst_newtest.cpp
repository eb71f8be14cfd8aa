// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editorfixture.h"

// A new test made through the window, checked against bytes laid out here by hand.
namespace {

// The result is exactly `width` bytes while the text fits. A longer text gets no blanks and isn't
// cut, so everything after it would shift; the size check in the test would show that.
QByteArray pad(const QByteArray& text, int width)
{
    return text + QByteArray(width - text.size(), ' ');
}

// Fields of 256 and 20 bytes alternate five times and a 2-byte mark closes the record: 5 * 276 + 2
// = 1382. A question has the same widths, so record n starts at (n - 1) * 1382.
QByteArray header(const QByteArray& title, const QByteArray& size, const QByteArray& intro, const QByteArray& help)
{
    return pad(title, 256) + pad(size, 20) + pad(intro, 256) + pad("", 20) + pad("", 256) + pad("", 20) +
           pad(help, 256) + pad("", 20) + pad("", 256) + pad("", 20) + pad("1", 2);
}

QByteArray question(const QByteArray& q, const QByteArray& right, const QByteArray& w1, const QByteArray& w2,
                    const QByteArray& w3, const QByteArray& number)
{
    return pad(q, 256) + pad("", 20) + pad(right, 256) + pad("", 20) + pad(w1, 256) + pad("", 20) + pad(w2, 256) +
           pad("", 20) + pad(w3, 256) + pad("", 20) + pad(number, 2);
}

} // namespace

class tst_NewTest : public QObject
{
    Q_OBJECT
private slots:
    void createThroughTheWindow();
};

void tst_NewTest::createThroughTheWindow()
{
    EditorFixture f;
    const QString file = f.path(QStringLiteral("algebra.txt"));
    // Both answers are queued before start(), which asks for the file and then whether to create
    // it.
    f.fake.dialogs.answerOpen(file).answerMessage(MsgAnswer::Ok);
    f.window->start();
    QVERIFY(QFile::exists(file));

    f.type(0, QStringLiteral("  Algebra"));
    f.type(1, QStringLiteral("20"));
    f.type(2, QStringLiteral("Read each question."));
    f.type(6, QStringLiteral("Ask the teacher."));
    f.click("AddRecord");
    QCOMPARE(f.window->windowTitle(), file + QStringLiteral(": Question  1 of  1"));
    auto typeQuestion = [&](const QString& q, const QString& right, const QString& w1, const QString& w2,
                            const QString& w3) {
        f.type(0, q);
        f.type(2, right);
        f.type(4, w1);
        f.type(6, w2);
        f.type(8, w3);
    };
    typeQuestion("2 + 2?", "4", "3", "5", "22");
    f.click("AddRecord");
    // This question is number 2 until it is deleted. The one typed after it then moves up and is
    // expected on disk with number 2, though no number is ever typed.
    typeQuestion("Goes away", "a", "b", "c", "d");
    f.click("AddRecord");
    typeQuestion("3 x 3?", "9", "6", "33", "0");
    f.click("PreviousRecord");
    QCOMPARE(f.boxText(0), QStringLiteral("Goes away"));
    f.click("DeleteRecord");
    QCOMPARE(f.boxText(0), QStringLiteral("3 x 3?"));
    QCOMPARE(f.window->windowTitle(), file + QStringLiteral(": Question  2 of  2"));
    // Header and two questions make three records, so Next on the last one brings the message
    // about record 3, and this answers it.
    f.fake.dialogs.answerMessage(MsgAnswer::Ok);
    f.click("NextRecord");
    f.click("AddRecord");
    typeQuestion(QStringLiteral("Caf\u00e9 au lait costs 2, a caf\u00e9 1: both?"), "3", "2", "1", "4");
    // Nothing has saved the third question since it was typed; its bytes reach the file through
    // Exit.
    f.click("ExitButton");
    QCOMPARE(f.ends, 1);

    // The é is one byte on disk, 0xe9. In both places a blank follows the escape, which ends it; a
    // hex digit there would be read as part of it.
    const QByteArray expected = header("  Algebra", "20", "Read each question.", "Ask the teacher.") +
                                question("2 + 2?", "4", "3", "5", "22", "1") +
                                question("3 x 3?", "9", "6", "33", "0", "2") +
                                question("Caf\xe9 au lait costs 2, a caf\xe9 1: both?", "3", "2", "1", "4", "3");
    QCOMPARE(expected.size(), 4 * 1382);
    QCOMPARE(f.bytes(file), expected);
    QVERIFY(!QFile::exists(f.path(QStringLiteral("~~Tmp~~.Tmp"))));
    QCOMPARE(f.fake.dialogs.shownTexts(),
             (QStringList{QStringLiteral("Open File"),
                          QStringLiteral("The file %1 does not exist. Do you want to create it?").arg(file),
                          QStringLiteral("There are no records greater than  3.")}));
    QVERIFY(f.problems().isEmpty());
}

QTEST_MAIN(tst_NewTest)
#include "tst_newtest.moc"
