// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "codepage.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <mutex>
#include <vector>

struct CodePageDefinition
{
    int number;
    const char* converter; // as the Unicode library names it
    const char* description;
    CodePage::Script script;
    bool doubleByte;
    bool rightToLeft;
};

namespace {

using Script = CodePage::Script;

// ICU knows Microsoft's code page 932 as windows-31j, 936 as GBK (with the euro at 0x80) and
// 949 as windows-949, the unified Hangul code with all 11 172 syllables.
constexpr std::array<CodePageDefinition, 14> Definitions = {{
    //: The script or region of a Windows code page, as in "874 (Thai)".
    {874, "windows-874", QT_TRANSLATE_NOOP("CodePage", "Thai"), Script::Thai, false, false},
    {1250, "windows-1250", QT_TRANSLATE_NOOP("CodePage", "Central European"), Script::Latin, false, false},
    {1251, "windows-1251", QT_TRANSLATE_NOOP("CodePage", "Cyrillic"), Script::Cyrillic, false, false},
    {1252, "windows-1252", QT_TRANSLATE_NOOP("CodePage", "Western European"), Script::Latin, false, false},
    {1253, "windows-1253", QT_TRANSLATE_NOOP("CodePage", "Greek"), Script::Greek, false, false},
    {1254, "windows-1254", QT_TRANSLATE_NOOP("CodePage", "Turkish"), Script::Latin, false, false},
    {1255, "windows-1255", QT_TRANSLATE_NOOP("CodePage", "Hebrew"), Script::Hebrew, false, true},
    {1256, "windows-1256", QT_TRANSLATE_NOOP("CodePage", "Arabic"), Script::Arabic, false, true},
    {1257, "windows-1257", QT_TRANSLATE_NOOP("CodePage", "Baltic"), Script::Latin, false, false},
    {1258, "windows-1258", QT_TRANSLATE_NOOP("CodePage", "Vietnamese"), Script::Vietnamese, false, false},
    {932, "windows-31j", QT_TRANSLATE_NOOP("CodePage", "Japanese"), Script::Japanese, true, false},
    {936, "GBK", QT_TRANSLATE_NOOP("CodePage", "Simplified Chinese"), Script::SimplifiedChinese, true, false},
    {949, "windows-949", QT_TRANSLATE_NOOP("CodePage", "Korean"), Script::Korean, true, false},
    {950, "windows-950", QT_TRANSLATE_NOOP("CodePage", "Traditional Chinese"), Script::TraditionalChinese, true, false},
}};

const CodePageDefinition* definitionOf(int number)
{
    const auto it = std::find_if(Definitions.begin(), Definitions.end(),
                                 [number](const CodePageDefinition& d) { return d.number == number; });
    return it == Definitions.end() ? nullptr : &*it;
}

enum Kind : quint8 { Invalid, Single, Lead };

// Bytes of one character in the encoding table: one byte below 0x100, else lead << 8 | trail.
constexpr quint16 NotHeld = 0xFFFF;

struct Tables
{
    std::once_flag decodeBuilt;
    bool available = false;
    std::array<quint8, 256> kind{};
    std::array<char16_t, 256> single{}; // the byte's character, or 0xFFFF where it is none alone
    std::vector<char16_t> pairs;        // [(lead - 0x80) * 256 + trail]; 0 where the pair is no character
    std::vector<quint32> twoSingles;    // one-byte code pages: [first | second << 8], both characters
    bool asciiAsIs = false;             // 0x00..0x7F read as themselves
    bool latin1AsIs = false;            // and 0xA0..0xFF too, as in code page 1252

    std::once_flag encodeBuilt;
    std::vector<quint16> bytes;   // per UTF-16 code unit
    std::vector<bool> partOfHeld; // per code unit: whether a character held is made of it, decomposed
};

std::array<Tables, Definitions.size()> g_tables;

char16_t pairAt(const Tables& t, uchar lead, uchar trail)
{
    return t.pairs[size_t(lead - 0x80) * 256 + trail];
}

void buildDecoding(const CodePageDefinition& d, Tables& t)
{
    t.single.fill(0xFFFF);
    QStringDecoder decoder(d.converter, QStringDecoder::Flag::Stateless);
    if (!decoder.isValid())
        return;
    t.available = true;
    // One decoder for all the byte sequences asked about: a fresh one for each costs more. Its
    // error flag stays set once raised, though, so what looks like the library's substitute for
    // bytes that are no character is asked again of a fresh one.
    auto character = [&](const char* data, qsizetype size) -> char16_t {
        decoder.resetState();
        const QString s = decoder.decode(QByteArrayView(data, size));
        if (s.size() != 1)
            return 0xFFFF;
        const char16_t c = s.front().unicode();
        if (c == 0xFFFD || c == 0x1A) {
            QStringDecoder fresh(d.converter, QStringDecoder::Flag::Stateless);
            const QString again = fresh.decode(QByteArrayView(data, size));
            if (fresh.hasError() || again.size() != 1)
                return 0xFFFF;
        }
        return c;
    };
    for (int b = 0; b < 256; ++b) {
        const char byte = char(b);
        const char16_t c = character(&byte, 1);
        if (c != 0xFFFF) {
            t.kind[b] = Single;
            t.single[b] = c;
        }
    }
    if (d.doubleByte) {
        t.pairs.assign(128 * 256, 0);
        for (int lead = 0x80; lead < 256; ++lead) {
            if (t.kind[lead] != Invalid)
                continue;
            for (int trail = 0; trail < 256; ++trail) {
                const char pair[2] = {char(lead), char(trail)};
                const char16_t c = character(pair, 2);
                if (c != 0xFFFF && c != 0) {
                    t.pairs[size_t(lead - 0x80) * 256 + trail] = c;
                    t.kind[lead] = Lead;
                }
            }
        }
    }
    if (!d.doubleByte) {
        t.twoSingles.assign(0x10000, 0xFFFFFFFF);
        for (int first = 0; first < 256; ++first)
            for (int second = 0; second < 256; ++second)
                if (t.kind[first] == Single && t.kind[second] == Single)
                    t.twoSingles[first | second << 8] = quint32(t.single[first]) | quint32(t.single[second]) << 16;
    }
    auto asIs = [&](int from, int to) {
        for (int b = from; b <= to; ++b)
            if (t.kind[b] != Single || t.single[b] != b)
                return false;
        return true;
    };
    t.asciiAsIs = asIs(0x00, 0x7F);
    t.latin1AsIs = t.asciiAsIs && asIs(0xA0, 0xFF);
}

void buildEncoding(const CodePageDefinition& d, Tables& t)
{
    t.bytes.assign(0x10000, NotHeld);
    if (!t.available)
        return;
    QStringEncoder encoder(d.converter, QStringEncoder::Flag::Stateless);
    // The library's bytes for a character, when they read back as that character: a best fit
    // or a substitute that reads back as another one is no way to hold it. (The encoder's error
    // flag stays set once raised, so reading back is the one test.)
    auto offer = [&](char16_t c) {
        if (t.bytes[c] != NotHeld)
            return;
        encoder.resetState();
        const QByteArray b = encoder.encode(QStringView(&c, 1));
        if (b.size() == 1 && t.kind[uchar(b[0])] == Single && t.single[uchar(b[0])] == c)
            t.bytes[c] = uchar(b[0]);
        else if (b.size() == 2 && t.kind[uchar(b[0])] == Lead && pairAt(t, uchar(b[0]), uchar(b[1])) == c)
            t.bytes[c] = quint16(uchar(b[0]) << 8 | uchar(b[1]));
    };
    for (int b = 0; b < 256; ++b)
        if (t.kind[b] == Single)
            offer(t.single[b]);
    for (const char16_t c : t.pairs)
        if (c != 0)
            offer(c);
    t.partOfHeld.assign(0x10000, false);
    for (int c = 0; c < 0x10000; ++c) {
        if (t.bytes[c] == NotHeld)
            continue;
        t.partOfHeld[c] = true;
        if (QChar::decompositionTag(char32_t(c)) == QChar::Canonical)
            for (const QChar part : QString(QChar(c)).normalized(QString::NormalizationForm_D))
                t.partOfHeld[part.unicode()] = true;
    }
}

Tables& decodingOf(const CodePageDefinition* d)
{
    Tables& t = g_tables[size_t(d - Definitions.data())];
    std::call_once(t.decodeBuilt, [&] { buildDecoding(*d, t); });
    return t;
}

Tables& encodingOf(const CodePageDefinition* d)
{
    Tables& t = decodingOf(d);
    std::call_once(t.encodeBuilt, [&] { buildEncoding(*d, t); });
    return t;
}

int byteCount(quint16 bytes)
{
    return bytes < 0x100 ? 1 : 2;
}

void append(QByteArray& out, quint16 bytes)
{
    if (bytes >= 0x100)
        out.append(char(bytes >> 8));
    out.append(char(bytes & 0xFF));
}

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

// From the cluster that holds text[from] on, a cluster at a time, so that a letter and its marks
// are stored or cut together.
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

} // namespace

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
    for (const CodePageDefinition& d : Definitions)
        numbers.append(d.number);
    return numbers;
}

QString CodePage::supportedList()
{
    QStringList parts;
    for (size_t i = 0; i < Definitions.size();) {
        size_t j = i;
        while (j + 1 < Definitions.size() && Definitions[j + 1].number == Definitions[j].number + 1)
            ++j;
        //: A range of code page numbers, as in "1250 to 1258".
        parts.append(j - i >= 2 ? QCoreApplication::translate("CodePage", "%1 to %2")
                                      .arg(Definitions[i].number)
                                      .arg(Definitions[j].number)
                                : QString::number(Definitions[i].number));
        if (j - i == 1)
            parts.append(QString::number(Definitions[j].number));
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
            appendClusters(t, text, i, out, limit, lost);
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
