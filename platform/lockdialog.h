// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

// A dialog that holds the window it belongs to until it is answered: modal to that window
// alone, shown without waiting (open()), and deaf to Escape and to the window manager's
// close, so that only its own buttons leave it. While it is open the window takes no input,
// and tells assistive technology so, as a disabled window would.
class LockDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LockDialog(QWidget* window);

    // Escape and the window manager's close end up here: they do nothing.
    void reject() override {}

    // The lock dialog open over window, if there is one.
    static LockDialog* holding(const QWidget* window);

protected:
    // The one way out: the dialog closes and is deleted.
    void leave() { accept(); }

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void announceHold();
};
