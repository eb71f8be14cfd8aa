// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "codechange.h"

CodeChange::Step CodeChange::decide(const Boxes& boxes, const std::function<bool(const QString&)>& matches)
{
    // The cheap comparison first, so that a mismatch costs no hashing.
    if (boxes.newCode == boxes.verify && matches(boxes.oldCode)) {
        if (!boxes.newCode.isEmpty())
            return Step::Change;
        // An Enter in the wrong box must not take the lock away: where the change fields are
        // not even on view, the Enter is a plain entry.
        if (boxes.changeShown)
            return Step::EmptyRefused;
    }
    if (!matches(boxes.text1))
        return Step::Nothing;
    return boxes.text1.isEmpty() ? Step::UnlockWithoutCode : Step::Unlock;
}
