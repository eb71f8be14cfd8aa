// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testrecord.h"

#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

class tst_TestRecord : public QObject
{
    Q_OBJECT
private slots:
    void layout();
    void setAndGet_data();
    void setAndGet();
    void codePage1252();
    void bytesInTheirCodePage();
    void loneLeadByteEndsItsField_data();
    void loneLeadByteEndsItsField();
    void readWriteRecords();
    void compareOverPaddedFields();
};

void tst_TestRecord::layout()
{
    const int offsets[] = {0, 256, 276, 532, 552, 808, 828, 1084, 1104, 1360, 1380};
    for (int f = 1; f <= 11; ++f)
        QCOMPARE(TestRecord::fieldOffset(f), offsets[f - 1]);
    QCOMPARE(TestRecord::fieldWidth(11), 2);
    QCOMPARE(TestRecord::recordsIn(4146), 3);
    QCOMPARE(TestRecord::recordsIn(1382), 1);
    QCOMPARE(TestRecord::recordsIn(1381), 0);
    QCOMPARE(TestRecord().bytes(), QByteArray(1382, ' '));
}

void tst_TestRecord::setAndGet_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("stored"); // the field's bytes without the padding
    QTest::addColumn<QString>("readBack");

    QTest::newRow("spaces around kept, read back bare") << 1 << "  Algebra  " << QByteArray("  Algebra") << "Algebra";
    QTest::newRow("300 characters keep 256") << 1 << QString(300, u'x') << QByteArray(256, 'x') << QString(256, u'x');
    QTest::newRow("sound name cut at 20")
        << 2 << "abcdefghijklmnopqrstuvwxyz.wav" << QByteArray("abcdefghijklmnopqrst") << "abcdefghijklmnopqrst";
    QTest::newRow("question number 123 keeps 12") << 11 << "123" << QByteArray("12") << "12";
    QTest::newRow("tab and zero byte are text")
        << 3 << QString::fromLatin1("\tx\0", 3) << QByteArray("\tx\0", 3) << QString::fromLatin1("\tx\0", 3);
    QTest::newRow("empty") << 9 << "" << QByteArray() << "";
}

void tst_TestRecord::setAndGet()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QByteArray, stored);
    QFETCH(QString, readBack);

    TestRecord r;
    QVERIFY(r.setField(field, text, CodePage()).isEmpty());
    const QByteArray raw = r.rawField(field).toByteArray();
    QCOMPARE(raw.size(), TestRecord::fieldWidth(field));
    QCOMPARE(raw.left(stored.size()), stored);
    QCOMPARE(raw.mid(stored.size()), QByteArray(raw.size() - stored.size(), ' '));
    QCOMPARE(r.field(field, CodePage()), readBack);
    // the neighbours stay blank
    for (int other = 1; other <= 11; ++other) {
        if (other != field)
            QCOMPARE(r.field(other, CodePage()), QString());
    }
}

void tst_TestRecord::codePage1252()
{
    const CodePage western;
    TestRecord r;
    const QStringList lost =
        r.setField(1, QStringLiteral("Caf\u00e9 \u20ac5 \u201cquoted\u201d \u4e2d \U0001F600 \u4e2d"), western);
    QCOMPARE(lost, (QStringList{QStringLiteral("\u4e2d"), QStringLiteral("\U0001F600")}));
    const QByteArray raw = r.rawField(1).toByteArray().trimmed();
    QCOMPARE(raw, QByteArray("Caf\xe9 \x80"
                             "5 \x93quoted\x94 ? ? ?"));
    QCOMPARE(r.field(1, western), QStringLiteral("Caf\u00e9 \u20ac5 \u201cquoted\u201d ? ? ?"));

    // every byte reads back as itself, the five that 1252 leaves unassigned too
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    QCOMPARE(western.encode(western.decode(all)), all);
    QCOMPARE(western.decode("\x81\x8d\x8f\x90\x9d"), QStringLiteral("\u0081\u008d\u008f\u0090\u009d"));
}

// The record holds bytes: the same text in two code pages is two different records, and each
// reads back only through its own code page.
void tst_TestRecord::bytesInTheirCodePage()
{
    const CodePage cyrillic = *CodePage::fromNumber(1251);
    const CodePage greek = *CodePage::fromNumber(1253);
    TestRecord a, b;
    QVERIFY(a.setField(1, QStringLiteral("\u0416"), cyrillic).isEmpty()); // Zhe
    QCOMPARE(a.rawField(1).first(1), QByteArrayView("\xc6"));
    QCOMPARE(a.field(1, cyrillic), QStringLiteral("\u0416"));
    QCOMPARE(a.field(1, greek), QStringLiteral("\u0396")); // the same byte is Zeta in Greek
    QCOMPARE(b.setField(1, QStringLiteral("\u0416"), greek), QStringList{QStringLiteral("\u0416")});
    QCOMPARE(b.field(1, greek), QStringLiteral("?"));
    QVERIFY(a != b);
}

void tst_TestRecord::loneLeadByteEndsItsField_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("lead"); // a lead byte that takes 'A' as its trail
    QTest::addColumn<int>("field");
    const std::pair<int, int> leads[] = {{932, 0x83}, {936, 0x81}, {949, 0x81}, {950, 0xA4}};
    for (const auto& [number, lead] : leads) {
        for (int field : {1, 2, 9, 10}) {
            QTest::addRow("%d field %d before field %d", number, field, field + 1) << number << lead << field;
        }
        QTest::addRow("%d field 11 at the end of the record", number) << number << lead << 11;
    }
}

// A field full to its last byte with a lead byte: that byte is no character in the field, and the
// byte after it, the next field's first or the one after the record, is not its trail.
void tst_TestRecord::loneLeadByteEndsItsField()
{
    QFETCH(int, number);
    QFETCH(int, lead);
    QFETCH(int, field);
    const CodePage cp = *CodePage::fromNumber(number);
    auto alone = [&](QByteArrayView bytes) {
        QStringDecoder decoder(cp.converterName(), QStringDecoder::Flag::Stateless);
        return QString(decoder.decode(bytes));
    };
    const QString paired = alone(QByteArray(1, char(lead)) + 'A');
    QCOMPARE(paired.size(), 1); // what a reading across the field's end would make of it

    QByteArray bytes(TestRecord::RecordLength + 1, 'A'); // the record, and a byte after it
    bytes[TestRecord::fieldOffset(field) + TestRecord::fieldWidth(field) - 1] = char(lead);
    TestRecord r;
    QVERIFY(r.setBytes(bytes.first(TestRecord::RecordLength)));
    // The lone byte reads as the library's stand-in for a broken byte within a text, not as nothing.
    const QString standIn = alone(QByteArray(1, char(lead)) + ' ').chopped(1);
    QCOMPARE(standIn.size(), 1);
    const QString own = alone(r.rawField(field).chopped(1)) + standIn;
    QVERIFY(!own.contains(paired));
    QCOMPARE(r.field(field, cp), own);
    QCOMPARE(TestRecord::fieldOf(bytes.constData(), field, cp), own);
    if (field < TestRecord::FieldCount) {
        const QString next = alone(r.rawField(field + 1));
        QVERIFY(next.startsWith(u'A'));
        QCOMPARE(r.field(field + 1, cp), next);
        QCOMPARE(TestRecord::fieldOf(bytes.constData(), field + 1, cp), next);
    }
}

void tst_TestRecord::readWriteRecords()
{
    QTemporaryDir dir;
    QFile file(dir.filePath("t.txt"));
    QVERIFY(file.open(QIODevice::ReadWrite));
    TestRecord a, b;
    a.setField(1, QStringLiteral("first"), CodePage());
    b.setField(1, QStringLiteral("third"), CodePage());
    QVERIFY(a.write(file, 1));
    QVERIFY(b.write(file, 3)); // past the end: the file grows
    QCOMPARE(file.size(), 3 * 1382);

    TestRecord got;
    QVERIFY(got.read(file, 3));
    QCOMPARE(got.field(1, CodePage()), QStringLiteral("third"));
    QVERIFY(got.read(file, 1));
    QCOMPARE(got, a);
    QVERIFY(!got.read(file, 4)); // beyond the last record
    QVERIFY(!got.read(file, 0));
    QCOMPARE(got, a); // a failed read leaves the record as it was

    file.resize(3 * 1382 - 1); // a partial last record cannot be read
    QVERIFY(!got.read(file, 3));
}

void tst_TestRecord::compareOverPaddedFields()
{
    TestRecord a, b;
    a.setField(1, QStringLiteral("x"), CodePage());
    b.setField(1, QStringLiteral(" x"), CodePage());
    QCOMPARE(a.field(1, CodePage()), b.field(1, CodePage()));
    QVERIFY(a != b); // leading spaces are stored, so the records differ
    b.setField(1, QStringLiteral("x  "), CodePage());
    QVERIFY(a == b); // trailing spaces are padding
}

QTEST_APPLESS_MAIN(tst_TestRecord)
#include "tst_testrecord.moc"
