// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filenames.h"

#include "runrecord.h"

namespace Results::FileNames {

namespace {

// Makes and recognises the names of results files: an account, perhaps a dash and a tag of 8 or 32
// hex digits, then the suffix. matchesOwner knows the owner and compares from the front; accountOf
// has only the name and must split it at the last dash. The makers and the readers have to agree
// on tag length and lower case, or a file no longer matches its owner.
QString suffix()
{
    return QString::fromLatin1(FileSuffix);
}

bool lowercaseHex(QStringView text, qsizetype digits)
{
    if (text.size() != digits)
        return false;
    for (const QChar c : text)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    return true;
}

} // namespace

QString own(const QString& account)
{
    return account + suffix();
}

QString beside(const QString& account, quint32 tag)
{
    // Padded with zeros to 8 digits, since the readers accept no shorter tag: 47 becomes 0000002f.
    return QStringLiteral("%1-%2").arg(account).arg(tag, 8, 16, QChar(u'0')) + suffix();
}

QString perRun(const QString& account, const QString& runId)
{
    // The id is not checked here; only one of 32 lowercase hex digits gives a name that
    // matchesOwner accepts.
    return account + u'-' + runId + suffix();
}

bool matchesOwner(const QString& name, const QString& owner)
{
    if (owner.isEmpty() || !name.endsWith(suffix()))
        return false;
    const QStringView stem = QStringView(name).chopped(suffix().size());
    if (stem == owner)
        return true;
    // Only the forms the runner makes: "ann-lee" is not a file of ann's, nor "anna".
    if (!stem.startsWith(owner) || stem.size() <= owner.size() || stem[owner.size()] != u'-')
        return false;
    const QStringView tag = stem.sliced(owner.size() + 1);
    return lowercaseHex(tag, 8) || lowercaseHex(tag, 32);
}

QString accountOf(const QString& name)
{
    const QString stem = name.endsWith(suffix()) ? name.chopped(suffix().size()) : name;
    // The last dash, because an account may hold dashes itself: "ann-lee-0123abcd" gives
    // "ann-lee".
    const qsizetype dash = stem.lastIndexOf(u'-');
    if (dash <= 0)
        return stem;
    const QStringView tag = QStringView(stem).sliced(dash + 1);
    return lowercaseHex(tag, 8) || lowercaseHex(tag, 32) ? stem.first(dash) : stem;
}

} // namespace Results::FileNames
