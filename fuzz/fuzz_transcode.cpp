// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Transcoding any test file: to its own code page it writes the very texts it read (whole
// records), in the same bytes where the code page has one way to write them; to another (the
// second byte picks it) it writes every record, and each text that the target holds within its
// field reads back the same, in the form the target holds it. A refusal always says why in a
// note, and writes nothing.
#include "convert.h"
#include "filesystem.h"
#include "fuzztestfile.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdint>

namespace {

QString canonical(const QString& text)
{
    return text.normalized(QString::NormalizationForm_C);
}

// Field f of a record as transcoding reads it: the blanks before a text belong to it.
QString textOf(const char* record, int f, const CodePage& codePage)
{
    QByteArrayView stored = TestRecord::rawFieldOf(record, f);
    while (!stored.isEmpty() && stored.back() == ' ')
        stored.chop(1);
    return codePage.decode(stored);
}

QByteArray transcoded(const FuzzTestFile& file, const CodePage& to, bool replace, Convert::Outcome& outcome)
{
    const QString output = fuzzScratchFolder() + QStringLiteral("/out.tst");
    QFile::remove(output);
    outcome =
        Convert::transcodeFile(file.path, file.codePage, to, replace, Convert::Options(), output, systemFileSystem());
    for (const Note& n : outcome.notes)
        require(n.origin >= 0 && n.origin <= file.records, "a note names a record of the file");
    const bool errors =
        std::any_of(outcome.notes.begin(), outcome.notes.end(), [](const Note& n) { return n.kind == Note::Error; });
    if (file.records < 1) {
        require(outcome.status == Convert::InputFailed, "a file without a whole record is refused");
        return {};
    }
    require((outcome.status == Convert::Refused) == errors, "refused exactly when a note says why");
    QFile written(output);
    if (outcome.status != Convert::Done) {
        require(outcome.status == Convert::Refused && !written.exists(), "a refusal writes nothing");
        return {};
    }
    require(written.open(QIODevice::ReadOnly), "the output is there");
    const QByteArray bytes = written.readAll();
    require(bytes.size() == file.records * TestRecord::RecordLength, "every whole record is written");
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const QList<int> pages = CodePage::supportedNumbers();
    const CodePage to = *CodePage::fromNumber(pages[data[0] % pages.size()]);
    const std::optional<FuzzTestFile> file = fuzzTestFile(data + 1, size - 1);
    const qsizetype whole = file->records * TestRecord::RecordLength;

    Convert::Outcome outcome;
    const QByteArray same = transcoded(*file, file->codePage, false, outcome);
    // A code page with two byte pairs for one character (932 has the same kanji twice) writes
    // the character in its own one way: the text stays, the bytes need not.
    if (outcome.status == Convert::Done && same != file->bytes.first(whole)) {
        for (qint64 k = 1; k <= file->records; ++k) {
            const char* before = file->bytes.data() + TestRecord::offsetOf(k);
            const char* after = same.constData() + TestRecord::offsetOf(k);
            for (int f = 1; f <= TestRecord::FieldCount; ++f) {
                if (TestRecord::rawFieldOf(before, f) != TestRecord::rawFieldOf(after, f))
                    require(file->codePage.isDoubleByte() &&
                                textOf(before, f, file->codePage) == textOf(after, f, file->codePage),
                            "to its own code page, the bytes stay, or the same characters in other bytes");
            }
        }
    }

    const QByteArray other = transcoded(*file, to, true, outcome);
    if (outcome.status != Convert::Done)
        return 0;
    for (qint64 k = 1; k <= file->records; ++k) {
        const char* before = file->bytes.data() + TestRecord::offsetOf(k);
        const char* after = other.constData() + TestRecord::offsetOf(k);
        for (int f = 1; f <= TestRecord::FieldCount; ++f) {
            const QString text = textOf(before, f, file->codePage);
            if (!to.canEncode(text) || to.encode(text).size() > TestRecord::fieldWidth(f))
                continue;
            require(canonical(TestRecord::fieldOf(after, f, to)) == canonical(stripSpaces(text)),
                    "a text the target holds reads back the same");
        }
    }
    return 0;
}
