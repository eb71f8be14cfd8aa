// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// The two rounding rules, and the number forms the programs read from text.
namespace Numbers {

// Conversion to a whole number: halves go to the even neighbour (12.5 -> 12, 13.5 -> 14).
double roundHalfEven(double value);

// The "0%" format: numerator/denominator * 100, halves rounded up, computed exactly in
// integers (3 of 40 -> 8, 5 of 8 -> 63). denominator must be > 0.
std::int64_t percentHalfUp(std::int64_t numerator, std::int64_t denominator);

// A decimal number, optionally signed, optionally with a fraction and an exponent,
// blanks (spaces, tabs) around it ignored. Nothing else: no words, no empty text.
std::optional<double> parseDecimal(QStringView text);

// Header Font Size: the text as a 16-bit signed integer, halves to even; nullopt when it
// is not a number or the result is outside -32768..32767.
std::optional<std::int16_t> toInt16(QStringView text);

} // namespace Numbers
