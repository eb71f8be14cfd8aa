// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "digest.h"
#include "fakefilesystem.h"
#include "questiontexts.h"
#include "recordjournal.h"
#include "testrecord.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A header and three questions; the second one's text as given.
QByteArray testBytes(const QString& second = QStringLiteral("Question 2"))
{
    QByteArray bytes;
    for (int k = 1; k <= 4; ++k) {
        TestRecord r;
        r.setField(1,
                   k == 1   ? QStringLiteral("Fractions")
                   : k == 3 ? second
                            : QStringLiteral("Question %1").arg(k - 1),
                   CodePage());
        r.setField(2, k == 1 ? QStringLiteral("20") : QString(), CodePage());
        for (int f = 3; f <= 9; f += 2)
            r.setField(f, QStringLiteral("Answer %1.%2").arg(k).arg(f), CodePage());
        r.setField(11, QString::number(k == 1 ? 1 : k - 1), CodePage());
        bytes += r.bytes();
    }
    return bytes;
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

// A question's texts for the item analysis, and whether the file is still the version the runs
// loaded: both from one reading of the file, as the runner reads it.
class tst_QuestionTexts : public QObject
{
    Q_OBJECT
private slots:
    void of_data();
    void of();
};

void tst_QuestionTexts::of_data()
{
    QTest::addColumn<QString>("since"); // what happened to the file since the runs loaded it
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("starts"); // how the text shown starts
    const QString question = QStringLiteral("Question: Question 2\nRight answer: Answer 3.3\n");
    QTest::newRow("nothing") << "" << true << question;
    // The runs' digest is of the records loaded; the bytes after them are no part of the test.
    QTest::newRow("a partial record at the end, as then") << "tail" << true << question;
    QTest::newRow("edited") << "edited" << true
                            << "The test file has been changed since these runs: this is record 3 as it is now.";
    QTest::newRow("a save interrupted") << "note" << false
                                        << "The test file %1 cannot be read: the editor stopped while it saved "
                                           "record 2 of this file";
    QTest::newRow("unreadable") << "fault" << false
                                << "The test file %1 cannot be read: the file cannot be opened: Permission denied";
}

void tst_QuestionTexts::of()
{
    QFETCH(QString, since);
    QFETCH(bool, found);
    QFETCH(QString, starts);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("test.txt"));
    const QByteArray loaded = testBytes();
    const QString digest = Results::Digest::of(loaded);
    QVERIFY(write(path, since == u"edited" ? testBytes(QStringLiteral("Question 2, put better"))
                        : since == u"tail" ? loaded + "12345"
                                           : loaded));
    FakeFileSystem files;
    if (since == u"note") {
        RecordJournal::Entry entry;
        entry.offset = TestRecord::RecordLength;
        entry.oldLength = loaded.size();
        entry.oldBytes = loaded.mid(TestRecord::RecordLength, TestRecord::RecordLength);
        QFile note(RecordJournal::pathFor(path));
        QVERIFY(note.open(QIODevice::WriteOnly) && note.write(RecordJournal::encode(entry)) > 0);
    } else if (since == u"fault") {
        files.failNext(FileCall::OpenToRead, EACCES);
    }
    const QuestionTexts::Shown shown = QuestionTexts::of(files, path, digest, 3, CodePage());
    QCOMPARE(shown.found, found);
    const QString expected = starts.contains(u"%1") ? starts.arg(path) : starts;
    QVERIFY2(shown.text.startsWith(expected), qPrintable(shown.text));
    QCOMPARE(files.calls(FileCall::OpenToRead) >= 1, true);
}

QTEST_GUILESS_MAIN(tst_QuestionTexts)
#include "tst_questiontexts.moc"
