// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "authorizecodefile.h"
#include "codefileopening.h"
#include "fakefilesystem.h"
#include "installsettings.h"
#include "programfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// What both access dialogs show as they open, by what the code file holds.
class tst_CodeFileOpening : public QObject
{
    Q_OBJECT
private slots:
    void messages_data();
    void messages();
};

// An empty list in says means that the dialog opens without a message, as it does once the teacher
// has set a code other than the initial one.
void tst_CodeFileOpening::messages_data()
{
    QTest::addColumn<QByteArray>("ini");     // quorrel.ini; empty: none
    QTest::addColumn<QByteArray>("content"); // the code file; empty: none
    QTest::addColumn<int>("writeFault");     // errno of every write, 0: none
    QTest::addColumn<QStringList>("says");   // "temporary", "damaged", or a part of the message, in order

    // messages() builds its expected text with the same "plover", so the two have to change
    // together.
    const QByteArray plover = "[authorize]\ninitial_code=plover\n";
    QTest::newRow("missing: the initial code") << plover << QByteArray() << 0 << QStringList{"temporary"};
    QTest::newRow("the initial code stored")
        << plover << AuthorizeCodeFile::digestOf(QStringLiteral("plover")) << 0 << QStringList{"temporary"};
    QTest::newRow("the teacher's code") << plover << AuthorizeCodeFile::digestOf(QStringLiteral("heron")) << 0
                                        << QStringList{};
    QTest::newRow("damaged") << plover << QByteArray("$argon2id$v=19$nothing") << 0 << QStringList{"damaged"};
    QTest::newRow("missing, not for this account to write")
        << plover << QByteArray() << int(EACCES) << QStringList{"temporary"};
    // Unlike the refused permission above, a read-only medium is reported as well, and that
    // message comes before the one about the temporary code.
    QTest::newRow("missing on a read-only medium")
        << plover << QByteArray() << int(EROFS) << QStringList{"could not be", "temporary"};
    QTest::newRow("state folder unusable") << plover + "[folders]\nstate=/nonexistent\n"
                                           << QByteArray() << 0 << QStringList{"/nonexistent"};
}

void tst_CodeFileOpening::messages()
{
    QFETCH(QByteArray, ini);
    QFETCH(QByteArray, content);
    QFETCH(int, writeFault);
    QFETCH(QStringList, says);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Gives false for a short write as well as for a failed open, so a half-written file cannot
    // pass as a prepared one.
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    QVERIFY(write(ProgramFolder::file(dir.path(), QString::fromLatin1(ProgramFolder::InstallSettingsFileName)), ini));
    const QString codeFile = ProgramFolder::file(dir.path(), QString::fromLatin1(ProgramFolder::AuthorizeCodeFileName));
    // Empty content means no code file at all, not one of zero bytes.
    if (!content.isEmpty())
        QVERIFY(write(codeFile, content + '\n'));
    FakeFileSystem files;
    // The faults have to be set before CodeFileOpening::load(), the call they are meant to hit.
    if (writeFault)
        files.failNext(FileCall::Create, writeFault, 100).failNext(FileCall::Open, writeFault, 100);

    AuthorizeCodeFile file(files);
    const QStringList shown = CodeFileOpening::load(file, dir.path());
    // Comparing the sizes first keeps shown[k] in range in the loop.
    QVERIFY2(shown.size() == says.size(), qPrintable(shown.join(u"\n")));
    for (qsizetype k = 0; k < says.size(); ++k) {
        // The two keywords stand for whole messages and are compared exactly. Other entries leave
        // expected empty and are only sought within the message: for the read-only medium, the
        // first must contain "could not be" and the second must equal the temporary message.
        const QString expected =
            says[k] == u"temporary" ? AuthorizeCodeFile::temporaryCodeMessage(QStringLiteral("plover"))
            : says[k] == u"damaged" ? AuthorizeCodeFile::damagedMessage(QDir::toNativeSeparators(codeFile))
                                    : QString();
        if (expected.isEmpty())
            QVERIFY2(shown[k].contains(says[k]), qPrintable(shown[k]));
        else
            QCOMPARE(shown[k], expected);
    }
}

QTEST_GUILESS_MAIN(tst_CodeFileOpening)
#include "tst_codefileopening.moc"
