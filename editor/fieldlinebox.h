// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

// A one-line field box; focus into it selects its whole text.
class FieldLineBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit FieldLineBox(int maxLength, QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
};
