// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPlainTextEdit>

// A multi-line field box with a vertical scroll bar that takes at most maxLength
// characters. Line breaks typed into it come back as CR LF, as test files store them; a
// text it was given comes back unchanged until somebody edits it.
class FieldTextBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit FieldTextBox(int maxLength, QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    int maxLength() const { return m_maxLength; }

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void enforceLimit();

    int m_maxLength = 0;
    QString m_given;
};
