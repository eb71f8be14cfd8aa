// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plainwindow.h"

namespace Runner {

// The blank grey backdrop that covers the screen behind the runner's windows. It takes no input.
class startfor : public PlainWindow
{
    Q_OBJECT
public:
    explicit startfor(QWidget* parent = nullptr);

    static QColor backColour() { return {192, 192, 192}; }
};

} // namespace Runner
