#include "qtdialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

// The real message and input boxes, looked at while they are up and answered by a click.
class tst_QtDialogs : public QObject
{
    Q_OBJECT
private slots:
    void message_data();
    void message();
    void inputCancelled();

private:
    // Runs look on the modal box once it is up.
    static void whenUp(std::function<void(QWidget*)> look)
    {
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

    QTest::newRow("short help: no title of its own")
        << "help"
        << ""
        << "QUORREL SYSTEM #1" << int(MsgButtons::Ok) << "OK" << int(MsgAnswer::Ok);
    QTest::newRow("another session, No") << "Do you want to run another session?"
                                         << "Algebra"
                                         << "Algebra" << int(MsgButtons::YesNo) << "No" << int(MsgAnswer::No);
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
    whenUp([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) {
            w->close();
            return;
        }
        const QList<QAbstractButton*> offered = box->findChild<QDialogButtonBox*>()->buttons();
        seen = Seen{box->windowTitle(), box->text(), box->icon(), box->width(), int(offered.size()), box->font()};
        QAbstractButton* chosen = nullptr;
        for (QAbstractButton* b : offered) {
            if (b->text().remove(u'&') == click)
                chosen = b;
        }
        if (chosen)
            chosen->click();
        else
            box->reject();
    });
    Dialogs& asked = dialogs;
    const MsgAnswer got = asked.message(nullptr, text, title, MsgButtons(buttons));
    QVERIFY(seen);
    QCOMPARE(seen->title, shown);
    QCOMPARE(seen->text, text);
    QCOMPARE(seen->icon, QMessageBox::NoIcon);
    QCOMPARE(seen->buttons, buttons == int(MsgButtons::Ok) ? 1 : 2);
    QCOMPARE(int(got), answer);
    // The whole title must fit beside the window manager's icon and buttons.
    QFont bold = seen->font;
    bold.setBold(true);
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
        w->close();
    });
    const QString prompt = QStringLiteral("HOW MANY QUESTIONS DO YOU WANT TO DO? UPTO 12");
    QCOMPARE(static_cast<Dialogs&>(dialogs).input(nullptr, prompt, QString(), QStringLiteral("12")), QString());
    QCOMPARE(seen, (QStringList{QStringLiteral("QUORREL SYSTEM #1"), prompt, QStringLiteral("12")}));
}

QTEST_MAIN(tst_QtDialogs)
#include "tst_qtdialogs.moc"
