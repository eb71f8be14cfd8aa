// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtdialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

// The real message and input boxes, looked at while they are up and answered by a click.
Q_DECLARE_METATYPE(FileDialogRequest::Mode)

class tst_QtDialogs : public QObject
{
    Q_OBJECT
private slots:
    void message_data();
    void message();
    void inputCancelled();
    void escape_data();
    void escape();
    void icons_data();
    void icons();
    void openDialog_data();
    void openDialog();
    void openDialogPlaces();

private:
    // Runs look on the modal box once it is up.
    static void whenUp(std::function<void(QWidget*)> look)
    {
        // The timer fires from the event loop that the modal box runs, so whenUp has to be called
        // before the blocking call that opens the box. The function is captured by value because
        // whenUp has returned by then. It runs once, for the box active at that moment; with no
        // modal box it does not run at all, and the caller's record stays unset.
        QTimer::singleShot(0, qApp, [look] {
            if (QWidget* box = QApplication::activeModalWidget())
                look(box);
        });
    }
};

void tst_QtDialogs::message_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title"); // given
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QString>("click");
    QTest::addColumn<int>("answer");

    // An empty title falls back to the one given to the QtDialogs constructor.
    QTest::newRow("short help: no title of its own")
        << "help"
        << ""
        << "QUORREL SYSTEM #1" << int(MsgButtons::Ok) << "OK" << int(MsgAnswer::Ok);
    QTest::newRow("another session, No") << "Do you want to run another session?"
                                         << "Algebra"
                                         << "Algebra" << int(MsgButtons::YesNo) << "No" << int(MsgAnswer::No);
    // The text is one letter, so the box would be narrow if its width followed the text alone.
    // This row puts the width check at the end of the test to work.
    QTest::newRow("long title, short text")
        << "x"
        << "The Solar System and its Moons, Part Two"
        << "The Solar System and its Moons, Part Two" << int(MsgButtons::Ok) << "OK" << int(MsgAnswer::Ok);
}

void tst_QtDialogs::message()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QString, shown);
    QFETCH(int, buttons);
    QFETCH(QString, click);
    QFETCH(int, answer);

    QtDialogs dialogs(QStringLiteral("QUORREL SYSTEM #1"));
    // Noted while the box is up and checked once it is gone, so that a failure cannot leave it open.
    struct Seen
    {
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int width = 0;
        int buttons = 0;
        QFont font;
    };
    std::optional<Seen> seen;
    // Capturing by reference is sound here because the message call below does not return until
    // the box is gone, and the locals outlive it.
    whenUp([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) {
            // A different modal widget is closed too, or the blocking call would wait for an
            // answer that does not come. The record stays empty and the test fails on it.
            w->close();
            return;
        }
        const QList<QAbstractButton*> offered = box->findChild<QDialogButtonBox*>()->buttons();
        // The size is cast to int because brace initialisation does not allow a narrowing
        // conversion.
        seen = Seen{box->windowTitle(), box->text(), box->icon(), box->width(), int(offered.size()), box->font()};
        QAbstractButton* chosen = nullptr;
        for (QAbstractButton* b : offered) {
            // The caption is compared without its access letter mark, so "&No" matches "No". text
            // returns a copy, which leaves the button's own caption as it was.
            if (b->text().remove(u'&') == click)
                chosen = b;
        }
        if (chosen)
            chosen->click();
        else
            box->reject();
    });
    // The call goes through the Dialogs interface, as callers of the abstract type make it.
    // Default arguments follow the static type, so those declared there apply.
    Dialogs& asked = dialogs;
    const MsgAnswer got = asked.message(nullptr, text, title, MsgButtons(buttons));
    QVERIFY(seen);
    QCOMPARE(seen->title, shown);
    QCOMPARE(seen->text, text);
    QCOMPARE(seen->icon, QMessageBox::NoIcon);
    // In this table the sets are Ok, with one button, and YesNo, with two.
    QCOMPARE(seen->buttons, buttons == int(MsgButtons::Ok) ? 1 : 2);
    QCOMPARE(int(got), answer);
    // The whole title must fit beside the window manager's icon and buttons.
    QFont bold = seen->font;
    bold.setBold(true);
    // The title is measured in bold with 100 pixels to spare: one that is 300 pixels wide needs a
    // box of at least 400.
    QVERIFY2(seen->width >= QFontMetrics(bold).horizontalAdvance(shown) + 100,
             qPrintable(QStringLiteral("%1 pixels wide").arg(seen->width)));
}

void tst_QtDialogs::inputCancelled()
{
    QtDialogs dialogs(QStringLiteral("QUORREL SYSTEM #1"));
    QStringList seen; // title, prompt, default
    whenUp([&](QWidget* w) {
        if (auto* box = qobject_cast<QInputDialog*>(w))
            seen = {box->windowTitle(), box->labelText(), box->textValue()};
        // Closing without accepting counts as cancelling. It is done for whatever widget is up, so
        // the input call returns even if it was not an input box.
        w->close();
    });
    const QString prompt = QStringLiteral("HOW MANY QUESTIONS DO YOU WANT TO DO? UPTO 12");
    // Cancelling must not hand back the default of 12. QCOMPARE takes a null and an empty string
    // as equal, so callers cannot rely on this test to tell them apart.
    QCOMPARE(static_cast<Dialogs&>(dialogs).input(nullptr, prompt, QString(), QStringLiteral("12")), QString());
    QCOMPARE(seen, (QStringList{QStringLiteral("QUORREL SYSTEM #1"), prompt, QStringLiteral("12")}));
}

void tst_QtDialogs::escape_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("answer");
    // With a single button there is no other answer to give, so Escape has to count as OK.
    QTest::newRow("OK only: Escape is OK") << int(MsgButtons::Ok) << int(MsgAnswer::Ok);
    QTest::newRow("OK and Cancel") << int(MsgButtons::OkCancel) << int(MsgAnswer::Cancel);
    QTest::newRow("Yes and No") << int(MsgButtons::YesNo) << int(MsgAnswer::No);
    QTest::newRow("Retry and Cancel") << int(MsgButtons::RetryCancel) << int(MsgAnswer::Cancel);
}

// Escape leaves every box with the answer that does nothing.
void tst_QtDialogs::escape()
{
    QFETCH(int, buttons);
    QFETCH(int, answer);
    QtDialogs dialogs(QStringLiteral("ZOLVEN EDITOR1"));
    bool up = false;
    whenUp([&](QWidget* box) {
        // Noted separately because the returned answer alone would not prove that a message box
        // had been shown.
        up = qobject_cast<QMessageBox*>(box) != nullptr;
        QTest::keyClick(box, Qt::Key_Escape);
        if (box->isVisible()) // Escape did not close it: closed here so that the test goes on
            box->close();
    });
    const MsgAnswer got = static_cast<Dialogs&>(dialogs).message(nullptr, QStringLiteral("x"), {}, MsgButtons(buttons));
    QVERIFY(up);
    QCOMPARE(int(got), answer);
}

void tst_QtDialogs::icons_data()
{
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("shown");
    QTest::newRow("none") << int(MsgIcon::None) << int(QMessageBox::NoIcon);
    // These rows pin the mapping from the program's own icon names to Qt's, where an exclamation
    // is called Warning.
    QTest::newRow("information") << int(MsgIcon::Information) << int(QMessageBox::Information);
    QTest::newRow("exclamation") << int(MsgIcon::Exclamation) << int(QMessageBox::Warning);
}

void tst_QtDialogs::icons()
{
    QFETCH(int, icon);
    QFETCH(int, shown);
    QtDialogs dialogs(QStringLiteral("ZOLVEN EDITOR1"));
    // NoIcon is 0, so the start value must be something else. With -1, a box that did not appear
    // fails even in the row that expects no icon.
    int seen = -1;
    whenUp([&](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w))
            seen = box->icon();
        w->close();
    });
    static_cast<Dialogs&>(dialogs).message(nullptr, QStringLiteral("The disk is full."), QStringLiteral("File Error"),
                                           MsgButtons::Ok, MsgIcon(icon));
    QCOMPARE(seen, shown);
}

void tst_QtDialogs::openDialog_data()
{
    QTest::addColumn<FileDialogRequest::Mode>("requested");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("accept");
    QTest::addColumn<QString>("choose"); // a name in the folder; empty: cancelled

    const QString runner = QStringLiteral("Text Files (*.txt) | *.txt|All Files (*.*)|*.* ");
    const QStringList runnerFilters = {QStringLiteral("Text Files (*.txt)"), QStringLiteral("All Files (*)")};
    const QString editor = QStringLiteral("Text File  (*.txt)| *.txt| All Files (*.*)| *.*");
    using Mode = FileDialogRequest::Mode;
    QTest::newRow("runner: an existing file")
        << Mode::OpenExisting << runner << runnerFilters << int(QFileDialog::ExistingFile)
        << int(QFileDialog::AcceptOpen) << "there.txt";
    // An empty name makes the test reject the dialog, and openFile must then return an empty
    // string.
    QTest::newRow("runner: cancelled") << Mode::OpenExisting << runner << runnerFilters
                                       << int(QFileDialog::ExistingFile) << int(QFileDialog::AcceptOpen) << "";
    // AnyFile together with AcceptOpen lets a name through that does not exist yet, and new.txt is
    // not created beforehand. The filter has two blanks after "File", but QFileDialog simplifies
    // white space, so one is expected here.
    QTest::newRow("editor: a file to be made")
        << Mode::OpenOrNew << editor
        << QStringList{QStringLiteral("Text File (*.txt)"), QStringLiteral("All Files (*)")}
        << int(QFileDialog::AnyFile) << int(QFileDialog::AcceptOpen) << "new.txt";
    // The folder holds no certificate.pdf, so no question about overwriting gets in the way of
    // accepting.
    QTest::newRow("certificate saved as PDF")
        << Mode::Save << QStringLiteral("PDF Files (*.pdf)|*.pdf") << QStringList{QStringLiteral("PDF Files (*.pdf)")}
        << int(QFileDialog::AnyFile) << int(QFileDialog::AcceptSave) << "certificate.pdf";
}

// The real Open dialog as each caller asks for it, answered with a file of a folder of our own.
void tst_QtDialogs::openDialog()
{
    QFETCH(FileDialogRequest::Mode, requested);
    QFETCH(QString, filter);
    QFETCH(QStringList, filters);
    QFETCH(int, mode);
    QFETCH(int, accept);
    QFETCH(QString, choose);

    QTemporaryDir folder;
    // ExistingFile accepts a name only if the file is there, so it is made before the dialog
    // opens.
    QFile there(folder.filePath(QStringLiteral("there.txt")));
    QVERIFY(there.open(QIODevice::WriteOnly));
    there.close();
    QtDialogs dialogs(QStringLiteral("QUORREL SYSTEM #1"));
    struct Seen
    {
        QString title, directory;
        QStringList filters;
        int mode = -1, accept = -1;
        bool ownDialog = false;
    };
    std::optional<Seen> seen;
    whenUp([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog) {
            w->close();
            return;
        }
        // The record is taken before the folder is changed below; otherwise the starting directory
        // would be lost.
        seen = Seen{dialog->windowTitle(),     dialog->directory().absolutePath(),
                    dialog->nameFilters(),     int(dialog->fileMode()),
                    int(dialog->acceptMode()), dialog->testOption(QFileDialog::DontUseNativeDialog)};
        if (choose.isEmpty()) {
            dialog->reject();
            return;
        }
        // The folder is set first so that the bare name in choose is looked up there and not in
        // the starting directory.
        dialog->setDirectory(folder.path());
        dialog->selectFile(choose);
        // accept is protected in QFileDialog but public in QDialog. The cast makes the call legal,
        // and since the function is virtual, the file dialog's own version with its checks still
        // runs.
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept, as the Open button does
    });
    const FileDialogRequest request{QStringLiteral("Open Data File"), filter, QStringLiteral("c:\\"), requested};
    const QString got = static_cast<Dialogs&>(dialogs).openFile(nullptr, request);
    QVERIFY(seen);
    QCOMPARE(seen->title, QStringLiteral("Open Data File"));
    QCOMPARE(seen->directory, QDir::rootPath()); // "c:\" is the system drive's root
    QCOMPARE(seen->filters, filters);
    QCOMPARE(seen->mode, mode);
    QCOMPARE(seen->accept, accept);
    QVERIFY(seen->ownDialog);
    // The path comes back with the platform's separators, so the expected one is converted the
    // same way.
    QCOMPARE(got, choose.isEmpty() ? QString() : QDir::toNativeSeparators(folder.filePath(choose)));
}

// A test's Open dialog starts in the folder asked for and offers the places asked for.
void tst_QtDialogs::openDialogPlaces()
{
    // Two separate folders let the comparison at the end notice places that are swapped or
    // missing.
    QTemporaryDir tests, home;
    QtDialogs dialogs(QStringLiteral("QUORREL SYSTEM #1"));
    QString directory;
    QList<QUrl> sidebar;
    whenUp([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog) {
            w->close();
            return;
        }
        directory = dialog->directory().absolutePath();
        sidebar = dialog->sidebarUrls();
        dialog->reject();
    });
    // The mode is left at its default, since this test looks at the starting folder and the
    // places.
    FileDialogRequest request{QStringLiteral("Open Data File"), QStringLiteral("All Files (*.*)|*.*"), tests.path()};
    request.places = {tests.path(), home.path()};
    // The dialog was rejected, so no path may come back even though a starting folder was given.
    QVERIFY(static_cast<Dialogs&>(dialogs).openFile(nullptr, request).isEmpty());
    QCOMPARE(directory, tests.path());
    // The whole list is compared, so the requested places must replace Qt's usual sidebar entries
    // and keep their order.
    QCOMPARE(sidebar, (QList<QUrl>{QUrl::fromLocalFile(tests.path()), QUrl::fromLocalFile(home.path())}));
}

QTEST_MAIN(tst_QtDialogs)
#include "tst_qtdialogs.moc"
