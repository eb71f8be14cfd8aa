// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

// Who an account number is: the name a file's owner goes by. Behind an interface so that a
// test can name owners the machine does not have.
namespace Results {

struct Account
{
    QString name;
    QString fullName;
};

class AccountDirectory
{
public:
    virtual ~AccountDirectory() = default;
    // Nothing when the system knows no such account.
    virtual std::optional<Account> byId(qint64 id) = 0;
};

// The system's user database.
AccountDirectory& systemAccounts();

} // namespace Results
