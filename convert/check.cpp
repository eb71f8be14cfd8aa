// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check.h"

#include "answercheck.h"
#include "dump.h"
#include "filesystem.h"
#include "numbers.h"
#include "recordreader.h"
#include "soundname.h"
#include "testfile.h"
#include "testrecord.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace Check {

namespace {

// Checks a test file by loading it with every problem reported, and gathers warnings about content
// that need not stop the load. run opens one reader and hands it to the load, whose callback
// passes the bytes read, record by record, to a Scanner. The Scanner keeps its warnings to itself
// until run appends them after the refusals. Whether the file is accepted rests on the load alone.
// describe turns one finding into a line of text.
class Scanner
{
public:
    Scanner(FileSystem& files, const CodePage& codePage, QStringList soundFolders)
        : m_files(files), m_codePage(codePage), m_soundFolders(std::move(soundFolders))
    {
    }

    const std::vector<Finding>& findings() const { return m_findings; }

    // Looks at the fields one by one first, then at what concerns the record as a whole: the font
    // size for record 1, the question and its answers for the others. k counts from 1.
    void scan(const TestRecord& r, qint64 k)
    {
        using F = TestRecord::Field;
        for (int f = 1; f <= TestRecord::FieldCount; ++f) {
            const int width = TestRecord::fieldWidth(f);
            // Set by decode when bytes do not fit the code page. The text is still used below, so
            // one field can give this warning and others too.
            bool broken = false;
            // What r.field gives, decoded once.
            const QString text = m_codePage.decode(stripSpaces(r.rawField(f)), &broken);
            if (broken)
                warn(k, f,
                     QCoreApplication::translate(
                         "Check", "holds bytes that are no character in code page %1; is the file in another "
                                  "code page?")
                         .arg(m_codePage.title()));
            // Both fields hold numbers. Without this skip, one that fills its width would be
            // reported as cut, and the 20-byte Font Size would be looked up as a sound file.
            if (f == F::RecordMark || (k == 1 && f == F::FontSize))
                continue;
            // A text that reaches the last byte most likely went on beyond it.
            if (r.rawField(f).back() != ' ')
                warn(k, f,
                     QCoreApplication::translate("Check", "fills all %1 bytes; the text was likely cut: '...%2'")
                         .arg(width)
                         .arg(text.right(20)));
            // With the header's Font Size skipped above, the 20-byte fields left are the sound
            // file names (fields 2, 4, 6, 8 and 10). An empty name means no sound and needs no
            // lookup.
            if (width == 20 && !text.isEmpty())
                sound(k, f, text);
        }
        if (k == 1) {
            const QString field2 = r.field(F::FontSize, m_codePage);
            const auto size = Numbers::toInt16(field2);
            // 10 and 60 pass; 72 gives the warning that the questions appear at 20 points. Text
            // that does not convert to a 16-bit number is passed over here.
            if (size && (*size < TestFile::MinFontSize || *size > TestFile::MaxFontSize))
                warn(1, 2,
                     QCoreApplication::translate("Check",
                                                 "%1 is outside %2 to %3; the runner shows the questions at %4 points")
                         .arg(field2)
                         .arg(TestFile::MinFontSize)
                         .arg(TestFile::MaxFontSize)
                         .arg(TestFile::DefaultFontSize));
            return;
        }
        // The question goes in with its four answers, the correct one first. A finding with sameAs
        // set names the other field by its caption; with 0 it is reported as empty.
        for (const AnswerCheck::Finding& f : AnswerCheck::findings(
                 r.field(F::Question, m_codePage), {r.field(F::Correct, m_codePage), r.field(F::Wrong1, m_codePage),
                                                    r.field(F::Wrong2, m_codePage), r.field(F::Wrong3, m_codePage)}))
            warn(k, f.field,
                 f.sameAs ? QCoreApplication::translate("Check", "the same as %1: '%2'")
                                .arg(TestFile::fieldName(k, f.sameAs), f.text)
                          : QCoreApplication::translate("Check", "empty"));
    }

private:
    // The false marks a warning, so nothing the Scanner finds counts as a refusal.
    void warn(qint64 k, int f, const QString& text) { m_findings.push_back({false, k, f, text}); }

    // Gives at most one warning per name, in this order: not a file name at all, found but too
    // short to play, not found.
    void sound(qint64 k, int f, const QString& name)
    {
        if (!SoundName::isFileName(name)) {
            // Quoted, so that the line shows where the NUL is and holds none itself.
            warn(k, f,
                 QCoreApplication::translate("Check", "%1 holds a NUL byte, so it names no file; the editor removes "
                                                      "the name when it saves the record")
                     .arg(Dump::quoted(name)));
            return;
        }
        // Any file found ends the search, playable or not; only one that is not playable gets a
        // warning.
        if (const auto found = SoundName::find(m_files, name, m_soundFolders)) {
            if (!found->playable())
                warn(k, f,
                     QCoreApplication::translate(
                         "Check", "'%1' (%2) is %3 bytes long, too short for a sound; the editor removes "
                                  "the name when it saves the record")
                         .arg(name, found->path, QString::number(found->size)));
            return;
        }
        // The list of folders plays no part for an absolute path, so the message names them only
        // for a relative one.
        const QString where =
            QFileInfo(SoundName::localPath(name)).isAbsolute()
                ? QCoreApplication::translate("Check", "does not exist")
                : QCoreApplication::translate("Check", "is in none of the folders the runner looks in: %1")
                      .arg(m_soundFolders.join(QStringLiteral(", ")));
        warn(k, f,
             QCoreApplication::translate("Check", "'%1' %2; the editor removes the name when it saves the record")
                 .arg(name, where));
    }

    // Held by reference: the file system must outlive the Scanner. The code page and the folders
    // are its own copies.
    FileSystem& m_files;
    CodePage m_codePage;
    QStringList m_soundFolders;
    std::vector<Finding> m_findings;
};

} // namespace

// The findings come in a fixed order: the load's problems, then the note on a partial last record,
// then the Scanner's warnings, although those were gathered during the load.
Report run(FileSystem& files, const QString& path, const CodePage& codePage, const QString& programFolder,
           const QString& startFolder)
{
    Report report;
    // Opened as the runner's load opens it, so that what stops the load stops the check, in its words.
    RecordReader reader(files, path, RecordReader::Note::Show);
    if (!reader.isOpen()) {
        // Tells a file that could not be opened from one that was opened and refused; the check
        // command gives a different exit code for each. accepted stays false in both cases.
        report.opened = false;
        report.findings.push_back({true, 0, 0, reader.openProblem()});
        return report;
    }
    if (!reader.noteStanding().isEmpty()) {
        report.findings.push_back({true, 0, 0, reader.noteStanding()});
        return report;
    }
    // The records the load reads are looked at as they are read, once, and no more of them.
    Scanner scanner(files, codePage, SoundName::folders(path, programFolder, startFolder));
    const TestFile::LoadResult load =
        TestFile::load(reader, codePage, TestFile::Problems::All, [&](QByteArrayView bytes) {
            TestRecord r;
            // Only whole records are scanned: 3000 bytes give k = 1 and 2, as a third record would
            // need 4146. Each slice has exactly RecordLength bytes, so setBytes takes it and r can
            // be used again.
            for (qint64 k = 1; k * TestRecord::RecordLength <= bytes.size(); ++k) {
                r.setBytes(bytes.sliced(TestRecord::offsetOf(k), TestRecord::RecordLength));
                scanner.scan(r, k);
            }
        });
    report.accepted = load.content.has_value();
    // Without content there is no count to give, and questions stays 0.
    if (load.content)
        report.questions = load.content->questions.size();
    for (const TestFile::Problem& p : load.problems)
        report.findings.push_back({true, p.record, p.field, p.message});

    // A warning and no refusal, since the load ignores a partial record at the end. It is left out
    // for a file that is too large.
    if (reader.trailingBytes() && !reader.tooLarge())
        report.findings.push_back({false, 0, 0, reader.notWhole()});
    report.findings.insert(report.findings.end(), scanner.findings().begin(), scanner.findings().end());
    return report;
}

// The place is as exact as the finding allows: none for record 0, the record alone for field 0,
// else the record and the field's caption, as in "warning: record 3, " and so on.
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
