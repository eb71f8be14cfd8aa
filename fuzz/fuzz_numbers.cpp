// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Number forms read from text (Font Size, question count, record marks).
#include "numbers.h"
#include "require.h"

#include <QString>

#include <cmath>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto value = Numbers::parseDecimal(text);
    if (value) {
        // Must hold before the comparison below, since a NaN never equals itself.
        require(std::isfinite(*value), "a parsed number is finite");
        // Blanks around a number never change it.
        require(Numbers::parseDecimal(QStringLiteral(" \t") + text + QStringLiteral("\t ")) == value,
                "blanks around a number are ignored");
        require(!Numbers::parseDecimal(text + QStringLiteral("x")), "a word after a number is refused");
    }
    const auto small = Numbers::toInt16(text);
    require(small.has_value() <= value.has_value(), "only numbers convert to 16 bits");
    if (small) {
        // A 16-bit result implies a value by the check above, so *value can be read; 2.5 gives 2,
        // exactly 0.5 away, so the bound is inclusive.
        require(std::fabs(*value - *small) <= 0.5, "the 16-bit value is the nearest whole number");
        require(Numbers::roundHalfEven(*value) == *small, "halves go to the even neighbour");
    } else if (value) {
        const double r = Numbers::roundHalfEven(*value);
        // The range is tested after rounding: 32767.4 becomes 32767 and must convert, while
        // 32767.5 goes to the even 32768 and may be refused.
        require(r < -32768 || r > 32767, "a number is refused for 16 bits only when out of range");
    }

    // The percent format, on counts taken from the bytes.
    if (size >= 4) {
        // Adding 1 keeps the divisor in 1..65536, never zero.
        const std::int64_t d = 1 + (data[0] | (data[1] << 8));
        // The modulus keeps n in 0..d: bytes 7, 0, 3, 0 give d = 8 and n = 3, so 37.5 must become
        // 38 or 37 here.
        const std::int64_t n = (data[2] | (data[3] << 8)) % (d + 1);
        const std::int64_t p = Numbers::percentHalfUp(n, d);
        require(p >= 0 && p <= 100, "a percentage of a share lies in 0..100");
        require(std::fabs(100.0 * n / d - p) <= 0.5 + 1e-9, "the percentage is rounded to the nearest");
    }
    return 0;
}
