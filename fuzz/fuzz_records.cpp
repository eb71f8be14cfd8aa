// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A results file of any content, as the teacher's tools read it: never a crash; every record
// found, written again as its line, reads back the same; and a record appended to whatever
// the file held, as the runner appends it, is found after every record that was there, which
// all stay as they were: a torn or forged line loses only itself.
#include "recordparser.h"
#include "recordwriter.h"
#include "require.h"

#include <QByteArray>

#include <cstdint>

namespace {

Results::ParsedRecords again(const QByteArray& line)
{
    return Results::parseRecords(line);
}

Results::StartRecord appended()
{
    Results::StartRecord s;
    s.run = QStringLiteral("0123456789abcdef0123456789abcdef");
    s.at = {1'798'268'462'345, 60};
    s.learner = {QStringLiteral("alice"), QStringLiteral("Alice"), QStringLiteral("lab")};
    s.test = {QStringLiteral("/srv/t.txt"), QStringLiteral("T"), QStringLiteral("00112233445566778899aabbccddeeff")};
    s.questions = 4;
    s.chosen = 2;
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const Results::ParsedRecords found = Results::parseRecords(bytes);

    qsizetype stretches = 0;
    Results::forEachStretch(bytes, [&](QByteArrayView) { ++stretches; });
    const qsizetype counted = qsizetype(found.starts.size() + found.ends.size() + found.certificates.size()) +
                              found.damaged + found.laterVersion;
    require(counted <= stretches, "each stretch is at most one record, or counted once as not one");

    for (const auto& s : found.starts) {
        const Results::ParsedRecords back = again(Results::RecordWriter::line(s));
        require(back.starts.size() == 1 && back.starts[0] == s, "a start record reads back as written");
    }
    for (const auto& e : found.ends) {
        const Results::ParsedRecords back = again(Results::RecordWriter::line(e));
        require(back.ends.size() == 1 && back.ends[0] == e, "an end record reads back as written");
    }
    for (const auto& c : found.certificates) {
        const Results::ParsedRecords back = again(Results::RecordWriter::line(c));
        require(back.certificates.size() == 1 && back.certificates[0] == c, "a certificate reads back as written");
    }

    const Results::StartRecord added = appended();
    const std::optional<char> last = bytes.isEmpty() ? std::nullopt : std::optional<char>(bytes.back());
    const QByteArray after = bytes + Results::RecordWriter::bytesToAppend(Results::RecordWriter::line(added), last);
    const Results::ParsedRecords then = Results::parseRecords(after);
    require(then.starts.size() == found.starts.size() + 1 && then.starts.back() == added,
            "a record appended is found, after the ones before");
    for (size_t i = 0; i < found.starts.size(); ++i)
        require(then.starts[i] == found.starts[i], "an append changes no record before it");
    require(then.ends == found.ends && then.certificates == found.certificates && then.damaged == found.damaged &&
                then.laterVersion == found.laterVersion,
            "an append changes nothing else the file held");
    return 0;
}
