#include "check.h"

#include "answercheck.h"
#include "localfile.h"
#include "numbers.h"
#include "soundname.h"
#include "testfile.h"
#include "testrecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Check {

namespace {

class Scanner
{
public:
    Scanner(const QString& path, const CodePage& codePage, const QString& currentFolder, Report& report)
        : m_codePage(codePage), m_testFolder(QFileInfo(path).absolutePath()),
          m_currentFolder(QDir(currentFolder).absolutePath()), m_report(report)
    {
    }

    void scan(const TestRecord& r, qint64 k)
    {
        for (int f = 1; f <= TestRecord::FieldCount; ++f) {
            const int width = TestRecord::fieldWidth(f);
            bool broken = false;
            // What r.field gives, decoded once.
            const QString text = m_codePage.decode(stripSpaces(r.rawField(f)), &broken);
            if (broken)
                warn(k, f,
                     QCoreApplication::translate(
                         "Check", "holds bytes that are no character in code page %1; is the file in another "
                                  "code page?")
                         .arg(m_codePage.title()));
            if (f == 11 || (k == 1 && f == 2))
                continue;
            // A text that reaches the last byte most likely went on beyond it.
            if (r.rawField(f).back() != ' ')
                warn(k, f,
                     QCoreApplication::translate("Check", "fills all %1 bytes; the text was likely cut: '...%2'")
                         .arg(width)
                         .arg(text.right(20)));
            if (width == 20 && !text.isEmpty())
                sound(k, f, text);
        }
        if (k == 1) {
            const auto size = Numbers::toInt16(r.field(2, m_codePage));
            if (size && (*size < TestFile::MinFontSize || *size > TestFile::MaxFontSize))
                warn(1, 2,
                     QCoreApplication::translate("Check",
                                                 "%1 is outside %2 to %3; the runner shows the questions at %4 points")
                         .arg(r.field(2, m_codePage))
                         .arg(TestFile::MinFontSize)
                         .arg(TestFile::MaxFontSize)
                         .arg(TestFile::DefaultFontSize));
            return;
        }
        for (const AnswerCheck::Finding& f :
             AnswerCheck::findings(r.field(1, m_codePage), {r.field(3, m_codePage), r.field(5, m_codePage),
                                                            r.field(7, m_codePage), r.field(9, m_codePage)}))
            warn(k, f.field,
                 f.sameAs ? QCoreApplication::translate("Check", "the same as %1: '%2'")
                                .arg(TestFile::fieldName(k, f.sameAs), f.text)
                          : QCoreApplication::translate("Check", "empty"));
    }

private:
    void warn(qint64 k, int f, const QString& text) { m_report.findings.push_back({false, k, f, text}); }

    void sound(qint64 k, int f, const QString& name)
    {
        const QString local = SoundName::localPath(name);
        QStringList places;
        if (QFileInfo(local).isAbsolute()) {
            places.append(local);
        } else {
            places.append(QDir(m_testFolder).filePath(local));
            if (m_currentFolder != m_testFolder)
                places.append(QDir(m_currentFolder).filePath(local));
        }
        for (const QString& place : places) {
            const QFileInfo info(place);
            if (!info.isFile())
                continue;
            if (info.size() <= SoundName::HeaderBytes)
                warn(k, f,
                     QCoreApplication::translate(
                         "Check", "'%1' (%2) is %3 bytes long, too short for a sound; the editor removes "
                                  "the name when it saves the record")
                         .arg(name, place, QString::number(info.size())));
            return;
        }
        QString where;
        if (QFileInfo(local).isAbsolute())
            where = QCoreApplication::translate("Check", "does not exist");
        else if (places.size() == 1)
            where = QCoreApplication::translate("Check",
                                                "is neither in the test file's folder nor in the current folder (%1)")
                        .arg(m_testFolder);
        else
            where = QCoreApplication::translate(
                        "Check", "is neither in the test file's folder (%1) nor in the current folder (%2)")
                        .arg(m_testFolder, m_currentFolder);
        warn(k, f,
             QCoreApplication::translate("Check", "'%1' %2; the editor removes the name when it saves the record")
                 .arg(name, where));
    }

    CodePage m_codePage;
    QString m_testFolder;
    QString m_currentFolder;
    Report& m_report;
};

} // namespace

Report run(const QString& path, const CodePage& codePage, const QString& currentFolder)
{
    Report report;
    const TestFile::LoadResult load = TestFile::load(path, codePage, TestFile::Problems::All);
    report.accepted = load.content.has_value();
    if (load.content)
        report.questions = load.content->questions.size();
    for (const TestFile::Problem& p : load.problems)
        report.findings.push_back({true, p.record, p.field, p.message});

    QFile file;
    if (!LocalFile::openRegular(file, path))
        return report;
    const qint64 length = file.size();
    const qint64 records = TestRecord::recordsIn(length);
    if (const qint64 rest = length - records * TestRecord::RecordLength)
        report.findings.push_back(
            {false, 0, 0,
             QCoreApplication::translate(
                 "Check", "the file is %1 bytes long, not a whole number of %2-byte records; the last %3 "
                          "bytes are ignored")
                 .arg(length)
                 .arg(TestRecord::RecordLength)
                 .arg(rest)});
    Scanner scanner(path, codePage, currentFolder, report);
    TestRecord r;
    for (qint64 k = 1; k <= records && r.read(file, k); ++k)
        scanner.scan(r, k);
    return report;
}

QString describe(const Finding& f)
{
    QString where;
    if (f.record == 0)
        return (f.refusal ? QCoreApplication::translate("Check", "error: ")
                          : QCoreApplication::translate("Check", "warning: ")) +
               f.text;
    if (f.field == 0)
        where = QCoreApplication::translate("Check", "record %1").arg(f.record);
    else
        where = QCoreApplication::translate("Check", "record %1, %2")
                    .arg(f.record)
                    .arg(TestFile::fieldName(f.record, f.field));
    return (f.refusal ? QCoreApplication::translate("Check", "error: ")
                      : QCoreApplication::translate("Check", "warning: ")) +
           where + QStringLiteral(": ") + f.text;
}

} // namespace Check
