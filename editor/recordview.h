// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

// What the record store needs from the window around it: the eleven field boxes and
// the few window actions its procedures take. The Record Editor window is one; tests
// use a plain one.
class RecordView
{
public:
    virtual ~RecordView() = default;

    // Box i (0..10) shows field i+1 of the record. Setting a text is a text change.
    virtual QString boxText(int box) const = 0;
    virtual void setBoxText(int box, const QString& text) = 0;

    virtual void ArrangeFields() = 0;
    virtual void focusFirstBox() = 0;
    virtual void setFileIOEnabled(bool enabled) = 0;
    // Shows the access dialog when an existing test file has been opened without the code.
    virtual void accessCheck() = 0;
    // Closes every window and ends the program; callers return at once afterwards.
    virtual void endProgram() = 0;
    virtual QWidget* dialogParent() = 0;
};
