#include "aboutbox.h"

#include "geometry.h"
#include "pictures.h"
#include "runstate.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

const QColor Red(255, 0, 0);

QPalette withColour(QPalette pal, QPalette::ColorRole role, const QColor& colour)
{
    pal.setColor(role, colour);
    return pal;
}

} // namespace

AboutBox::AboutBox(const RunState& state, QWidget* parent)
    // No control box: the OK button is the only way to close it.
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));
    setWindowIcon(Pictures::windowIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twips(6930), twips(5040));
    setPalette(withColour(palette(), QPalette::Window, backColour()));
    setAutoFillBackground(true);

    Pic_ApplicationIcon = new QLabel(this);
    Pic_ApplicationIcon->setObjectName(QStringLiteral("Pic_ApplicationIcon"));
    Pic_ApplicationIcon->setGeometry(twipsRect(315, 375, 480, 480));
    Pic_ApplicationIcon->setPixmap(QPixmap::fromImage(Pictures::iconImage()));
    Pic_ApplicationIcon->setAccessibleName(QStringLiteral("Application icon"));

    Cmd_OK = new QPushButton(QStringLiteral("OK"), this);
    Cmd_OK->setObjectName(QStringLiteral("Cmd_OK"));
    Cmd_OK->setGeometry(twipsRect(240, 960, 615, 360));
    Cmd_OK->setPalette(withColour(Cmd_OK->palette(), QPalette::Button, QColor(0, 255, 0)));
    Cmd_OK->setDefault(true);
    connect(Cmd_OK, &QPushButton::clicked, this, &QWidget::close);

    Lbl_IconWorks = new QLabel(state.appTitle, this);
    Lbl_IconWorks->setObjectName(QStringLiteral("Lbl_IconWorks"));
    Lbl_IconWorks->setGeometry(twipsRect(1140, 60, 5775, 1515));
    Lbl_IconWorks->setFrameStyle(QFrame::Box | QFrame::Plain);
    Lbl_IconWorks->setLineWidth(1);
    Lbl_IconWorks->setAlignment(Qt::AlignCenter);
    Lbl_IconWorks->setWordWrap(true);
    Lbl_IconWorks->setTextFormat(Qt::PlainText);
    Lbl_IconWorks->setFont(platformFont(QStringLiteral("Times New Roman"), 27.75, true));
    Lbl_IconWorks->setPalette(withColour(Lbl_IconWorks->palette(), QPalette::WindowText, Red));

    Lbl_Version = new QLabel(state.appVersion, this);
    Lbl_Version->setObjectName(QStringLiteral("Lbl_Version"));
    Lbl_Version->setGeometry(twipsRect(5580, 1680, 1350, 315));
    Lbl_Version->setTextFormat(Qt::PlainText);
    Lbl_Version->setFont(platformFont(QStringLiteral("Times New Roman"), 15.75));
    QPalette versionPal = withColour(Lbl_Version->palette(), QPalette::WindowText, Red);
    versionPal.setColor(QPalette::Window, backColour());
    Lbl_Version->setPalette(versionPal);
    Lbl_Version->setAutoFillBackground(true);

    // Below the line, where the box has room.
    Lbl_CodePage = new QLabel(QStringLiteral("Test files: code page ") + state.codePage.title(), this);
    Lbl_CodePage->setObjectName(QStringLiteral("Lbl_CodePage"));
    Lbl_CodePage->setGeometry(twipsRect(240, 3360, 6450, 375));
    Lbl_CodePage->setTextFormat(Qt::PlainText);
    Lbl_CodePage->setFont(platformFont(QStringLiteral("Times New Roman"), 12));

    // From (240, 3045) to (6900, 3060), two pixels wide.
    lin_HorizontalLine1 = new QFrame(this);
    lin_HorizontalLine1->setObjectName(QStringLiteral("lin_HorizontalLine1"));
    lin_HorizontalLine1->setFrameStyle(QFrame::HLine | QFrame::Plain);
    lin_HorizontalLine1->setLineWidth(2);
    lin_HorizontalLine1->setGeometry(twips(240), twips(3045), twips(6900) - twips(240), 2);
    lin_HorizontalLine1->setPalette(withColour(lin_HorizontalLine1->palette(), QPalette::WindowText, Qt::black));
}

void AboutBox::closeEvent(QCloseEvent* event)
{
    // OK is the only way out, as the box has no control box.
    if (event->spontaneous())
        event->ignore();
    else
        QWidget::closeEvent(event);
}
