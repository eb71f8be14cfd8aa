// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filesystem.h"
#include "questiontable.h"
#include "testfile.h"
#include "testfilebuilder.h"

#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <map>

// The loaded test keeps its question records as bytes and decodes a row when it is asked for: the
// texts must be exactly those the records give, field by field, in the test's code page.
class tst_QuestionTable : public QObject
{
    Q_OBJECT
private slots:
    void rowsReadAsTheirRecords_data();
    void rowsReadAsTheirRecords();
    void loneLeadByteEndsItsField_data();
    void loneLeadByteEndsItsField();

private:
    // Both tests write here under the tag of the current row, so tags must differ from each other
    // and be usable as file names.
    QTemporaryDir m_dir;
};

// Each row sets one field of the second question: 1 is the question, 2 its sound, and 3, 5, 7 and
// 9 the four answers. Only these numbers may be used, as the test looks the result up by them.
void tst_QuestionTable::rowsReadAsTheirRecords_data()
{
    QTest::addColumn<int>("codePage");
    QTest::addColumn<int>("field"); // of the second question's record
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Only blanks are stripped from a field, so a leading tab and a closing zero byte must both
    // survive.
    const QString zero = QStringLiteral("\tx") + QChar(0);
    QTest::newRow("blanks around") << 1252 << 1 << "  Algebra  "
                                   << "Algebra";
    QTest::newRow("tab and zero byte kept") << 1252 << 3 << zero << zero;
    QTest::newRow("accents") << 1252 << 5 << "café à la crème"
                             << "café à la crème";
    QTest::newRow("full field") << 1252 << 9 << QString(256, u'z') << QString(256, u'z');
    QTest::newRow("sound name") << 1252 << 2 << "  q01.wav"
                                << "q01.wav";
    QTest::newRow("empty answer") << 1252 << 7 << ""
                                  << "";
    QTest::newRow("Cyrillic") << 1251 << 1 << "Столица России?"
                              << "Столица России?";
    QTest::newRow("Hebrew") << 1255 << 5 << "שלום"
                            << "שלום";
    // Each of these characters takes two bytes in code page 932, so 128 of them fill the 256 bytes
    // of the field.
    QTest::newRow("kanji filling the field") << 932 << 3 << QString(128, u'漢') << QString(128, u'漢');
    // The text needs 400 bytes and the field holds 256, so 128 whole characters remain.
    QTest::newRow("kanji cut between characters") << 932 << 9 << QString(200, u'漢') << QString(128, u'漢');
    QTest::newRow("kanji sound name") << 932 << 2 << "音声.wav"
                                      << "音声.wav";
    QTest::newRow("Korean") << 949 << 7 << "서울"
                            << "서울";
}

// Checks the rows in two ways: every part against the record's own decoding of that field, and the
// changed field against the text given in the data. The first alone would miss a mistake that both
// decodings share.
void tst_QuestionTable::rowsReadAsTheirRecords()
{
    QFETCH(int, codePage);
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The result is dereferenced at once, so a row may name only a code page that fromNumber
    // knows.
    const CodePage cp = *CodePage::fromNumber(codePage);

    // Index 0 holds the header, so questions 1 to 3 sit at the indexes 1 to 3. The neighbours of
    // the changed question get sounds of their own, which would show a row read from the wrong
    // record.
    auto records = numberedTest(3);
    records[1].setField(2, QStringLiteral("first.wav"), cp);
    records[2].setField(field, text, cp);
    records[3].setField(2, QStringLiteral("last.wav"), cp);
    const QString path = m_dir.filePath(QTest::currentDataTag());
    QVERIFY(writeTestFile(path, records));

    const auto loaded = TestFile::load(systemFileSystem(), path, cp);
    QVERIFY(loaded.content);
    const QuestionTable& table = loaded.content->questions;
    QVERIFY(table.codePage() == cp);
    QCOMPARE(table.size(), 3);
    // The header is left out here, since fromRecords takes question records only; the table must
    // come out the same as the one loaded from disk.
    const QuestionTable built =
        QuestionTable::fromRecords(std::vector<TestRecord>(records.begin() + 1, records.end()), cp);
    QCOMPARE(built.size(), 3);

    for (int r = 0; r < table.size(); ++r) {
        // Rows count from 0 and the header comes first, so row 0 is records[1].
        const TestRecord& record = records[size_t(r) + 1];
        for (const QuestionTable* t : {&table, &built}) {
            const QuestionRow row = t->row(r);
            QCOMPARE(row.question, record.field(1, cp));
            QCOMPARE(row.answers[0], record.field(3, cp));
            QCOMPARE(row.answers[1], record.field(5, cp));
            QCOMPARE(row.answers[2], record.field(7, cp));
            QCOMPARE(row.answers[3], record.field(9, cp));
            QCOMPARE(row.sound, record.field(2, cp));
            QCOMPARE(t->sound(r), row.sound);
        }
    }
    const QuestionRow second = table.row(1);
    // Keyed by field number, so that the data row's field picks the part of the row to compare.
    const std::map<int, QString> parts = {{1, second.question},   {2, second.sound},      {3, second.answers[0]},
                                          {5, second.answers[1]}, {7, second.answers[2]}, {9, second.answers[3]}};
    QCOMPARE(parts.at(field), expected);
    QCOMPARE(table.row(0).sound, QStringLiteral("first.wav"));
    QCOMPARE(table.row(2).sound, QStringLiteral("last.wav"));
    // Field 9 of the last question was never set, so it still has the builder's text: the third
    // wrong answer of question 3.
    QCOMPARE(table.row(2).answers[3], QStringLiteral("Wrong 3.3"));
}

void tst_QuestionTable::loneLeadByteEndsItsField_data()
{
    QTest::addColumn<int>("codePage");
    QTest::addColumn<int>("lead"); // a lead byte that takes 'A' as its trail
    QTest::addColumn<int>("field");
    // Each pair is a double-byte code page and a byte that opens a two-byte character in it. The
    // test checks first that the byte and 'A' do make one character.
    const std::pair<int, int> leads[] = {{932, 0x83}, {936, 0x81}, {949, 0x81}, {950, 0xA4}};
    for (const auto& [number, lead] : leads) {
        QTest::addRow("%d question before its sound", number) << number << lead << 1;
        QTest::addRow("%d sound before the correct answer", number) << number << lead << 2;
        // Field 9 is the last one a row shows; the field after it is filled too, but appears in no
        // part of the row.
        QTest::addRow("%d third wrong answer before its sound", number) << number << lead << 9;
    }
}

// A loaded question whose field is full to its last byte with a lead byte, and whose next field
// begins with a byte that would be its trail: each part of the row reads as its own bytes alone.
void tst_QuestionTable::loneLeadByteEndsItsField()
{
    QFETCH(int, codePage);
    QFETCH(int, lead);
    QFETCH(int, field);
    const CodePage cp = *CodePage::fromNumber(codePage);
    // Stateless, so a lead byte left over at the end of one call cannot join the first byte of the
    // next.
    auto library = [&](QByteArrayView bytes) {
        QStringDecoder decoder(cp.converterName(), QStringDecoder::Flag::Stateless);
        return QString(decoder.decode(bytes));
    };
    // Without this the row would prove nothing: two fields run together only matter if the lead
    // byte really swallows the 'A'.
    QCOMPARE(library(QByteArray(1, char(lead)) + 'A').size(), 1);
    // A lone lead byte at a field's end reads as the library's stand-in within a text.
    const QString standIn = library(QByteArray(1, char(lead)) + ' ').chopped(1);
    auto alone = [&](QByteArrayView raw) {
        const QByteArrayView bytes = stripSpaces(raw);
        return bytes.endsWith(char(lead)) ? library(bytes.chopped(1)) + standIn : library(bytes);
    };

    auto records = numberedTest(2);
    // The next field must begin with 'A', the byte that would complete the character.
    records[1].setField(field + 1, QStringLiteral("Apple"), cp);
    QByteArray bytes = records[1].bytes().toByteArray();
    const int offset = TestRecord::fieldOffset(field);
    const int width = TestRecord::fieldWidth(field);
    // The field is filled as raw bytes, because setField takes text and no text ends in half a
    // character. The new bytes are exactly as many as the old, so every later field keeps its
    // offset.
    bytes.replace(offset, width, QByteArray(width - 1, 'x') + char(lead));
    QVERIFY(records[1].setBytes(bytes));
    const QString path = m_dir.filePath(QTest::currentDataTag());
    QVERIFY(writeTestFile(path, records));

    const auto loaded = TestFile::load(systemFileSystem(), path, cp);
    QVERIFY(loaded.content);
    const QuestionRow row = loaded.content->questions.row(0);
    const TestRecord& record = records[1];
    QCOMPARE(row.question, alone(record.rawField(1)));
    QCOMPARE(row.sound, alone(record.rawField(2)));
    QCOMPARE(row.answers[0], alone(record.rawField(3)));
    QCOMPARE(row.answers[3], alone(record.rawField(9)));
    const std::map<int, QString> parts = {{1, row.question}, {2, row.sound}, {9, row.answers[3]}};
    QVERIFY(parts.at(field).startsWith(QString(width - 1, u'x')));
    // Field 1 is followed by the sound and field 2 by the first answer, and either must keep its
    // 'A'. After field 9 there is no part of the row to look at.
    if (field < 9)
        QCOMPARE(field == 1 ? row.sound : row.answers[0], QStringLiteral("Apple"));
    QCOMPARE(loaded.content->questions.row(1).question, QStringLiteral("Question 2"));
}

QTEST_APPLESS_MAIN(tst_QuestionTable)
#include "tst_questiontable.moc"
