/*
 * Turns a readable question source into a test file and then loads that file back as a test of the
 * result. The source is parsed completely before the output is opened, so a source with errors
 * leaves an existing output untouched. Failures are reported on stderr and give exit status 1.
 */
#include "samplesource.h"
#include "testfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

// makesample SOURCE OUTPUT: builds the test file OUTPUT from the readable SOURCE.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    auto fail = [](const QString& message) {
        std::fprintf(stderr, "makesample: %s\n", qPrintable(message));
        return 1;
    };
    if (args.size() != 3)
        return fail(QStringLiteral("usage: makesample SOURCE OUTPUT"));

    QFile source(args[1]);
    if (!source.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(args[1], source.errorString()));
    const SampleSource::Result result = SampleSource::parse(QString::fromUtf8(source.readAll()), args[1]);
    // Parsing gathers its errors instead of stopping at the first, so one run prints them all.
    if (!result.errors.isEmpty()) {
        for (const QString& e : result.errors)
            std::fprintf(stderr, "%s\n", qPrintable(e));
        return 1;
    }

    QSaveFile out(args[2]);
    if (!out.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1: %2").arg(args[2], out.errorString()));
    // The results of these writes are not looked at here: QSaveFile remembers a failed write and
    // commit() then returns false.
    for (const TestRecord& r : result.records)
        out.write(r.bytes().data(), TestRecord::RecordLength);
    if (!out.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(args[2], out.errorString()));

    // The runner must accept what was built.
    const TestFile::LoadResult check = TestFile::load(args[2]);
    // The output is already in place by now, so a refusal gives exit status 1 but does not remove
    // it.
    if (!check.content)
        return fail(QStringLiteral("the runner would refuse %1: %2").arg(args[2], check.problems.front().message));
    std::printf("%s: %d questions\n", qPrintable(args[2]), int(check.content->questions.size()));
    return 0;
}
