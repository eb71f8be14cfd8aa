// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "authorizecodefile.h"
#include "filesystem.h"
#include "programfolder.h"

#include "testenv.h"
#include "testsystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The authorize-code file as both programs read and write it.
class tst_AuthorizeCodeFile : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init() before each test function, and again before each data row, so a row
    // finds an empty folder and none of the files an earlier row left.
    void init();
    // Qt Test pairs a slot ending in _data with the slot of the same name without it: the first
    // fills a table, the second runs once for each row. Renaming one without the other breaks the
    // pair.
    void plainLine_data();
    void plainLine();
    void upgradeLeavesADigestAlone();
    void unreadableFileIsWrittenAnew_data();
    void unreadableFileIsWrittenAnew();
    void temporaryWhileInitialCodeIsStored();
    void storeWritesOnlyTheDigest();
    void storeFailureKeepsTheOldCode();
    void loadFailureKeepsTheInitialCode();
    void refusedDigestLine_data();
    void refusedDigestLine();
    void parameterBounds_data();
    void parameterBounds();
    void presentButUnreadable_data();
    void presentButUnreadable();

private:
    // The place of the code file in the row's own folder. It depends on m_dir, so it may be called
    // from init() onwards, not before.
    QString path() const
    {
        return ProgramFolder::file(m_dir->path(), QString::fromLatin1(ProgramFolder::AuthorizeCodeFileName));
    }
    void writeFile(const QByteArray& bytes) const;
    QByteArray readFile() const;
    QByteArray digestWith(const char* from, const char* to) const;

    // Held by pointer so that init() can swap in a new folder for each row; it is null until the
    // first init().
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_AuthorizeCodeFile::init()
{
    // Assigning the new folder destroys the previous QTemporaryDir, which removes its folder from
    // the disk with what is in it.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Opening with WriteOnly cuts an existing file to nothing, so bytes become the whole content. An
// empty array leaves a file of zero bytes, which is not the same as no file. The destructor of f
// closes it, so the bytes are written out before a test calls load().
void tst_AuthorizeCodeFile::writeFile(const QByteArray& bytes) const
{
    QFile f(path());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened and a file without bytes both give an empty array, so an empty
// result does not tell which of the two it was.
QByteArray tst_AuthorizeCodeFile::readFile() const
{
    QFile f(path());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A real digest line of "x" with one parameter changed.
QByteArray tst_AuthorizeCodeFile::digestWith(const char* from, const char* to) const
{
    QByteArray line = AuthorizeCodeFile::digestOf(QStringLiteral("x"));
    // The first place where the text occurs is the one changed. With "t=2" and "t=100000", the
    // line's ",t=2," becomes ",t=100000," and its salt and hash stay as they were.
    const qsizetype at = line.indexOf(from);
    // If the text is not in the line, the result is empty instead of an unchanged, valid digest.
    // refusedDigestLine() fails on an empty line, so a row cannot go on testing nothing after the
    // written parameters change.
    return at < 0 ? QByteArray() : line.replace(at, qstrlen(from), to);
}

void tst_AuthorizeCodeFile::plainLine_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("quoted") << QByteArray("\"plover\"\r\n") << "plover" << true;
    QTest::newRow("bare") << QByteArray("plover\r\n") << "plover" << true;
    QTest::newRow("bare, no line end") << QByteArray("plover") << "plover" << true;
    // An unquoted line ends at its first comma, so "plo,ver" stands for the code "plo". The next
    // two rows hold the other side: the full text is refused, unless quotes keep the comma in the
    // code.
    QTest::newRow("bare comma: text before it") << QByteArray("plo,ver\r\n") << "plo" << true;
    QTest::newRow("bare comma: not the whole line") << QByteArray("plo,ver\r\n") << "plo,ver" << false;
    QTest::newRow("quoted comma kept") << QByteArray("\"plo,ver\"\r\n") << "plo,ver" << true;
    // The first line alone decides. Here it is empty, so the code is the empty string, and
    // "plover" on the second line opens nothing.
    QTest::newRow("empty line: empty code") << QByteArray("\r\nplover\r\n") << "" << true;
    QTest::newRow("empty line: not the second line") << QByteArray("\r\nplover\r\n") << "plover" << false;
    QTest::newRow("other case") << QByteArray("plover\r\n") << "Plover" << false;
    QTest::newRow("blank before") << QByteArray("plover\r\n") << " plover" << false;
    QTest::newRow("blank after") << QByteArray("plover\r\n") << "plover " << false;
    QTest::newRow("prefix") << QByteArray("plover\r\n") << "plove" << false;
    QTest::newRow("quoted blanks count") << QByteArray("\" pass \"\r\n") << " pass " << true;
    QTest::newRow("quoted blanks not dropped") << QByteArray("\" pass \"\r\n") << "pass" << false;
    // The bytes e9 and 80 are é and € in code page 1252. In Latin-1 the byte 80 is a control
    // character, so this row tells the two readings apart.
    QTest::newRow("code page 1252") << QByteArray("caf\xe9\x80\r\n") << QStringLiteral("caf\u00e9\u20ac") << true;
}

void tst_AuthorizeCodeFile::plainLine()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);

    writeFile(content);
    AuthorizeCodeFile file(systemFileSystem());
    // No row has "heron" as its code, so a match can come only from the file's content, and
    // temporary has to stay false.
    const auto report = file.load(m_dir->path(), QStringLiteral("heron"));
    QVERIFY(!report.recreated);
    QVERIFY(!report.temporary);
    QCOMPARE(file.matches(typed), accepted);
    QCOMPARE(readFile(), content); // a match alone writes nothing
    // Rows with a refused text end here, because the upgrade is tried only after a match.
    if (!accepted)
        return;

    // A matched plain code is kept from then on as its digest only.
    QVERIFY(file.upgradeToDigest());
    const QByteArray upgraded = readFile();
    QVERIFY(upgraded.startsWith(AuthorizeCodeFile::Marker));
    QVERIFY(upgraded.endsWith("\r\n"));
    // The upgrade replaces the whole file, not just its first line: the row that begins with an
    // empty line starts with two line ends and must be left with one.
    QCOMPARE(upgraded.count('\n'), 1);
    // Every byte array contains the empty one, so these two checks would fail for the empty code.
    if (!typed.isEmpty()) {
        QVERIFY(!upgraded.contains(typed.toUtf8()));
        // The typed text is sought as UTF-8 above and the file's own bytes are sought here, since
        // the two can differ: é is c3 a9 in UTF-8 but e9 in the old file.
        QVERIFY(!upgraded.contains(content.trimmed()));
    }
    // A second object has to read the code from the disk, so this tests the digest that was
    // written and not what the first object remembers.
    AuthorizeCodeFile again(systemFileSystem());
    again.load(m_dir->path(), QStringLiteral("heron"));
    QVERIFY(again.matches(typed));
    QVERIFY(!again.matches(typed + u'x'));
}

void tst_AuthorizeCodeFile::upgradeLeavesADigestAlone()
{
    // digestOf() gives the line without its end. The line end is added here so that the last
    // comparison can cover the whole file.
    const QByteArray digest = AuthorizeCodeFile::digestOf(QStringLiteral("heron")) + "\r\n";
    writeFile(digest);
    AuthorizeCodeFile file(systemFileSystem());
    file.load(m_dir->path(), QStringLiteral("plover"));
    QVERIFY(file.matches(QStringLiteral("heron")));
    // With a digest already stored there is nothing to convert, and that counts as success. As
    // each new digest gets its own salt, a rewrite would show up as different bytes below.
    QVERIFY(file.upgradeToDigest());
    QCOMPARE(readFile(), digest); // not even a fresh salt
}

// A file of zero bytes is treated like a missing one. That differs from a file holding just a line
// end, which plainLine() expects to be read as the empty code and left alone.
void tst_AuthorizeCodeFile::unreadableFileIsWrittenAnew_data()
{
    QTest::addColumn<bool>("present");
    QTest::newRow("zero bytes") << true;
    QTest::newRow("missing") << false;
}

void tst_AuthorizeCodeFile::unreadableFileIsWrittenAnew()
{
    QFETCH(bool, present);
    if (present)
        writeFile({});

    AuthorizeCodeFile file(systemFileSystem());
    const auto report = file.load(m_dir->path(), QStringLiteral("plover"));
    // The flags say different things: recreated, that load() went to write the file anew;
    // temporary, that the code in force is the initial one.
    QVERIFY(report.recreated);
    QVERIFY(report.temporary);
    QVERIFY(report.error.isEmpty());
    const QByteArray written = readFile();
    QVERIFY(written.startsWith(AuthorizeCodeFile::Marker));
    QVERIFY(written.endsWith("\r\n"));
    QVERIFY(!written.contains("plover"));
    QVERIFY(file.matches(QStringLiteral("plover")));

    // The next reader finds the initial code in force, but does not write the file again.
    AuthorizeCodeFile next(systemFileSystem());
    // The same initial code is passed again, so temporary is true because the stored digest
    // matches it. Equal bytes below show that the file was not written a second time, since a
    // fresh salt would have changed them.
    const auto second = next.load(m_dir->path(), QStringLiteral("plover"));
    QVERIFY(second.temporary);
    QVERIFY(!second.recreated);
    QCOMPARE(readFile(), written);
}

void tst_AuthorizeCodeFile::temporaryWhileInitialCodeIsStored()
{
    AuthorizeCodeFile file(systemFileSystem());
    // store() takes no folder, so load() has to come first to tell the object where the file
    // lives. Here it also creates the missing file from the initial code.
    QVERIFY(file.load(m_dir->path(), QStringLiteral("plover")).temporary);
    QVERIFY(file.store(QStringLiteral("heron")));
    // temporary is worked out anew at each load() by holding the stored code against the initial
    // code passed in. With "heron" stored, "plover" gives false and "heron" gives true, with no
    // change to the file between the two calls.
    QVERIFY(!file.load(m_dir->path(), QStringLiteral("plover")).temporary);
    // Whatever the installation setting says is the initial code counts.
    QVERIFY(file.load(m_dir->path(), QStringLiteral("heron")).temporary);
    // Choosing the initial code on purpose makes no difference: it is stored like another code,
    // and the next load() calls it temporary again.
    QVERIFY(file.store(QStringLiteral("plover")));
    QVERIFY(file.load(m_dir->path(), QStringLiteral("plover")).temporary);
}

void tst_AuthorizeCodeFile::storeWritesOnlyTheDigest()
{
    AuthorizeCodeFile file(systemFileSystem());
    file.load(m_dir->path(), QStringLiteral("plover"));
    QVERIFY(file.store(QStringLiteral("Kestrel 9")));
    const QByteArray first = readFile();
    QVERIFY(!first.contains("Kestrel"));
    // parseDigest() wants the bare line and refuses even a blank after it, so the two bytes of the
    // line end come off first.
    const QByteArray line = first.chopped(2);
    QCOMPARE(first.right(2), QByteArray("\r\n"));
    const auto parameters = AuthorizeCodeFile::parseDigest(line);
    QVERIFY(parameters);
    // What store() writes has to lie within the limits that load() applies. Otherwise a code just
    // set would be reported as damaged at the next start.
    QVERIFY(AuthorizeCodeFile::withinLimits(*parameters));

    // The object and a fresh reader both hold the new code, exactly.
    QVERIFY(file.matches(QStringLiteral("Kestrel 9")));
    QVERIFY(!file.matches(QStringLiteral("plover")));
    AuthorizeCodeFile reader(systemFileSystem());
    reader.load(m_dir->path(), QStringLiteral("plover"));
    QVERIFY(reader.matches(QStringLiteral("Kestrel 9")));
    QVERIFY(!reader.matches(QStringLiteral("kestrel 9")));

    // A fresh salt every time: the same code never gives the same line.
    QVERIFY(file.store(QStringLiteral("Kestrel 9")));
    QVERIFY(readFile() != first);

    // The empty code is a code like any other.
    QVERIFY(file.store(QString()));
    reader.load(m_dir->path(), QStringLiteral("plover"));
    QVERIFY(reader.matches(QString()));
    QVERIFY(!reader.matches(QStringLiteral(" ")));
}

void tst_AuthorizeCodeFile::storeFailureKeepsTheOldCode()
{
    AuthorizeCodeFile file(systemFileSystem());
    file.load(m_dir->path(), QStringLiteral("plover"));
    QVERIFY(file.store(QStringLiteral("heron")));

    // The file's place turned into a folder: it can be neither replaced nor read.
    QVERIFY(QFile::remove(path()));
    // A folder under the file's name stops the replacement for an account with root rights too,
    // which taking away permissions would not.
    QVERIFY(QDir(m_dir->path()).mkdir(QString::fromLatin1(ProgramFolder::AuthorizeCodeFileName)));
    QString error;
    QVERIFY(!file.store(QStringLiteral("osprey"), &error));
    QVERIFY2(error.contains(QDir::toNativeSeparators(path())), qPrintable(error));
    // The file with the old digest is gone by now, so this answer comes from what the object
    // holds. store() may take over the new code only once it has been written.
    QVERIFY(file.matches(QStringLiteral("heron")));
    QVERIFY(!file.matches(QStringLiteral("osprey")));
}

void tst_AuthorizeCodeFile::loadFailureKeepsTheInitialCode()
{
    // A program folder whose parent is a file: nothing can be created in it.
    const QString blocker = m_dir->filePath(QStringLiteral("afile"));
    QFile f(blocker);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    // The path leads through a regular file, so creating the folder or the file fails whatever
    // rights the account has.
    const QString folder = blocker + QStringLiteral("/programs");

    AuthorizeCodeFile file(systemFileSystem());
    const auto report = file.load(folder, QStringLiteral("plover"));
    QVERIFY(report.temporary);
    // recreated is set although nothing could be written. The error text is what tells this case
    // from a successful rewrite, where it is empty.
    QVERIFY(report.recreated);
    QVERIFY2(report.error.contains(QDir::toNativeSeparators(file.filePath())), qPrintable(report.error));
    // The initial code still works from memory, so a folder that cannot be written does not shut
    // the user out.
    QVERIFY(file.matches(QStringLiteral("plover")));
    QVERIFY(!file.matches(QStringLiteral("Plover")));
    QString error;
    QVERIFY(!file.store(QStringLiteral("heron"), &error));
    QVERIFY(error.contains(QDir::toNativeSeparators(file.filePath())));
}

void tst_AuthorizeCodeFile::refusedDigestLine_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("parses"); // the form is right, only the parameters are refused

    QTest::newRow("absurd memory") << digestWith("m=65536", "m=4194304000") << true;
    QTest::newRow("absurd iterations") << digestWith("t=2", "t=100000") << true;
    QTest::newRow("too many lanes") << digestWith("p=1", "p=64") << true;
    QTest::newRow("other version") << digestWith("v=19", "v=16") << true;
    // The parameters and the salt are there but the hash after them is not, so the line fails on
    // its form before the limits matter.
    QTest::newRow("no hash") << QByteArray("$argon2id$v=19$m=65536,t=2,p=1$c2FsdHNhbHQ") << false;
    QTest::newRow("garbage after marker") << QByteArray("$argon2id$nonsense") << false;
    QTest::newRow("marker alone") << QByteArray("$argon2id$") << false;
    QTest::newRow("blank at end") << AuthorizeCodeFile::digestOf(QStringLiteral("x")) + ' ' << false;
    QTest::newRow("other variant") << digestWith("$argon2id$", "$argon2i$") << false;
    // Were the quotes or blanks taken off first and the rest read as a plain code, the text of
    // these last two lines would open the lock. They have to count as damaged digests.
    QTest::newRow("quoted marker") << QByteArray("\"$argon2id$x\"") << false;
    QTest::newRow("blanks before marker") << QByteArray("  $argon2id$x") << false;
}

void tst_AuthorizeCodeFile::refusedDigestLine()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, parses);
    // Catches a digestWith() that did not find the text it was to change.
    QVERIFY(!line.isEmpty());

    const auto parameters = AuthorizeCodeFile::parseDigest(line);
    QCOMPARE(parameters.has_value(), parses);
    // A line of the right form must be refused for its figures; if they were within the limits,
    // the row would test no refusal at all.
    if (parameters)
        QVERIFY(!AuthorizeCodeFile::withinLimits(*parameters));

    const QByteArray content = line + "\r\n";
    writeFile(content);
    AuthorizeCodeFile file(systemFileSystem());
    // The initial code is "x", the very code the altered digests were made from. A load() that
    // fell back to the initial code after a refusal would therefore be caught by the first match
    // below.
    const auto report = file.load(m_dir->path(), QStringLiteral("x"));
    QVERIFY(!report.recreated);
    QVERIFY(!report.temporary);
    // Said once, when the dialog opens: which file, and how an administrator resets it.
    QVERIFY(report.locked);
    QCOMPARE(report.error, AuthorizeCodeFile::damagedMessage(path()));
    QVERIFY(report.error.contains(QDir::toNativeSeparators(path())));
    QVERIFY(report.error.contains(QStringLiteral("deleting the file")));
    // Neither the code the line was made from, nor the line's own text read as a plain code.
    QVERIFY(!file.matches(QStringLiteral("x")));
    QVERIFY(!file.matches(QString::fromLatin1(line)));
    // A plain line ends at its first comma, so a digest read that way would have a code such as
    // "$argon2id$v=19$m=4194304000". The next check does the same for the text without quotes and
    // outer blanks.
    QVERIFY(!file.matches(QString::fromLatin1(line.left(line.indexOf(',')))));
    QVERIFY(!file.matches(QString::fromLatin1(line).remove(u'"').trimmed()));
    QVERIFY(!file.matches(QString()));
    // A damaged file is left as it is. Writing the initial code over it would put a known code in
    // place of the one the teacher had set.
    QCOMPARE(readFile(), content);
}

void tst_AuthorizeCodeFile::parameterBounds_data()
{
    QTest::addColumn<quint64>("version");
    QTest::addColumn<quint64>("memoryKiB");
    QTest::addColumn<quint64>("iterations");
    QTest::addColumn<quint64>("lanes");
    QTest::addColumn<bool>("within");

    // Hexadecimal 13 is 19, the "v=19" in the digest lines. The last two rows show that the
    // versions on either side, 18 and 20, are refused.
    const quint64 v = 0x13;
    QTest::newRow("what we write") << v << quint64(65536) << quint64(2) << quint64(1) << true;
    // The top is 256 * 1024 = 262144 KiB and belongs to the range; 262145 is refused.
    QTest::newRow("memory at the top") << v << quint64(256 * 1024) << quint64(2) << quint64(1) << true;
    QTest::newRow("memory past the top") << v << quint64(256 * 1024 + 1) << quint64(2) << quint64(1) << false;
    QTest::newRow("memory at the floor, 1 lane") << v << quint64(8) << quint64(2) << quint64(1) << true;
    QTest::newRow("memory under the floor, 1 lane") << v << quint64(7) << quint64(2) << quint64(1) << false;
    // The floor rises with the lanes, by 8 KiB for each: one lane needs 8, four lanes need 4 * 8 =
    // 32, so 31 is too little here although it would do for one lane.
    QTest::newRow("memory at the floor, 4 lanes") << v << quint64(32) << quint64(2) << quint64(4) << true;
    QTest::newRow("memory under the floor, 4 lanes") << v << quint64(31) << quint64(2) << quint64(4) << false;
    QTest::newRow("one pass") << v << quint64(65536) << quint64(1) << quint64(1) << true;
    QTest::newRow("no pass") << v << quint64(65536) << quint64(0) << quint64(1) << false;
    QTest::newRow("passes at the top") << v << quint64(65536) << quint64(10) << quint64(1) << true;
    QTest::newRow("passes past the top") << v << quint64(65536) << quint64(11) << quint64(1) << false;
    QTest::newRow("no lane") << v << quint64(65536) << quint64(2) << quint64(0) << false;
    QTest::newRow("lanes at the top") << v << quint64(65536) << quint64(2) << quint64(4) << true;
    QTest::newRow("lanes past the top") << v << quint64(65536) << quint64(2) << quint64(5) << false;
    QTest::newRow("version before") << quint64(0x12) << quint64(65536) << quint64(2) << quint64(1) << false;
    QTest::newRow("version after") << quint64(0x14) << quint64(65536) << quint64(2) << quint64(1) << false;
}

void tst_AuthorizeCodeFile::parameterBounds()
{
    QFETCH(quint64, version);
    QFETCH(quint64, memoryKiB);
    QFETCH(quint64, iterations);
    QFETCH(quint64, lanes);
    QFETCH(bool, within);
    QCOMPARE(AuthorizeCodeFile::withinLimits({version, memoryKiB, iterations, lanes}), within);

    // The same figures in a file: a line just outside a bound is refused as damaged.
    QByteArray line = AuthorizeCodeFile::digestOf(QStringLiteral("x"));
    const qsizetype from = line.indexOf("$v=");
    // Searching from one past the "$" of "$m=" finds the next "$", the one before the salt. The
    // text replaced thus runs from "$v=" to the last parameter, and the salt and hash stay.
    const qsizetype to = line.indexOf('$', line.indexOf("$m=") + 1);
    line.replace(
        from, to - from,
        QStringLiteral("$v=%1$m=%2,t=%3,p=%4").arg(version).arg(memoryKiB).arg(iterations).arg(lanes).toLatin1());
    // Figures outside the limits still parse, zeros included, so it is withinLimits() and not the
    // form that decides about locked below.
    QVERIFY(AuthorizeCodeFile::parseDigest(line));
    writeFile(line + "\r\n");
    AuthorizeCodeFile file(systemFileSystem());
    // The old hash does not belong to changed figures, yet a row within the limits must not be
    // locked: the figures decide here, not whether a code matches.
    QCOMPARE(file.load(m_dir->path(), QStringLiteral("plover")).locked, !within);
}

// In each row something stands at the file's place but must not be read as the code. load() has to
// keep this apart from a missing file, which it would fill with the initial code.
void tst_AuthorizeCodeFile::presentButUnreadable_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("no permission to read it") << "unreadable";
    QTest::newRow("a folder in its place") << "folder";
    QTest::newRow("a FIFO in its place") << "fifo";
    QTest::newRow("a folder on the way that may not be searched") << "unsearchable";
    QTest::newRow("a link to a file holding a code of the learner's own") << "link";
}

// A learner's account that may not read the teacher's code file: the lock stays shut, the
// shipped code opens nothing, the file is not touched, and the message says why.
void tst_AuthorizeCodeFile::presentButUnreadable()
{
    QFETCH(QString, kind);
    // The folder given to load(). Only "unsearchable" moves it to a subfolder, so that its rights
    // can be taken away without closing the test's own folder.
    QString folder = m_dir->path();
    // Stays empty for the kinds without a teacher's file, and the end of the test chooses its
    // checks by that.
    QByteArray before;
    // Others may search the test's folder, as they may a program folder.
    QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                     QFile::ReadOther | QFile::ExeOther));
    if (kind == u"unreadable" || kind == u"unsearchable") {
        if (kind == u"unsearchable")
            folder = m_dir->filePath(QStringLiteral("programs"));
        // mkpath() also succeeds for a folder that is already there, so one call serves both
        // kinds.
        QVERIFY(QDir().mkpath(folder));
        before = AuthorizeCodeFile::digestOf(QStringLiteral("heron")) + "\r\n";
        const QString file = ProgramFolder::file(folder, QString::fromLatin1(ProgramFolder::AuthorizeCodeFileName));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(before);
        f.close();
        // The first kind takes the read right from the file itself; the second takes all rights
        // from its folder, so that the file cannot even be looked up.
        if (kind == u"unreadable")
            QVERIFY(QFile::setPermissions(file, QFile::WriteOwner));
        else
            QVERIFY(QFile::setPermissions(folder, QFile::Permissions()));
    } else if (kind == u"folder") {
        QVERIFY(QDir(folder).mkdir(QString::fromLatin1(ProgramFolder::AuthorizeCodeFileName)));
    } else if (kind == u"link") {
        // Read through, the link would make "heron" the code that opens the lock.
        const QString own = m_dir->filePath(QStringLiteral("mine.pws"));
        QFile f(own);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The digest is a valid one, so refusing the link itself is all that keeps "heron" from
        // opening the lock.
        f.write(AuthorizeCodeFile::digestOf(QStringLiteral("heron")) + "\r\n");
        f.close();
        QVERIFY(QFile::link(own, path()));
    } else {
        // A blocking open of a FIFO for reading waits for a writer, and none comes here. load()
        // must return with a report instead of hanging.
        QCOMPARE(TestSystem::makeFifo(path()), 0);
    }

    AuthorizeCodeFile file(systemFileSystem());
    AuthorizeCodeFile::LoadReport report;
    // Starts as true so that the check below fails unless the block really set it.
    bool opened = true;
    {
        // The object lives to the end of this block, so load() and both matches run while it
        // exists, and the permission changes further down run after it is gone.
        const TestEnv::AsOrdinaryUser learner;
        report = file.load(folder, QStringLiteral("plover"));
        // Tries the initial code and the code in the digest: neither the fallback nor the file's
        // real content may open the lock.
        opened = file.matches(QStringLiteral("plover")) || file.matches(QStringLiteral("heron"));
    }
    QVERIFY(report.locked);
    QVERIFY(!report.temporary);
    QVERIFY(!report.recreated);
    QVERIFY(!opened);
    QVERIFY2(report.error.contains(QDir::toNativeSeparators(file.filePath())), qPrintable(report.error));
    QVERIFY2(report.error.contains(QStringLiteral("cannot be read (")), qPrintable(report.error));
    if (kind == u"link") {
        QVERIFY2(report.error.contains(QStringLiteral("symbolic link")), qPrintable(report.error));
        // The link must still be a link: a load() that put a new file in its place would have
        // written where it may only report.
        QVERIFY(QFileInfo(path()).isSymLink());
        return;
    }

    // The rights have to come back before the test can look into the folder, and so that the
    // temporary folder can be removed afterwards.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    if (!before.isEmpty()) {
        // A folder that may not be searched hides where the code lives: the report names the file alone.
        const QString codeFile = ProgramFolder::file(folder, QString::fromLatin1(ProgramFolder::AuthorizeCodeFileName));
        QVERIFY(QFile::setPermissions(codeFile, QFile::ReadOwner | QFile::WriteOwner));
        QFile f(codeFile);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before); // nothing written over the teacher's code
    } else {
        // For the folder and the FIFO there is no content to compare. isFile() is false for both,
        // so a regular file here would mean that load() had replaced them.
        QVERIFY(!QFileInfo(file.filePath()).isFile());
    }
}

// Runs the tests with a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(tst_AuthorizeCodeFile)
#include "tst_authorizecodefile.moc"
