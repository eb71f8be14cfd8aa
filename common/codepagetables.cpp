// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "codepagetables.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace CodePageTables {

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

} // namespace

std::span<const CodePageDefinition> definitions()
{
    return Definitions;
}

const CodePageDefinition* definitionOf(int number)
{
    const auto it = std::find_if(Definitions.begin(), Definitions.end(),
                                 [number](const CodePageDefinition& d) { return d.number == number; });
    return it == Definitions.end() ? nullptr : &*it;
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

} // namespace CodePageTables
