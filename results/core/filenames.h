// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

// The names a learner's results files go by, for the runner that makes them and the readers
// that check them against their owners. A name says nothing about whose records a file holds
// (its owner does); a name that is none of its owner's forms is shown as such.
namespace Results::FileNames {

// <account>.jsonl: where the runner records.
QString own(const QString& account);
// <account>-<8 lowercase hex digits>.jsonl: a file of the account's own, made new beside a
// file under its name that it cannot use.
QString beside(const QString& account, quint32 tag);
// <account>-<32 lowercase hex digits>.jsonl: a file for one run, named by its id.
QString perRun(const QString& account, const QString& runId);

// Whether name is one of the forms above for owner.
bool matchesOwner(const QString& name, const QString& owner);
// The account a name of one of the forms above is for ("ann" for ann-0123abcd.jsonl); the
// name without its suffix when it is none of them. Only where no owner says it better.
QString accountOf(const QString& name);

} // namespace Results::FileNames
