// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// CSV split at any delimiter --delimiter takes (the first byte picks it, as Latin-1; the rest
// is the text): read, written and read again gives the same questions; and a text read with
// delimiter d is the text with d and ',' swapped, read with ',': the delimiter is a character
// like any other to the parser.
#include "csv.h"
#include "fuzzround.h"

#include <QString>

#include <cstdint>

namespace {

QString swapped(QString text, QChar a, QChar b)
{
    for (QChar& c : text) {
        if (c == a)
            c = b;
        else if (c == b)
            c = a;
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    QChar delimiter = QChar::fromLatin1(char(data[0]));
    // What the command line refuses as a delimiter.
    if (delimiter == u'"' || delimiter == u'\r' || delimiter == u'\n')
        delimiter = u';';
    fuzzRoundTrip(data + 1, size - 1, Convert::Format::Csv, delimiter);

    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const std::vector<Csv::Row> rows = Csv::parse(text, delimiter);
    const std::vector<Csv::Row> commas = Csv::parse(swapped(text, delimiter, u','), u',');
    require(rows.size() == commas.size(), "the same rows whatever the delimiter");
    for (std::size_t r = 0; r < rows.size(); ++r) {
        require(rows[r].line == commas[r].line && rows[r].error == commas[r].error, "a row starts and fails alike");
        require(rows[r].cells.size() == commas[r].cells.size(), "a row has as many cells");
        for (qsizetype c = 0; c < rows[r].cells.size(); ++c)
            require(rows[r].cells[c] == swapped(commas[r].cells[c], delimiter, u','), "a cell holds the same text");
    }
    return 0;
}
