// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The converter's reading of a text file: exactly the strict UTF-8 inputs are taken, with or
// without one byte order mark, and give their own characters; any other names the line of
// its first byte that is no UTF-8; a file of those bytes reads the same. The line split keeps
// every character and drops only the line ends.
#include "filesystem.h"
#include "require.h"
#include "testsystem.h"
#include "textinput.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace {

// Where the first sequence that is not strict UTF-8 starts (RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF); nothing when every byte is well placed.
std::optional<qsizetype> firstInvalid(QByteArrayView b)
{
    qsizetype i = 0;
    while (i < b.size()) {
        const auto c = static_cast<unsigned char>(b[i]);
        int more = 0;
        unsigned char low = 0x80, high = 0xBF; // the second byte's range
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            low = c == 0xE0 ? 0xA0 : 0x80;
            high = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            low = c == 0xF0 ? 0x90 : 0x80;
            high = c == 0xF4 ? 0x8F : 0xBF;
        } else {
            return i;
        }
        if (i + more >= b.size())
            return i;
        for (int k = 1; k <= more; ++k) {
            const auto t = static_cast<unsigned char>(b[i + k]);
            if (k == 1 ? (t < low || t > high) : (t < 0x80 || t > 0xBF))
                return i;
        }
        i += more + 1;
    }
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    const std::optional<QString> text = TextInput::decodeUtf8(bytes, &error);
    // The same bytes as a file: the same text, or the same error after the file's name.
    static TestSystem::MemoryFile file;
    require(file.setContent(bytes), "the memory file takes the bytes");
    QString fileError;
    const std::optional<QString> read = TextInput::readFile(systemFileSystem(), file.path(), &fileError);
    require(read == text, "a file reads as its bytes decode");
    if (!text)
        require(fileError == file.path() + QStringLiteral(": ") + error, "a file's error names it, then the line");

    const QByteArrayView body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
    const std::optional<qsizetype> bad = firstInvalid(body);
    require(text.has_value() == !bad.has_value(), "a text exactly when the input is strict UTF-8");
    if (text) {
        // Qt's decoder takes a second mark at the start for one too; an invisible character, let go.
        const QByteArrayView rest = body.startsWith("\xEF\xBB\xBF") ? body.sliced(3) : body;
        require(text->toUtf8() == body || text->toUtf8() == rest,
                "the text is the input's own characters, without the byte order mark");
    } else {
        const qsizetype line = body.first(*bad).count('\n') + 1;
        require(error == QStringLiteral("line %1 is not UTF-8 text; save the file as UTF-8 and try again").arg(line),
                "the error names the line of the first byte that is no UTF-8");
        return 0;
    }

    const QStringList lines = TextInput::splitLines(*text);
    QString joined = lines.join(u'\n');
    QString expected = QString(*text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // A final line end starts no line.
    if (expected.endsWith(u'\n'))
        expected.chop(1);
    require(joined == expected, "the lines hold every character but the line ends");
    for (const QString& l : lines)
        require(!l.contains(u'\n') && !l.contains(u'\r'), "no line end inside a line");
    return 0;
}
