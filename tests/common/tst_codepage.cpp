// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "codepage.h"
#include "testrecord.h"

#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

// The code pages of test files: what is kept of the library's answers is the library's answer,
// characters that do not fit are never dropped without a word, and cuts fall between characters.
class tst_CodePage : public QObject
{
    Q_OBJECT
private slots:
    void everyCodePageConverts();
    void refusedNumbers();
    void decodingIsTheLibrarys_data();
    void decodingIsTheLibrarys();
    void encodingIsTheLibrarys_data();
    void encodingIsTheLibrarys();
    void encode_data();
    void encode();
    void cutAtCharacterBoundary_data();
    void cutAtCharacterBoundary();
    void blanksAreOnlyBlankBytes_data();
    void blanksAreOnlyBlankBytes();
    void noTrailByteIsABlank_data();
    void noTrailByteIsABlank();
};

namespace {

CodePage page(int number)
{
    const auto cp = CodePage::fromNumber(number);
    if (!cp)
        qFatal("no code page %d", number);
    return *cp;
}

// As the library reads bytes, except that a lead byte ending them reads as the stand-in the
// library gives it within a text, where the library itself would drop it without a trace.
QString libraryDecode(const CodePage& cp, QByteArrayView bytes)
{
    QStringDecoder decoder(cp.converterName(), QStringDecoder::Flag::Stateless);
    if (!cp.isDoubleByte())
        return decoder.decode(bytes);
    QString text = decoder.decode(bytes.toByteArray() + ' ');
    text.chop(1);
    return text;
}

void codePageRows()
{
    QTest::addColumn<int>("number");
    for (int n : CodePage::supportedNumbers())
        QTest::newRow(qPrintable(QString::number(n))) << n;
}

} // namespace

void tst_CodePage::everyCodePageConverts()
{
    const QList<int> numbers = {874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258, 932, 936, 949, 950};
    QCOMPARE(CodePage::supportedNumbers(), numbers);
    QCOMPARE(CodePage::supportedList(), QStringLiteral("874, 1250 to 1258, 932, 936, 949, 950"));
    for (int n : numbers) {
        const CodePage cp = page(n);
        QCOMPARE(cp.number(), n);
        // A Qt without the Unicode library's converters would read every test as nothing.
        QVERIFY2(cp.isAvailable(), cp.converterName());
        QCOMPARE(cp.isDoubleByte(), n < 1000 && n != 874);
        QCOMPARE(cp.isRightToLeft(), n == 1255 || n == 1256);
    }
    QCOMPARE(CodePage().number(), 1252);
    QCOMPARE(page(1251).title(), QStringLiteral("1251 (Cyrillic)"));
    QCOMPARE(page(932).title(), QStringLiteral("932 (Japanese)"));
}

void tst_CodePage::refusedNumbers()
{
    for (int n : {0, 437, 850, 1249, 1259, 65001, 20127, -1252})
        QVERIFY2(!CodePage::fromNumber(n), qPrintable(QString::number(n)));
}

void tst_CodePage::decodingIsTheLibrarys_data()
{
    codePageRows();
}

// Every byte, every lead byte with every trail byte, and random runs of bytes read exactly as a
// fresh decoder of the library reads them, substitutes for broken bytes included.
void tst_CodePage::decodingIsTheLibrarys()
{
    QFETCH(int, number);
    const CodePage cp = page(number);
    for (int b = 0; b < 256; ++b) {
        const char byte = char(b);
        QCOMPARE(cp.decode(QByteArrayView(&byte, 1)), libraryDecode(cp, QByteArrayView(&byte, 1)));
    }
    if (cp.isDoubleByte()) {
        for (int lead = 0x80; lead < 256; ++lead) {
            for (int trail = 0; trail < 256; ++trail) {
                const char pair[2] = {char(lead), char(trail)};
                const QString got = cp.decode(QByteArrayView(pair, 2));
                const QString want = libraryDecode(cp, QByteArrayView(pair, 2));
                if (got != want)
                    QFAIL(qPrintable(QStringLiteral("%1 %2").arg(lead, 2, 16).arg(trail, 2, 16)));
            }
        }
    }
    QRandomGenerator random(number);
    for (int i = 0; i < 3000; ++i) {
        QByteArray bytes(1 + random.bounded(16), Qt::Uninitialized);
        for (char& b : bytes)
            b = char(random.bounded(i % 2 ? 0x80 : 0, 256));
        QCOMPARE(cp.decode(bytes), libraryDecode(cp, bytes));
    }
}

void tst_CodePage::encodingIsTheLibrarys_data()
{
    codePageRows();
}

// Every character the code page reads comes back as the library's bytes for it, when those read
// back as the character; one that the library cannot write or writes as another is lost.
void tst_CodePage::encodingIsTheLibrarys()
{
    QFETCH(int, number);
    const CodePage cp = page(number);
    QList<QByteArray> sequences;
    for (int b = 0; b < 256; ++b)
        sequences.append(QByteArray(1, char(b)));
    if (cp.isDoubleByte())
        for (int lead = 0x80; lead < 256; ++lead)
            for (int trail = 0x40; trail < 256; ++trail)
                sequences.append(QByteArray(1, char(lead)) + char(trail));
    int held = 0;
    for (const QByteArray& bytes : sequences) {
        QStringDecoder decoder(cp.converterName(), QStringDecoder::Flag::Stateless);
        const QString c = decoder.decode(bytes);
        if (decoder.hasError() || c.size() != 1)
            continue;
        QStringEncoder encoder(cp.converterName(), QStringEncoder::Flag::Stateless);
        const QByteArray library = encoder.encode(c);
        const bool roundTrip = !encoder.hasError() && libraryDecode(cp, library) == c;
        QStringList lost;
        const QByteArray ours = cp.encode(c, -1, &lost);
        if (roundTrip) {
            ++held;
            if (ours != library || !lost.isEmpty())
                QFAIL(qPrintable(QStringLiteral("U+%1").arg(c.front().unicode(), 4, 16)));
        } else if (ours != "?" || lost != QStringList{c}) {
            QFAIL(qPrintable(QStringLiteral("U+%1 should be lost").arg(c.front().unicode(), 4, 16)));
        }
    }
    QVERIFY(held >= (cp.isDoubleByte() ? 7000 : 200));
}

void tst_CodePage::encode_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes"); // as Python's codecs write the text, '?' for the lost
    QTest::addColumn<QStringList>("lost");

    // clang-format off
    QTest::newRow("1252 Western") << 1252 << u"Café €5 “quoted”"_qs << QByteArray::fromHex("436166e9208035209371756f74656494") << QStringList();
    QTest::newRow("1252 loses Han and an emoji, one ? each") << 1252 << u"中 \U0001F600 中"_qs << QByteArray("? ? ?") << QStringList{u"中"_qs, u"\U0001F600"_qs};
    QTest::newRow("1252 takes e and a combining acute as é") << 1252 << u"e\u0301"_qs << QByteArray("\xe9") << QStringList();
    QTest::newRow("1252 loses a mark it has no letter for") << 1252 << u"e\u030c"_qs << QByteArray("e?") << QStringList{u"\u030c"_qs};
    QTest::newRow("1250 Central European") << 1250 << u"Żółć"_qs << QByteArray::fromHex("aff3b3e6") << QStringList();
    QTest::newRow("1251 Cyrillic") << 1251 << u"Привет, мир"_qs << QByteArray::fromHex("cff0e8e2e5f22c20ece8f0") << QStringList();
    QTest::newRow("1251 loses é") << 1251 << u"Cafué"_qs << QByteArray("Cafu?") << QStringList{u"é"_qs};
    QTest::newRow("1253 Greek") << 1253 << u"Καλημέρα"_qs << QByteArray::fromHex("cae1ebe7ecddf1e1") << QStringList();
    QTest::newRow("1254 Turkish") << 1254 << u"Ağaç şişe"_qs << QByteArray::fromHex("41f061e720fe69fe65") << QStringList();
    QTest::newRow("1255 Hebrew with points") << 1255 << u"שָׁלוֹם"_qs << QByteArray::fromHex("f9c8d1ece5c9ed") << QStringList();
    QTest::newRow("1256 Arabic") << 1256 << u"ما هي؟"_qs << QByteArray::fromHex("e3c720e5edbf") << QStringList();
    QTest::newRow("1257 Baltic") << 1257 << u"Ąžuolas"_qs << QByteArray::fromHex("c0fe756f6c6173") << QStringList();
    // Typed text is composed; 1258 writes a vowel with its tone mark after it.
    QTest::newRow("1258 Vietnamese as composed text") << 1258 << u"Tiếng Việt"_qs << QByteArray::fromHex("5469eaec6e67205669eaf274") << QStringList();
    QTest::newRow("874 Thai") << 874 << u"ภาษาไทย"_qs << QByteArray::fromHex("c0d2c9d2e4b7c2") << QStringList();
    QTest::newRow("932 Japanese") << 932 << u"表示ソフト"_qs << QByteArray::fromHex("955c8ea6835c83748367") << QStringList();
    QTest::newRow("932 loses the yen sign, not as a backslash") << 932 << u"100¥"_qs << QByteArray("100?") << QStringList{u"¥"_qs};
    QTest::newRow("936 Simplified Chinese") << 936 << u"中文简体"_qs << QByteArray::fromHex("d6d0cec4bcf2cce5") << QStringList();
    QTest::newRow("949 Korean, unified Hangul") << 949 << u"똠방각하"_qs << QByteArray::fromHex("8c63b9e6b0a2c7cf") << QStringList();
    QTest::newRow("949 loses Thai") << 949 << u"서울 ก"_qs << QByteArray::fromHex("bcadbfef203f") << QStringList{u"ก"_qs};
    QTest::newRow("950 Traditional Chinese") << 950 << u"中文繁體"_qs << QByteArray::fromHex("a4a4a4e5c163c5e9") << QStringList();
    // A cluster held in no form whole (where Python's codecs give '?' for each character as written):
    // each character keeps a form the code page has for it, and a letter the marks it can take;
    // only a character with no such form is lost.
    QTest::newRow("1252 Greek question mark is ';' before a mark it lacks") << 1252 << u"\u037e\u0342"_qs << QByteArray(";?") << QStringList{u"\u0342"_qs};
    QTest::newRow("1252 é keeps its accent before a mark it lacks") << 1252 << u"e\u0301\u0342"_qs << QByteArray("\xe9?") << QStringList{u"\u0342"_qs};
    QTest::newRow("1258 ć before a dot above") << 1258 << u"\u0107\u0307"_qs << QByteArray("c\xec?") << QStringList{u"\u0307"_qs};
    QTest::newRow("1258 Ǘ before an acute below") << 1258 << u"\u01d7\u0317"_qs << QByteArray("\xdc\xec?") << QStringList{u"\u0317"_qs};
    QTest::newRow("1258 ǽ before a Hebrew accent") << 1258 << u"\u01fd\u0597"_qs << QByteArray("\xe6\xec?") << QStringList{u"\u0597"_qs};
    QTest::newRow("1258 acute tone mark after a replacement character") << 1258 << u"\ufffd\u0341"_qs << QByteArray("?\xec") << QStringList{u"\ufffd"_qs};
    QTest::newRow("1258 dialytika tonos before a meteg") << 1258 << u"\u0385\u05bd"_qs << QByteArray("\xa8\xec?") << QStringList{u"\u05bd"_qs};
    QTest::newRow("949 Hangul written as jamo, before a mark it lacks") << 949 << u"\u1100\u1161\u0342"_qs << QByteArray::fromHex("b0a13f") << QStringList{u"\u0342"_qs};
    QTest::newRow("1250 ano teleia is a middle dot before a Syriac mark") << 1250 << u"\u0387\u0748"_qs << QByteArray("\xb7?") << QStringList{u"\u0748"_qs};
    // clang-format on
}

void tst_CodePage::encode()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lost);
    const CodePage cp = page(number);

    QStringList gotLost;
    QCOMPARE(cp.encode(text, -1, &gotLost), bytes);
    QCOMPARE(gotLost, lost);
    QCOMPARE(cp.unencodable(text), lost);
    QCOMPARE(cp.canEncode(text), lost.isEmpty());
    for (const QString& c : gotLost)
        QVERIFY2(!cp.canEncode(c), qPrintable(c)); // lost alone as well
    if (lost.isEmpty())
        QCOMPARE(cp.decode(bytes).normalized(QString::NormalizationForm_C),
                 text.normalized(QString::NormalizationForm_C));
}

void tst_CodePage::cutAtCharacterBoundary_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("stored"); // the field's bytes before the padding, as Python writes them

    const QString x255 = QString(255, u'x');
    // clang-format off
    QTest::newRow("932 ten kanji fill 20 bytes") << 932 << 2 << u"表示表示表示表示表示"_qs << QByteArray::fromHex("955c8ea6955c8ea6955c8ea6955c8ea6955c8ea6");
    QTest::newRow("932 a letter and ten kanji: the tenth would end past byte 20") << 932 << 2 << u"a表示表示表示表示表示"_qs << QByteArray::fromHex("61955c8ea6955c8ea6955c8ea6955c8ea6955c");
    QTest::newRow("932 the last kanji would start on byte 20") << 932 << 2 << u"0123456789012345678ソ"_qs << QByteArray("0123456789012345678");
    QTest::newRow("932 19 letters then a kanji and a letter") << 932 << 2 << u"0123456789012345678表x"_qs << QByteArray("0123456789012345678");
    QTest::newRow("932 254 letters and a kanji fill 256") << 932 << 1 << QString(254, u'x') + u"表"_qs << QByteArray(254, 'x') + QByteArray::fromHex("955c");
    QTest::newRow("932 255 letters and a kanji") << 932 << 1 << x255 + u"表"_qs << QByteArray(255, 'x');
    QTest::newRow("932 255 letters and an ideographic space") << 932 << 1 << x255 + u"\u3000"_qs << QByteArray(255, 'x');
    QTest::newRow("932 half-width katakana are one byte each") << 932 << 2 << QString(21, u'ｱ') << QByteArray(20, '\xb1');
    QTest::newRow("932 question number: a kanji does not fit one byte") << 932 << 11 << u"1表"_qs << QByteArray("1");
    QTest::newRow("936 a letter and ten hanzi") << 936 << 2 << u"a中文中文中文中文中文"_qs << QByteArray::fromHex("61d6d0cec4d6d0cec4d6d0cec4d6d0cec4d6d0");
    QTest::newRow("949 a letter and ten syllables") << 949 << 2 << u"a똠방똠방똠방똠방똠방"_qs << QByteArray::fromHex("618c63b9e68c63b9e68c63b9e68c63b9e68c63");
    QTest::newRow("950 a letter and ten hanzi") << 950 << 2 << u"a功功功功功功功功功功"_qs << QByteArray::fromHex("61a55ca55ca55ca55ca55ca55ca55ca55ca55c");
    QTest::newRow("1251 one byte a character") << 1251 << 2 << u"Ж"_qs.repeated(21) << QByteArray(20, '\xc6');
    // clang-format on
}

void tst_CodePage::cutAtCharacterBoundary()
{
    QFETCH(int, number);
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QByteArray, stored);
    const CodePage cp = page(number);

    TestRecord r;
    QVERIFY(r.setField(field, text, cp).isEmpty()); // what is cut off is not lost
    const int width = TestRecord::fieldWidth(field);
    QCOMPARE(r.rawField(field).toByteArray(), stored + QByteArray(width - stored.size(), ' '));
    QVERIFY(text.startsWith(r.field(field, cp)));
    QCOMPARE(r.field(field, cp), cp.decode(stored));
}

void tst_CodePage::blanksAreOnlyBlankBytes_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");

    // Trail bytes that are ASCII: 0x5C is a backslash, 0x40 '@', 0x63 'c'.
    QTest::newRow("932 ends in 表 (0x95 0x5C)") << 932 << u"Q: 表"_qs;
    QTest::newRow("932 ends in ソ (0x83 0x5C)") << 932 << u"ソ"_qs;
    QTest::newRow("932 ideographic space at either end is text") << 932 << u"\u3000日本\u3000"_qs;
    QTest::newRow("949 ends in 똠 (0x8C 0x63)") << 949 << u"똠"_qs;
    QTest::newRow("949 ideographic space") << 949 << u"서울\u3000"_qs;
    QTest::newRow("950 ends in 功 (0xA5 0x5C)") << 950 << u"成功"_qs;
    QTest::newRow("936 ends in a hanzi") << 936 << u"中文"_qs;
}

void tst_CodePage::blanksAreOnlyBlankBytes()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    const CodePage cp = page(number);

    for (int field : {1, 2}) {
        TestRecord r;
        QVERIFY(r.setField(field, text, cp).isEmpty());
        QCOMPARE(r.field(field, cp), text);
        // Spaces typed around it go; the text itself stays whole.
        QVERIFY(r.setField(field, u"  "_qs + text + u"  "_qs, cp).isEmpty());
        QCOMPARE(r.field(field, cp), text);
    }
}

void tst_CodePage::noTrailByteIsABlank_data()
{
    QTest::addColumn<int>("number");
    for (int n : {932, 936, 949, 950})
        QTest::newRow(qPrintable(QString::number(n))) << n;
}

// Fields are stripped of 0x20 bytes without looking at characters: that is exact only because no
// lead byte takes 0x20 as its trail, which the library confirms here.
void tst_CodePage::noTrailByteIsABlank()
{
    QFETCH(int, number);
    const CodePage cp = page(number);
    for (int lead = 0x80; lead < 256; ++lead) {
        const char pair[2] = {char(lead), ' '};
        QStringDecoder decoder(cp.converterName(), QStringDecoder::Flag::Stateless);
        const QString s = decoder.decode(QByteArrayView(pair, 2));
        QVERIFY2(decoder.hasError() || s.size() == 2, qPrintable(QString::number(lead, 16)));
    }
}

QTEST_APPLESS_MAIN(tst_CodePage)
#include "tst_codepage.moc"
