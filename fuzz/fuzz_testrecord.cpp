// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A record's fields in any code page: any text stored into a field comes back cut to the width
// at a character boundary and stripped of outer spaces, with every character the code page
// cannot hold named; fields never spill into each other; bytes read back as themselves.
#include "codepage.h"
#include "require.h"
#include "testrecord.h"

#include <QString>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const int field = 1 + data[0] % TestRecord::FieldCount;
    const QList<int> pages = CodePage::supportedNumbers();
    const CodePage codePage = *CodePage::fromNumber(pages[data[1] % pages.size()]);
    const QByteArrayView rest(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));

    // Whole records: bytes in, the same bytes out.
    if (rest.size() == TestRecord::RecordLength) {
        TestRecord r;
        require(r.setBytes(rest), "a record takes exactly 1382 bytes");
        require(r.bytes() == rest, "a record keeps its bytes");
        return 0;
    }

    // The bytes as text of the code page, and as UTF-8 (text of any script, most of it foreign).
    for (const QString& text : {codePage.decode(rest), QString::fromUtf8(rest)}) {
        TestRecord record;
        const QStringList lost = record.setField(field, text, codePage);
        const int width = TestRecord::fieldWidth(field);
        require(record.rawField(field).size() == width, "a field is exactly its width");
        const QString stored = record.field(field, codePage);
        // A text the code page holds whole and that fits comes back, in the form the code page holds it.
        if (lost.isEmpty() && codePage.encode(text).size() <= width)
            require(stored.normalized(QString::NormalizationForm_C) ==
                        stripSpaces(text).normalized(QString::NormalizationForm_C),
                    "a text that fits comes back");
        const QByteArray bytes = codePage.encode(stored);
        require(codePage.decode(bytes) == stored, "what a field holds reads back the same after another write");
        for (int other = 1; other <= TestRecord::FieldCount; ++other) {
            if (other != field)
                require(record.field(other, codePage).isEmpty(), "setting one field leaves the others blank");
        }
        for (const QString& c : lost)
            require(!codePage.canEncode(c), "a character named as lost is one the code page cannot hold");
    }
    return 0;
}
