// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accountdirectory.h"

#include "accounts.h"

namespace Results {

namespace {

// Answers account lookups from Accounts, copying the two names into the interface's own type,
// through one shared object.
class SystemAccounts final : public AccountDirectory
{
public:
    std::optional<Account> byId(qint64 id) override
    {
        const auto entry = Accounts::byId(id);
        if (!entry)
            return std::nullopt;
        return Account{entry->name, entry->fullName};
    }
};

} // namespace

AccountDirectory& systemAccounts()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static SystemAccounts accounts;
    return accounts;
}

} // namespace Results
