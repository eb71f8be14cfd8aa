// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fieldlinebox.h"

FieldLineBox::FieldLineBox(int maxLength, QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(maxLength);
}

void FieldLineBox::focusInEvent(QFocusEvent* event)
{
    // The base handler goes first because tabbing in sets its own selection; selecting afterwards
    // has the last word.
    QLineEdit::focusInEvent(event);
    selectAll();
}
