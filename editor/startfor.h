// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plainwindow.h"

#include <functional>

namespace Editor {

// The editor's grey backdrop: empty, disabled, maximised, the editor's entry in the task bar.
class startfor : public PlainWindow
{
    Q_OBJECT
public:
    explicit startfor(QWidget* parent = nullptr);
    // What a close from the task bar does instead of closing the backdrop alone.
    void setCloseRequest(std::function<void()> request) { m_closeRequest = std::move(request); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> m_closeRequest;
};

} // namespace Editor
