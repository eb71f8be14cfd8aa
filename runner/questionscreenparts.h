// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

// What the question screen and the review share, so that a question looks the same in both.
namespace QuestionScreenParts {

QString questionFace();
// The four answers' text boxes and marker boxes, top to bottom.
QRect answerRect(int place);
QRect markerRect(int place);
// A plain-text box of the screen; test files are outside input, never read as rich text.
QLabel* makeLabel(QWidget* parent, const QString& name, const QRect& place, const QColor& text, const QColor& ground);

} // namespace QuestionScreenParts
