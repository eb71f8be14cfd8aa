// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "codepage.h"
#include "codepageclusters.h"
#include "codepagetables.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <limits>
#include <span>

using CodePageTables::append;
using CodePageTables::byteCount;
using CodePageTables::decodingOf;
using CodePageTables::definitionOf;
using CodePageTables::encodingOf;
using CodePageTables::NotHeld;
using CodePageTables::Tables;

CodePage::CodePage() : m_definition(definitionOf(DefaultNumber)) {}

std::optional<CodePage> CodePage::fromNumber(int number)
{
    if (const CodePageDefinition* d = definitionOf(number))
        return CodePage(d);
    return std::nullopt;
}

std::optional<CodePage> CodePage::fromText(QStringView written)
{
    const QStringView number = written.trimmed();
    const bool digits =
        !number.isEmpty() && std::all_of(number.begin(), number.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    return digits ? fromNumber(number.toInt()) : std::nullopt;
}

QList<int> CodePage::supportedNumbers()
{
    QList<int> numbers;
    for (const CodePageDefinition& d : CodePageTables::definitions())
        numbers.append(d.number);
    return numbers;
}

QString CodePage::supportedList()
{
    const std::span<const CodePageDefinition> definitions = CodePageTables::definitions();
    QStringList parts;
    for (size_t i = 0; i < definitions.size();) {
        size_t j = i;
        while (j + 1 < definitions.size() && definitions[j + 1].number == definitions[j].number + 1)
            ++j;
        //: A range of code page numbers, as in "1250 to 1258".
        parts.append(j - i >= 2 ? QCoreApplication::translate("CodePage", "%1 to %2")
                                      .arg(definitions[i].number)
                                      .arg(definitions[j].number)
                                : QString::number(definitions[i].number));
        if (j - i == 1)
            parts.append(QString::number(definitions[j].number));
        i = j + 1;
    }
    return parts.join(QStringLiteral(", "));
}

int CodePage::number() const
{
    return m_definition->number;
}

QString CodePage::description() const
{
    return QCoreApplication::translate("CodePage", m_definition->description);
}

QString CodePage::title() const
{
    return QStringLiteral("%1 (%2)").arg(number()).arg(description());
}

const char* CodePage::converterName() const
{
    return m_definition->converter;
}

bool CodePage::isDoubleByte() const
{
    return m_definition->doubleByte;
}

bool CodePage::isRightToLeft() const
{
    return m_definition->rightToLeft;
}

CodePage::Script CodePage::script() const
{
    return m_definition->script;
}

bool CodePage::isAvailable() const
{
    return decodingOf(m_definition).available;
}

QString CodePage::decode(QByteArrayView bytes) const
{
    return decode(bytes, nullptr);
}

namespace {

// Whether any byte satisfies the test for bytes, eight at a time: test(word) gives each byte
// of the word 0x80 where its byte satisfies it.
template <class Test> bool anyByte(const uchar* p, qsizetype n, Test test)
{
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 word;
        std::memcpy(&word, p + i, 8);
        if (test(word))
            return true;
    }
    quint64 word = 0;
    std::memcpy(&word, p + i, size_t(n - i));
    // The bytes past the end are zero, which no test takes.
    return test(word) != 0;
}

constexpr quint64 Ones = 0x0101010101010101ull;
constexpr quint64 Highs = 0x8080808080808080ull;

// A byte of 0x80..0x9F: its top three bits 100.
quint64 anyC1(quint64 word)
{
    const quint64 top = (word & (Ones * 0xE0)) ^ (Ones * 0x80); // 0 where the byte is 0x80..0x9F
    return (top - Ones) & ~top & Highs;
}

quint64 anyHigh(quint64 word)
{
    return word & Highs;
}

} // namespace

QString CodePage::decode(QByteArrayView bytes, bool* broken) const
{
    if (broken)
        *broken = false;
    const Tables& t = decodingOf(m_definition);
    const auto* p = reinterpret_cast<const uchar*>(bytes.data());
    const qsizetype n = bytes.size();
    // Most texts read as Latin-1, which Qt decodes fastest: in code page 1252 whatever has no byte
    // in 0x80..0x9F, in the others plain ASCII.
    if (t.latin1AsIs ? !anyByte(p, n, anyC1) : t.asciiAsIs && !anyByte(p, n, anyHigh))
        return QString::fromLatin1(bytes);
    QString out(n, Qt::Uninitialized);
    char16_t* dst = reinterpret_cast<char16_t*>(out.data());
    const char16_t* const begin = dst;
    qsizetype i = 0;
    if (!m_definition->doubleByte) {
        // Two bytes a lookup: half the lookups, which are what the time goes on.
        const quint32* twice = t.twoSingles.data();
        for (; i + 1 < n; i += 2) {
            const quint32 c = twice[p[i] | p[i + 1] << 8];
            if (c == 0xFFFFFFFF)
                break;
            std::memcpy(dst, &c, 4);
            dst += 2;
        }
        // No byte reads as U+FFFF, so it marks the bytes that are no character.
        for (; i < n; ++i) {
            const char16_t c = t.single[p[i]];
            if (c == 0xFFFF)
                break;
            *dst++ = c;
        }
    } else {
        const char16_t* const pairs = t.pairs.data();
        while (i < n) {
            const uchar b = p[i];
            const char16_t single = t.single[b];
            if (single != 0xFFFF) {
                *dst++ = single;
                ++i;
                continue;
            }
            if (b < 0x80 || i + 1 >= n)
                break;
            const char16_t c = pairs[size_t(b - 0x80) << 8 | p[i + 1]];
            if (c == 0)
                break;
            *dst++ = c;
            i += 2;
        }
    }
    if (i < n) {
        // Bytes that are no character: whatever the library makes of them. It drops a lead byte
        // that ends the bytes instead of standing in for it as it does inside a text, so a blank,
        // which is never a trail byte, follows the bytes and goes again.
        QStringDecoder decoder(m_definition->converter, QStringDecoder::Flag::Stateless);
        QString text;
        if (m_definition->doubleByte) {
            text = decoder.decode(bytes.toByteArray() + ' ');
            text.chop(1);
        } else {
            text = decoder.decode(bytes);
        }
        if (broken)
            *broken = decoder.hasError();
        return text;
    }
    out.truncate(dst - begin);
    return out;
}

QByteArray CodePage::encode(QStringView text, qsizetype maxBytes, QStringList* lost) const
{
    const Tables& t = encodingOf(m_definition);
    const qsizetype limit = maxBytes < 0 ? std::numeric_limits<qsizetype>::max() : maxBytes;
    QByteArray out;
    out.reserve(std::min(limit, text.size() * (isDoubleByte() ? 2 : 1)));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const quint16 b = t.bytes[text[i].unicode()];
        if (b == NotHeld) {
            CodePageClusters::appendClusters(t, text, i, out, limit, lost);
            return out;
        }
        if (out.size() + byteCount(b) > limit)
            break;
        append(out, b);
    }
    return out;
}

QStringList CodePage::unencodable(QStringView text) const
{
    QStringList lost;
    encode(text, -1, &lost);
    return lost;
}
