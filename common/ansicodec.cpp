#include "ansicodec.h"

#include <algorithm>
#include <array>

namespace {

// 0x80..0x9F of code page 1252. The five unassigned bytes map to the C1 controls
// of the same value, as Windows itself does, so every byte round-trips.
constexpr std::array<char16_t, 32> HighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

int encodeChar(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < int(HighTable.size()); ++i) {
        if (HighTable[i] == c)
            return 0x80 + i;
    }
    return -1;
}

} // namespace

namespace AnsiCodec {

QString decode(QByteArrayView bytes)
{
    // Most text has no byte in 0x80..0x9F, and there code page 1252 is Latin-1, which Qt decodes fast.
    const bool latin1 = std::none_of(bytes.begin(), bytes.end(), [](char b) {
        return static_cast<unsigned char>(static_cast<unsigned char>(b) - 0x80u) < 0x20u;
    });
    if (latin1)
        return QString::fromLatin1(bytes);
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* dst = out.data();
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        *dst++ = QChar(u >= 0x80 && u < 0xA0 ? HighTable[u - 0x80] : char16_t(u));
    }
    return out;
}

QByteArray encode(QStringView text, bool* unencodable)
{
    QByteArray out;
    out.reserve(text.size());
    bool lost = false;
    // Walk by code point so that a character outside the BMP becomes one '?', not two.
    for (auto it = text.begin(); it != text.end(); ++it) {
        char16_t c = it->unicode();
        if (QChar::isHighSurrogate(c) && it + 1 != text.end() && (it + 1)->isLowSurrogate()) {
            ++it;
            out.append('?');
            lost = true;
            continue;
        }
        const int b = encodeChar(c);
        if (b < 0) {
            out.append('?');
            lost = true;
        } else {
            out.append(char(b));
        }
    }
    if (unencodable)
        *unencodable = lost;
    return out;
}

bool canEncode(QStringView text)
{
    bool lost = false;
    encode(text, &lost);
    return !lost;
}

} // namespace AnsiCodec
