// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The converter's check of any test file in any code page: it accepts exactly what the runner
// loads, refuses with at least one reason otherwise, and every finding names a record and a
// field the file has, and says something. A sound name the file system would refuse (one with
// a NUL) never reaches it: Qt's warning of such a name stops the run.
#include "check.h"
#include "filesystem.h"
#include "fuzztestfile.h"
#include "testfile.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdint>

namespace {

QtMessageHandler shown = nullptr;

void refuseBrokenNames(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    require(!(type == QtWarningMsg && message.contains(QStringLiteral("Broken filename"))),
            "no name the file system refuses reaches it");
    if (shown)
        shown(type, context, message);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool watching = [] {
        shown = qInstallMessageHandler(refuseBrokenNames);
        return true;
    }();
    Q_UNUSED(watching);
    const std::optional<FuzzTestFile> file = fuzzTestFile(data, size);
    if (!file)
        return 0;
    const Check::Report report =
        Check::run(systemFileSystem(), file->path, file->codePage, fuzzScratchFolder(), fuzzScratchFolder());
    // The runner stops at the first problem.
    const TestFile::LoadResult runner =
        TestFile::load(systemFileSystem(), file->path, file->codePage, TestFile::Problems::FirstOnly);
    require(report.accepted == runner.content.has_value(), "check accepts exactly what the runner loads");
    const bool refusals =
        std::any_of(report.findings.begin(), report.findings.end(), [](const Check::Finding& f) { return f.refusal; });
    require(report.accepted != refusals, "a refusal exactly when the file is not accepted");
    if (report.accepted)
        require(report.questions == file->records - 1, "every question record counts");
    for (const Check::Finding& f : report.findings) {
        require(f.record >= 0 && f.record <= file->records, "a finding names a record of the file");
        require(f.field >= 0 && f.field <= TestRecord::FieldCount, "a finding names a field of a record");
        require(!f.text.isEmpty(), "a finding says what it found");
        const QString line = Check::describe(f);
        require(!line.contains(u'\n') || f.text.contains(u'\n'), "a finding is described on its own line");
        if (f.record > 0)
            require(line.contains(QStringLiteral("record %1").arg(f.record)), "the description names the record");
    }
    return 0;
}
