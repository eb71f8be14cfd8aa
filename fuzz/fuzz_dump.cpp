// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The converter's dump of any test file in any code page: one block for each whole record of
// the file and no other, each with its eleven fields on lines of their own, each field's text
// quoted so that it reads back exactly as the field's text.
#include "dump.h"
#include "filesystem.h"
#include "fuzztestfile.h"
#include "testfile.h"

#include <QStringList>
#include <QTextStream>

#include <cstdint>

namespace {

// Dump::quoted undone: nothing when the line is not one quoted text.
std::optional<QString> unquoted(QStringView q)
{
    if (q.size() < 2 || q.front() != u'"' || q.back() != u'"')
        return std::nullopt;
    QString out;
    for (qsizetype i = 1; i + 1 < q.size(); ++i) {
        const QChar c = q[i];
        if (c == u'"')
            return std::nullopt;
        if (c != u'\\') {
            out += c;
            continue;
        }
        if (++i + 1 >= q.size())
            return std::nullopt;
        const QChar e = q[i];
        if (e == u'"' || e == u'\\') {
            out += e;
        } else if (e == u'n') {
            out += u'\n';
        } else if (e == u'r') {
            out += u'\r';
        } else if (e == u't') {
            out += u'\t';
        } else if (e == u'x' && i + 2 < q.size() - 1) {
            bool ok = false;
            const uint code = q.sliced(i + 1, 2).toUInt(&ok, 16);
            if (!ok)
                return std::nullopt;
            out += QChar(char16_t(code));
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<FuzzTestFile> file = fuzzTestFile(data, size);
    if (!file)
        return 0;
    QString text;
    QString error;
    Dump::Shown shown = Dump::Shown::Failed;
    {
        QTextStream out(&text);
        QTextStream err(&error);
        shown = Dump::run(systemFileSystem(), file->path, file->codePage, out, err);
    }
    require(shown == Dump::Shown::All, "any file that opens is dumped");
    const QStringList lines = text.split(u'\n');
    qsizetype at = 1; // after the summary line
    for (qint64 k = 1; k <= file->records; ++k) {
        require(at + 1 < lines.size() && lines[at].isEmpty(), "a blank line before each record");
        const QString title =
            k == 1 ? QStringLiteral("record 1, header") : QStringLiteral("record %1, question %2").arg(k).arg(k - 1);
        require(lines[at + 1] == title, "the records in order, each named once");
        at += 2;
        const char* record = file->bytes.data() + TestRecord::offsetOf(k);
        for (int f = 1; f <= TestRecord::FieldCount; ++f) {
            require(at < lines.size(), "every field has its line");
            const QString head = QStringLiteral("  %1 %2: ").arg(f, 2).arg(TestFile::fieldName(k, f));
            require(lines[at].startsWith(head), "a field's line names it");
            const std::optional<QString> text = unquoted(QStringView(lines[at]).sliced(head.size()));
            require(text == TestRecord::fieldOf(record, f, file->codePage), "a field's text reads back exactly");
            ++at;
        }
    }
    // Then at most the note on the bytes after the last whole record.
    const qint64 rest = file->bytes.size() - file->records * TestRecord::RecordLength;
    if (rest > 0) {
        require(at + 1 < lines.size() &&
                    lines[at + 1] == QStringLiteral("%1 bytes after the last whole record").arg(rest),
                "the bytes after the last record are counted");
        at += 2;
    }
    require(at == lines.size() - 1 && lines.back().isEmpty(), "nothing else follows");
    return 0;
}
