// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The import command's whole path, as "quorrel-convert import FILE -o TEST" runs it: the
// format told by the file's name, the file read as UTF-8 text (importFile), the questions
// made records in the code page and the test written. The first byte picks the name's
// extension and the code page; the rest is the file. A name that tells no format is a usage
// error; an import that fails writes nothing; one that succeeds writes a test the runner
// loads, holding as many questions as the command says it wrote.
#include "cli.h"
#include "convert.h"
#include "filesystem.h"
#include "fuzztestfile.h"
#include "require.h"
#include "testfile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QTextStream>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    // The extensions the converter knows, in other cases too, and those that tell nothing.
    static const QStringList Extensions = [] {
        QStringList endings;
        for (const Convert::FormatEntry& entry : Convert::formats())
            endings << entry.extension;
        endings << endings.front().toUpper() << endings.back().front().toUpper() + endings.back().mid(1)
                << QStringLiteral("txt") << QString();
        return endings;
    }();
    const QList<int> pages = CodePage::supportedNumbers();
    const QString extension = Extensions[data[0] % Extensions.size()];
    const CodePage codePage = *CodePage::fromNumber(pages[(data[0] / Extensions.size()) % pages.size()]);
    const QString folder = fuzzScratchFolder();
    const QString input = folder + QStringLiteral("/questions") + (extension.isEmpty() ? QString() : u'.' + extension);
    const QString output = folder + QStringLiteral("/test.txt");
    {
        QFile file(input);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the input file can be written");
        const auto length = static_cast<qint64>(size - 1);
        require(file.write(reinterpret_cast<const char*>(data + 1), length) == length, "the input takes the bytes");
    }
    QFile::remove(output);

    QString out;
    QString err;
    QTextStream o(&out);
    QTextStream e(&err);
    const int status = Cli::run({QStringLiteral("import"), input, QStringLiteral("-o"), output,
                                 QStringLiteral("--codepage"), QString::number(codePage.number())},
                                o, e, folder, {}, systemFileSystem());
    o.flush();
    e.flush();
    const bool told = extension.compare(u"txt") != 0 && !extension.isEmpty();
    if (!told)
        require(status == Convert::Usage, "a name that tells no format asks for --from");
    require(status == Convert::Done || status == Convert::Refused || status == Convert::InputFailed ||
                status == Convert::Usage,
            "an import ends written, refused, or with the input's failure");
    if (status != Convert::Done) {
        require(!QFileInfo::exists(output), "a failed import writes nothing");
        require(!err.isEmpty(), "a failed import says why");
        return 0;
    }
    const TestFile::LoadResult loaded = TestFile::load(systemFileSystem(), output, codePage);
    require(loaded.content.has_value(), "the written test is one the runner loads");
    const QRegularExpressionMatch said =
        QRegularExpression(QStringLiteral("(\\d+) question(s|\\(s\\))? written")).match(err);
    require(said.hasMatch(), "the command says how many questions it wrote");
    require(loaded.content->questions.size() == said.captured(1).toInt() && loaded.content->questions.size() >= 1,
            "the test holds the questions the command says it wrote");
    return 0;
}
