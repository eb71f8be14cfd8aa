// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dump.h"

#include "recordreader.h"
#include "testfile.h"
#include "testrecord.h"

#include <QCoreApplication>
#include <QTextStream>

namespace Dump {

// Prints a test file record by record as readable text, with texts in quotes. run opens the file
// through a RecordReader and gives up with a message on err if it cannot be opened or holds too
// many records. Otherwise it writes a summary line, then each record's fields, decoded with the
// code page and passed through quoted. A refusal noted by the reader goes to err first and changes
// the result, but the records still follow. The two streams are flushed where the order of their
// output matters.
QString quoted(QStringView text)
{
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        // Backslashes are escaped as well, so a written \n can be told from a real line break.
        // Control characters without a short form become two hex digits, so U+001B gives \x1b; the
        // range 0x7F to 0x9F counts as control, while 0xA0 is kept.
        if (c == u'"' || c == u'\\')
            out += u'\\' + QString(c);
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (c == u'\t')
            out += QStringLiteral("\\t");
        else if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0))
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
        else
            out += c;
    }
    return out + u'"';
}

Shown run(FileSystem& files, const QString& path, const CodePage& codePage, QTextStream& out, QTextStream& err)
{
    auto failed = [&](const QString& why) {
        err << "quorrel-convert: " << path << ": " << why << '\n';
        return Shown::Failed;
    };
    RecordReader reader(files, path, RecordReader::Note::Show);
    if (!reader.isOpen())
        return failed(reader.openProblem());
    if (reader.tooLarge())
        return failed(reader.tooMany());
    const Shown shown = reader.noteStanding().isEmpty() ? Shown::All : Shown::Refused;
    if (shown == Shown::Refused) {
        err << "quorrel-convert: " << path << ": " << reader.noteStanding() << '\n';
        // Flushed before anything goes to out, so the refusal comes ahead of the records when both
        // streams end in one place.
        err.flush();
    }

    const qint64 records = reader.records();
    out << QCoreApplication::translate("Dump", "%1: %2 bytes, %3 in code page %4")
               .arg(path)
               .arg(reader.length())
               .arg(QCoreApplication::translate("Dump", "%n whole record(s)", nullptr, int(records)))
               .arg(codePage.title());
    // The first record is the header, so 5 records hold 4 questions. With no whole record the
    // count is -1 and the phrase is left out.
    if (const int questions = int(records) - 1; questions >= 0)
        out << QCoreApplication::translate("Dump", " (the header and %n question(s))", nullptr, questions);
    out << '\n';
    TestRecord r;
    for (qint64 k = 1; k <= records; ++k) {
        if (!reader.next(r)) {
            // The records already shown must come out before the message about the one that
            // failed.
            out.flush();
            return failed(
                QCoreApplication::translate("Dump", "record %1 cannot be read: %2").arg(k).arg(reader.problem()));
        }
        out << (k == 1 ? QCoreApplication::translate("Dump", "\nrecord 1, header\n")
                       : QCoreApplication::translate("Dump", "\nrecord %1, question %2\n").arg(k).arg(k - 1));
        for (int f = 1; f <= TestRecord::FieldCount; ++f)
            out << QStringLiteral("  %1 %2: %3\n")
                       .arg(f, 2)
                       .arg(TestFile::fieldName(k, f), quoted(r.field(f, codePage)));
    }
    // The dump's own line for what the reader leaves after the records.
    if (const qint64 rest = reader.trailingBytes())
        out << QCoreApplication::translate("Dump", "\n%1 bytes after the last whole record\n").arg(rest);
    return shown;
}

} // namespace Dump
