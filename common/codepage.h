// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct CodePageDefinition;

// The Windows ANSI code page that the bytes of a test file are in: the one-byte 874 and 1250
// to 1258, or the double-byte 932, 936, 949 and 950. A small value, so that a program can use
// several at once.
//
// The conversion is the Unicode library's (ICU, through QStringDecoder and QStringEncoder, by
// the code page's name). A test file is decoded field by field, and a converter call per field
// costs more than the reading, so the library's answer for every byte and every lead and trail
// byte pair is asked once per process and kept; whatever those answers do not cover goes to the
// library itself.
class CodePage
{
public:
    static constexpr int DefaultNumber = 1252;

    // What a font needs to cover to show the code page's texts.
    enum class Script {
        Latin,
        Greek,
        Cyrillic,
        Hebrew,
        Arabic,
        Thai,
        Vietnamese,
        Japanese,
        SimplifiedChinese,
        Korean,
        TraditionalChinese,
    };

    // Code page 1252, Western European.
    CodePage();
    // Nothing for a number that is not one of the supported code pages.
    static std::optional<CodePage> fromNumber(int number);
    // The code page a setting or an option names: its number in digits, blanks around it allowed.
    static std::optional<CodePage> fromText(QStringView written);
    static QList<int> supportedNumbers();
    // The supported numbers as a message says them: "874, 1250 to 1258, 932, 936, 949, 950".
    static QString supportedList();

    int number() const;
    QString description() const; // "Cyrillic"
    QString title() const;       // "1251 (Cyrillic)"
    // The name the Unicode library knows it by.
    const char* converterName() const;
    bool isDoubleByte() const;
    bool isRightToLeft() const;
    Script script() const;
    // Whether the Unicode library of this build converts it at all.
    bool isAvailable() const;

    QString decode(QByteArrayView bytes) const;
    // The same, and *broken says whether some bytes are no character in this code page (the text
    // then holds the library's substitutes for them).
    QString decode(QByteArrayView bytes, bool* broken) const;

    // A character the code page cannot hold becomes '?' and goes into *lost (each one once, in
    // the order they come). A text written in a canonically equal form that the code page can
    // hold (a letter and its accent as one character or as two) is stored in that form; that
    // is no loss. Where a letter and its marks cannot all be held, the rest of them still are,
    // each in a form the code page holds, and only what has no such form is lost. With maxBytes >= 0 the bytes stop
    // where the next character would not fit whole: never between a lead and a trail byte, and characters cut off are
    // not lost ones.
    QByteArray encode(QStringView text, qsizetype maxBytes = -1, QStringList* lost = nullptr) const;

    // The characters of text that the code page cannot hold, each once.
    QStringList unencodable(QStringView text) const;
    bool canEncode(QStringView text) const { return unencodable(text).isEmpty(); }

    friend bool operator==(const CodePage& a, const CodePage& b) { return a.m_definition == b.m_definition; }

private:
    explicit CodePage(const CodePageDefinition* definition) : m_definition(definition) {}

    const CodePageDefinition* m_definition;
};
