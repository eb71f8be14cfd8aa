// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aboutbox.h"

#include "geometry.h"
#include "pictures.h"
#include "runstate.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

// Builds a fixed-size window laid out entirely in the constructor from the RunState it is given,
// with places in twips converted by twips() and twipsRect(). Nothing updates the labels later, so
// a change to the state shows only in a newly built box. The OK button calls close(), closeEvent()
// lets that through, and the window then deletes itself.
const QColor Red(255, 0, 0);

// Takes the palette by value, so the widget it came from is unchanged until the result goes back
// through setPalette(). The colour is set for the active, inactive and disabled groups alike.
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
    setWindowTitle(tr("About"));
    setWindowIcon(Pictures::windowIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twips(6930), twips(5040));
    setPalette(withColour(palette(), QPalette::Window, backColour()));
    setAutoFillBackground(true);

    m_Pic_ApplicationIcon = new QLabel(this);
    m_Pic_ApplicationIcon->setObjectName(QStringLiteral("Pic_ApplicationIcon"));
    m_Pic_ApplicationIcon->setGeometry(twipsRect(315, 375, 480, 480));
    m_Pic_ApplicationIcon->setPixmap(QPixmap::fromImage(Pictures::iconImage(devicePixelRatioF())));
    m_Pic_ApplicationIcon->setAccessibleName(tr("Application icon"));

    //: Button that closes the About box.
    m_Cmd_OK = new QPushButton(tr("OK"), this);
    m_Cmd_OK->setObjectName(QStringLiteral("Cmd_OK"));
    m_Cmd_OK->setGeometry(twipsRect(240, 960, 615, 360));
    m_Cmd_OK->setPalette(withColour(m_Cmd_OK->palette(), QPalette::Button, QColor(0, 255, 0)));
    // A style draws a button's palette colour as it likes (a gradient, a tint); a style sheet
    // keeps it the flat green on every style, with a bevel that still shows a press and the focus.
    m_Cmd_OK->setStyleSheet(QStringLiteral("QPushButton { background-color: #00ff00; color: black;"
                                           " border: 2px outset #00c000; }"
                                           "QPushButton:pressed { border-style: inset; }"
                                           "QPushButton:focus { border-color: black; }"));
    m_Cmd_OK->setDefault(true);
    connect(m_Cmd_OK, &QPushButton::clicked, this, &QWidget::close);

    m_Lbl_IconWorks = new QLabel(state.appTitle, this);
    m_Lbl_IconWorks->setObjectName(QStringLiteral("Lbl_IconWorks"));
    m_Lbl_IconWorks->setGeometry(twipsRect(1140, 60, 5775, 1515));
    m_Lbl_IconWorks->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_Lbl_IconWorks->setLineWidth(1);
    m_Lbl_IconWorks->setAlignment(Qt::AlignCenter);
    m_Lbl_IconWorks->setWordWrap(true);
    m_Lbl_IconWorks->setTextFormat(Qt::PlainText);
    m_Lbl_IconWorks->setFont(platformFont(QStringLiteral("Times New Roman"), 27.75, true));
    m_Lbl_IconWorks->setPalette(withColour(m_Lbl_IconWorks->palette(), QPalette::WindowText, Red));

    m_Lbl_Version = new QLabel(state.appVersion, this);
    m_Lbl_Version->setObjectName(QStringLiteral("Lbl_Version"));
    m_Lbl_Version->setGeometry(twipsRect(5580, 1680, 1350, 315));
    m_Lbl_Version->setTextFormat(Qt::PlainText);
    m_Lbl_Version->setFont(platformFont(QStringLiteral("Times New Roman"), 15.75));
    QPalette versionPal = withColour(m_Lbl_Version->palette(), QPalette::WindowText, Red);
    versionPal.setColor(QPalette::Window, backColour());
    m_Lbl_Version->setPalette(versionPal);
    m_Lbl_Version->setAutoFillBackground(true);

    // Below the line, where the box has room.
    //: About box: %1 is a code page such as "1251 (Cyrillic)".
    m_Lbl_CodePage = new QLabel(tr("Test files: code page %1").arg(state.codePage.title()), this);
    m_Lbl_CodePage->setObjectName(QStringLiteral("Lbl_CodePage"));
    m_Lbl_CodePage->setGeometry(twipsRect(240, 3360, 6450, 375));
    m_Lbl_CodePage->setTextFormat(Qt::PlainText);
    m_Lbl_CodePage->setFont(platformFont(QStringLiteral("Times New Roman"), 12));

    // From (240, 3045) to (6900, 3060), two pixels wide.
    m_lin_HorizontalLine1 = new QFrame(this);
    m_lin_HorizontalLine1->setObjectName(QStringLiteral("lin_HorizontalLine1"));
    m_lin_HorizontalLine1->setFrameStyle(QFrame::HLine | QFrame::Plain);
    m_lin_HorizontalLine1->setLineWidth(2);
    m_lin_HorizontalLine1->setGeometry(twips(240), twips(3045), twips(6900) - twips(240), 2);
    m_lin_HorizontalLine1->setPalette(withColour(m_lin_HorizontalLine1->palette(), QPalette::WindowText, Qt::black));
}

// A spontaneous close comes from the window system, such as Alt+F4, and ignoring it keeps the box
// open. A close() made by the program itself goes on to the base class.
void AboutBox::closeEvent(QCloseEvent* event)
{
    // OK is the only way out, as the box has no control box.
    if (event->spontaneous())
        event->ignore();
    else
        QWidget::closeEvent(event);
}
