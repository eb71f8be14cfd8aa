// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "codepageclusters.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <bit>
#include <optional>
#include <vector>

namespace CodePageClusters {

namespace {

using CodePageTables::append;
using CodePageTables::byteCount;
using CodePageTables::NotHeld;
using CodePageTables::Tables;

// The bytes of text when the code page holds every one of its characters as it stands.
std::optional<QByteArray> heldAsIs(const Tables& t, QStringView text)
{
    QByteArray out;
    for (const QChar c : text) {
        const quint16 b = t.bytes[c.unicode()];
        if (b == NotHeld)
            return std::nullopt;
        append(out, b);
    }
    return out;
}

// A cluster (a letter with its marks) in a canonically equal form the code page holds: composed,
// decomposed, or a letter that takes some of its marks with the rest written after it, as code
// page 1258 writes Vietnamese.
std::optional<QByteArray> heldInSomeForm(const Tables& t, QStringView cluster)
{
    if (auto b = heldAsIs(t, cluster))
        return b;
    const QString composed = cluster.toString().normalized(QString::NormalizationForm_C);
    if (auto b = heldAsIs(t, composed))
        return b;
    const QString decomposed = cluster.toString().normalized(QString::NormalizationForm_D);
    if (auto b = heldAsIs(t, decomposed))
        return b;
    const qsizetype baseLength = decomposed.front().isHighSurrogate() ? 2 : 1;
    const QStringView base = QStringView(decomposed).first(std::min(baseLength, decomposed.size()));
    const QStringView marks = QStringView(decomposed).sliced(base.size());
    if (marks.isEmpty() || marks.size() > 4)
        return std::nullopt;
    // Most marks taken into the letter first.
    std::vector<unsigned> subsets;
    for (unsigned s = 1; s < (1u << marks.size()); ++s)
        subsets.push_back(s);
    std::stable_sort(subsets.begin(), subsets.end(),
                     [](unsigned a, unsigned b) { return std::popcount(a) > std::popcount(b); });
    for (const unsigned s : subsets) {
        QString letter = base.toString();
        QString rest;
        for (qsizetype j = 0; j < marks.size(); ++j)
            (s & (1u << j) ? letter : rest) += marks[j];
        const QString form = letter.normalized(QString::NormalizationForm_C) + rest;
        if (form.normalized(QString::NormalizationForm_D) != decomposed)
            continue;
        if (auto b = heldAsIs(t, form))
            return b;
    }
    return std::nullopt;
}

void noteLost(QStringList* lost, const QString& character)
{
    if (lost && !lost->contains(character))
        lost->append(character);
}

// A cluster the code page cannot hold whole, from the left: the longest run of its characters
// that it holds in some form, or '?' for a character it holds in none. A character alone may
// still be held in an equal form (U+037E is ';'), and a letter keeps the marks it can take.
// Nothing once the bytes would be more than room: the cluster is then cut off as a whole.
std::optional<QByteArray> heldInPart(const Tables& t, QStringView cluster, qsizetype room, QStringList* lost)
{
    std::vector<qsizetype> starts; // of the characters as written, and the end
    for (qsizetype k = 0; k < cluster.size(); ++k) {
        starts.push_back(k);
        if (cluster[k].isHighSurrogate() && k + 1 < cluster.size() && cluster[k + 1].isLowSurrogate())
            ++k;
    }
    starts.push_back(cluster.size());
    const qsizetype count = qsizetype(starts.size()) - 1;
    auto run = [&](qsizetype from, qsizetype to) { return cluster.sliced(starts[from], starts[to] - starts[from]); };
    // No form holds a character made of something no character held is made of: such a character
    // is not looked for in any run, which is where the time would go.
    std::vector<bool> possible(size_t(count), true);
    for (qsizetype k = 0; k < count; ++k) {
        const QStringView c = run(k, k + 1);
        const bool canonical = QChar::decompositionTag(c.size() == 2 ? QChar::surrogateToUcs4(c[0], c[1])
                                                                     : char32_t(c[0].unicode())) == QChar::Canonical;
        const QString parts = canonical ? c.toString().normalized(QString::NormalizationForm_D) : c.toString();
        possible[size_t(k)] = std::all_of(parts.begin(), parts.end(), [&](QChar part) {
            return !part.isSurrogate() && t.partOfHeld[part.unicode()];
        });
    }
    // A letter with more marks than this is held as it stands or not at all, and trying every
    // longer run would make a cluster of thousands of marks take quadratic time.
    constexpr qsizetype LongestRun = 5;
    QByteArray bytes;
    for (qsizetype i = 0; i < count;) {
        std::optional<QByteArray> held;
        qsizetype j = i;
        while (j < count && j < i + LongestRun && possible[size_t(j)])
            ++j;
        for (; j > i; --j) {
            if ((held = heldInSomeForm(t, run(i, j))))
                break;
        }
        if (held) {
            bytes += *held;
            i = j;
        } else {
            bytes.append('?');
            noteLost(lost, run(i, i + 1).toString());
            ++i;
        }
        if (bytes.size() > room)
            return std::nullopt;
    }
    return bytes;
}

} // namespace

void appendClusters(const Tables& t, QStringView text, qsizetype from, QByteArray& out, qsizetype limit,
                    QStringList* lost)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    finder.setPosition(from);
    if (!finder.isAtBoundary())
        finder.toPreviousBoundary();
    qsizetype start = std::max<qsizetype>(0, finder.position());
    // The start of that cluster went out already, as it stands; it is done again as a whole.
    for (qsizetype k = start; k < from; ++k)
        out.chop(byteCount(t.bytes[text[k].unicode()]));
    while (start < text.size()) {
        qsizetype end = finder.toNextBoundary();
        if (end < 0 || end > text.size())
            end = text.size();
        const QStringView cluster = text.sliced(start, end - start);
        QStringList lostHere;
        std::optional<QByteArray> bytes = heldInSomeForm(t, cluster);
        if (!bytes)
            bytes = heldInPart(t, cluster, limit - out.size(), &lostHere);
        if (!bytes || out.size() + bytes->size() > limit)
            return;
        out += *bytes;
        for (const QString& c : lostHere)
            noteLost(lost, c);
        start = end;
    }
}

} // namespace CodePageClusters
