// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questionscreenparts.h"

#include "geometry.h"

#include <QLabel>
#include <QPalette>

#include <array>

namespace QuestionScreenParts {

namespace {

// Holds the fixed layout of the four answer rows, each an answer box paired with its marker box,
// and builds the labels in a common style. The rectangle functions look a row up in one constant
// table, so the two boxes of a row stay together under the same index.
struct Place
{
    QRect answer;
    QRect marker;
};

// Rows start 1080 units apart, while the first three answers are 1095 high, so each reaches 15
// units into the next: 1920 + 1095 = 3015, past 3000.
const std::array<Place, 4> Places = {{
    {twipsRect(960, 1920, 8415, 1095), twipsRect(210, 2280, 555, 495)},
    {twipsRect(960, 3000, 8415, 1095), twipsRect(210, 3330, 555, 555)},
    {twipsRect(960, 4080, 8415, 1095), twipsRect(210, 4410, 555, 555)},
    {twipsRect(960, 5160, 8415, 975), twipsRect(210, 5370, 555, 555)},
}};

} // namespace

QString questionFace()
{
    return QStringLiteral("Times New Roman");
}

QRect answerRect(int place)
{
    // The index runs from 0 to 3, unlike the places 1 to 4 of QuestionRun; at() throws for
    // anything else, negative numbers included.
    return Places.at(size_t(place)).answer;
}

QRect markerRect(int place)
{
    return Places.at(size_t(place)).marker;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QRect& place, const QColor& text, const QColor& ground)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without this the label would not paint the Window colour set below.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, ground);
    palette.setColor(QPalette::WindowText, text);
    label->setPalette(palette);
    return label;
}

} // namespace QuestionScreenParts
