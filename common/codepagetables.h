// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "codepage.h"

#include <QByteArray>

#include <array>
#include <mutex>
#include <span>
#include <vector>

// A supported code page, as a CodePage points to it (outside the namespace, as codepage.h names it).
struct CodePageDefinition
{
    int number;
    const char* converter; // as the Unicode library names it
    const char* description;
    CodePage::Script script;
    bool doubleByte;
    bool rightToLeft;
};

// The supported code pages and the Unicode library's answers for their bytes and characters,
// asked once per process and kept: the code page's own files share them, nothing else should.
namespace CodePageTables {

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

std::span<const CodePageDefinition> definitions();
// Nothing for a number that is not one of the supported code pages.
const CodePageDefinition* definitionOf(int number);

// The code page's tables, the decoding ones built at the first call of either, the encoding
// ones at the first call of encodingOf.
Tables& decodingOf(const CodePageDefinition* d);
Tables& encodingOf(const CodePageDefinition* d);

inline int byteCount(quint16 bytes)
{
    return bytes < 0x100 ? 1 : 2;
}

inline void append(QByteArray& out, quint16 bytes)
{
    if (bytes >= 0x100)
        out.append(char(bytes >> 8));
    out.append(char(bytes & 0xFF));
}

} // namespace CodePageTables
