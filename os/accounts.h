// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

// The system's user database: who an account is, by its number, and who runs this program.
namespace Accounts {

struct Entry
{
    qint64 id = -1;
    QString name;     // the login name
    QString fullName; // the first part of the comment field; may be empty
};

// Nothing where the system has no such account, or no accounts at all.
std::optional<Entry> byId(qint64 id);
// The account whose rights this process has.
std::optional<Entry> current();
// Whether the account is a member of the group, as its first group or one of the others the
// user database gives it; never where the system has no such account.
bool isMember(qint64 user, qint64 group);

} // namespace Accounts
