// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace Editor {

// The editor's title: its backdrop's name in the task bar, the title of its message boxes.
inline constexpr char Title[] = "ZOLVEN EDITOR1";

} // namespace Editor
