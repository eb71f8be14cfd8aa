// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "codepagefixture.h"
#include "editorfixture.h"
#include "plainview.h"

#include <QPlainTextEdit>

// The editor on tests of other code pages: what it shows is what was written, an edit of one field
// changes that field's bytes and no other byte, and a character the code page cannot hold is never
// stored as '?' without the teacher's word.
class tst_CodePageEdits : public QObject
{
    Q_OBJECT
private slots:
    void editOneField_data() { CodePageFixture::rows(); }
    void editOneField();
    void unstorableCharacters();
    void unstorableOnExit();
    void refusedSettingIsSaid();
    void unchangedFieldsKeepTheirBytes_data();
    void unchangedFieldsKeepTheirBytes();
};

namespace {

// A program folder whose installation settings name the code page.
std::unique_ptr<QTemporaryDir> programFolderFor(const QByteArray& setting)
{
    auto dir = std::make_unique<QTemporaryDir>();
    QFile ini(dir->filePath(QStringLiteral("quorrel.ini")));
    if (!ini.open(QIODevice::WriteOnly))
        qFatal("cannot write quorrel.ini");
    ini.write("[files]\r\ncodepage=" + setting + "\r\n");
    return dir;
}

// The fixture's test file in the editor's folder, with its sound files, so that the editor keeps
// their names: the names are the test's text, the files are named in this file system's encoding.
QString copyWithSounds(const CodePageFixture& f, const EditorFixture& e)
{
    const QString copy = e.path(f.name + QStringLiteral(".txt"));
    QFile::copy(f.path, copy);
    QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    for (const QString& sound : f.sounds) {
        QFile wav(e.path(sound));
        if (!wav.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(sound));
        wav.write(QByteArray(100, 'w'));
    }
    return copy;
}

} // namespace

void tst_CodePageEdits::editOneField()
{
    QFETCH(QString, fixture);
    const CodePageFixture f = CodePageFixture::load(fixture);
    const auto program = programFolderFor(QByteArray::number(f.number));
    EditorFixture e(program->path());
    e.acceptCode = true;
    const QString file = copyWithSounds(f, e);
    const QByteArray before = e.bytes(file);
    QCOMPARE(before, f.bytes());

    e.startWith(file);
    QCOMPARE(e.boxText(0), f.records[0][0]);
    QCOMPARE(e.boxText(2), f.records[0][2]);
    const bool rightToLeft = f.number == 1255 || f.number == 1256;
    QCOMPARE(e.box(0)->layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    for (int k = 2; k <= f.editRecord; ++k)
        e.click("NextRecord");
    QCOMPARE(e.window->store().curRecord(), f.editRecord);
    for (int box = 0; box < 10; ++box)
        QCOMPARE(e.boxText(box), f.records[f.editRecord - 1][box]);

    e.type(f.editField - 1, f.editText);
    QCOMPARE(e.boxText(f.editField - 1), f.editText);
    e.click("ExitButton");
    QCOMPARE(e.ends, 1);
    QVERIFY2(e.problems().isEmpty(), qPrintable(e.problems().join(u'\n')));

    QByteArray expected = before;
    const qint64 at = TestRecord::offsetOf(f.editRecord) + TestRecord::fieldOffset(f.editField);
    const int width = TestRecord::fieldWidth(f.editField);
    expected.replace(at, width, f.editBytes + QByteArray(width - f.editBytes.size(), ' '));
    const QByteArray after = e.bytes(file);
    QCOMPARE(after.size(), before.size());
    for (qsizetype i = 0; i < after.size(); ++i)
        if (after[i] != expected[i])
            QFAIL(qPrintable(QStringLiteral("byte %1 of record %2 changed")
                                 .arg(i % TestRecord::RecordLength)
                                 .arg(i / TestRecord::RecordLength + 1)));
}

// Typed characters that the code page lacks: one question as the record is left, and the box stays as
// typed until the teacher takes '?' for them.
void tst_CodePageEdits::unstorableCharacters()
{
    const CodePageFixture f = CodePageFixture::load(QStringLiteral("cyrillic"));
    const auto program = programFolderFor("1251");
    EditorFixture e(program->path());
    e.acceptCode = true;
    const QString file = copyWithSounds(f, e);
    e.startWith(file);
    e.click("NextRecord");
    QCOMPARE(e.window->store().curRecord(), 2);
    const QByteArray before = e.bytes(file);

    e.type(0, QStringLiteral("Ωмега и ж"));
    e.type(2, QStringLiteral("ϖ и Ω"));
    const size_t shown = e.fake.dialogs.shown().size();
    e.fake.dialogs.answerMessage(MsgAnswer::Cancel);
    e.click("NextRecord");
    QCOMPARE(e.fake.dialogs.shown().size(), shown + 1);
    const ShownDialog& asked = e.fake.dialogs.shown().back();
    QCOMPARE(asked.text, QStringLiteral("These characters cannot be stored in this test's code page: Ω ϖ\n\nThe "
                                        "test's code page is 1251 (Cyrillic). OK stores each of them as \"?\"; "
                                        "Cancel keeps the record as it is, so that you can change them."));
    QCOMPARE(asked.buttons, MsgButtons::OkCancel);
    QCOMPARE(asked.icon, MsgIcon::Exclamation);
    QCOMPARE(e.window->store().curRecord(), 2); // stayed
    QCOMPARE(e.boxText(0), QStringLiteral("Ωмега и ж"));
    QCOMPARE(e.boxText(2), QStringLiteral("ϖ и Ω"));
    QCOMPARE(e.bytes(file), before);

    // Changed so that the code page holds it all: no question.
    e.type(2, QStringLiteral("Омега"));
    e.fake.dialogs.answerMessage(MsgAnswer::Ok);
    e.click("PreviousRecord");
    QCOMPARE(e.fake.dialogs.shown().size(), shown + 2);
    QCOMPARE(e.fake.dialogs.shown().back().text.section(u'\n', 0, 0),
             QStringLiteral("These characters cannot be stored in this test's code page: Ω"));
    QCOMPARE(e.window->store().curRecord(), 1);
    const TestRecord saved = e.record(file, 2);
    QCOMPARE(saved.field(1, f.codePage()), QStringLiteral("?мега и ж"));
    QCOMPARE(saved.field(3, f.codePage()), QStringLiteral("Омега"));
    QVERIFY2(e.problems().isEmpty(), qPrintable(e.problems().join(u'\n')));
}

void tst_CodePageEdits::unstorableOnExit()
{
    const CodePageFixture f = CodePageFixture::load(QStringLiteral("japanese"));
    const auto program = programFolderFor("932");
    EditorFixture e(program->path());
    e.acceptCode = true;
    const QString file = copyWithSounds(f, e);
    e.startWith(file);
    const QByteArray before = e.bytes(file);
    e.type(0, QStringLiteral("日本語 – ä"));
    e.fake.dialogs.answerMessage(MsgAnswer::Cancel);
    e.click("ExitButton");
    QCOMPARE(e.ends, 0); // still open, the title as typed
    QCOMPARE(e.boxText(0), QStringLiteral("日本語 – ä"));
    QCOMPARE(e.bytes(file), before);
    QVERIFY(e.fake.dialogs.shown().back().text.startsWith(
        QStringLiteral("These characters cannot be stored in this test's code page: – ä\n")));

    e.fake.dialogs.answerMessage(MsgAnswer::Ok);
    e.click("ExitButton");
    QCOMPARE(e.ends, 1);
    QCOMPARE(e.record(file, 1).field(1, f.codePage()), QStringLiteral("日本語 ? ?"));
    QCOMPARE(e.bytes(file).mid(TestRecord::RecordLength), before.mid(TestRecord::RecordLength));
    QVERIFY2(e.problems().isEmpty(), qPrintable(e.problems().join(u'\n')));
}

// A code page the editor does not know is said before the Open dialog; the editor works in 1252.
void tst_CodePageEdits::refusedSettingIsSaid()
{
    const auto program = programFolderFor("1201");
    EditorFixture e(program->path());
    e.fake.dialogs.setAutoAcceptOk(true);
    const QString file = e.path();
    QVERIFY(writeTestFile(file, numberedTest(1)));
    e.startWith(file);
    QVERIFY(!e.fake.dialogs.shown().empty());
    const ShownDialog& said = e.fake.dialogs.shown().front();
    QCOMPARE(said.kind, ShownDialog::Message);
    QVERIFY2(said.text.startsWith(QStringLiteral("The setting codepage= in the [files] section of quorrel.ini is "
                                                 "\"1201\"")),
             qPrintable(said.text));
    QCOMPARE(e.window->store().codePage().number(), 1252);
    QCOMPARE(e.fake.dialogs.shown().at(1).kind, ShownDialog::OpenFile);
}

void tst_CodePageEdits::unchangedFieldsKeepTheirBytes_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QByteArray>("stored");

    // 0xED 0x40 reads as U+7E8A, which the library writes as 0xFA 0x5C.
    QTest::newRow("932 a character with two byte forms") << 932 << QByteArray("\xed\x40x");
    QTest::newRow("932 a lead byte without its trail") << 932 << QByteArray("abc\x95");
    QTest::newRow("932 a lead byte and a blank") << 932 << QByteArray("abc\x95 d");
    QTest::newRow("1253 a byte that is no character") << 1253 << QByteArray("\xc1\xaa\xc2");
    QTest::newRow("1252 blanks before the text") << 1252 << QByteArray("   Algebra");
}

// A field the teacher did not touch goes back to the file as it was read, byte for byte, even where
// its text would be written otherwise; the field that was changed is written anew.
void tst_CodePageEdits::unchangedFieldsKeepTheirBytes()
{
    QFETCH(int, number);
    QFETCH(QByteArray, stored);
    const CodePage cp = *CodePage::fromNumber(number);
    QTemporaryDir dir;
    std::vector<TestRecord> records = numberedTest(1);
    QByteArray raw = records[1].bytes().toByteArray();
    raw.replace(TestRecord::fieldOffset(3), stored.size(), stored);
    QVERIFY(records[1].setBytes(raw));
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    QVERIFY(writeTestFile(path, records));

    FakeDialogs dialogs{QStringLiteral("ZOLVEN EDITOR1")};
    FakeFileSystem files;
    FileOpening opening{dialogs, files};
    PlainView view;
    RecordStore store{dialogs, opening, view, cp};
    view.store = &store;
    const QString savedFolder = QDir::currentPath();
    dialogs.answerOpen(path);
    store.OpenFile_Click();
    store.setCurRecord(2);
    store.ShowRecord();
    view.boxes[0] = QStringLiteral("Changed");
    QVERIFY(store.SaveRecord());
    store.closeFile();
    QDir::setCurrent(savedFolder);

    QByteArray expected = raw;
    expected.replace(0, 256, QByteArray("Changed") + QByteArray(249, ' '));
    QCOMPARE(fileBytes(path).mid(TestRecord::RecordLength), expected);
}

QTEST_MAIN(tst_CodePageEdits)
#include "tst_codepageedits.moc"
